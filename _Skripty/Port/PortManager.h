#pragma once
// One distribution channel's changes to a scene: objects shown and hidden, interface rectangles
// moved, and the port store's texture put on surfaces and interface images.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class PortManager : public eng::Component {
public:
    struct GUITransformNastaveni {
        eng::Ref<eng::RectTransform> rectTransform;
        eng::Vector3 pozice{0.f};
    };

    static inline bool initDeaktivace = false;

    std::string popis;
    bool autoProved = false;
    bool aktivni = true;
    std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
    std::vector<GUITransformNastaveni> GUITransform;
    int textureIndex = 0;
    std::vector<eng::Ref<eng::GameObject>> objekt;
    std::vector<eng::Ref<eng::MeshRenderer>> meshRenderer;
    std::vector<eng::Ref<eng::RawImage>> rawImage;

    void Proved();
    // Whether this port's changes were applied in this scene.
    bool Provedeno() const { return provedeno_; }

    void Start() override {
        if (autoProved) Proved();
    }

private:
    void PouzijZasobnik();
    bool provedeno_ = false;
};

}  // namespace hra
