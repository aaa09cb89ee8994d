#pragma once
// Holds the canvas settings for portrait and landscape; the camera and its field of view are
// found once and cached. It applies nothing by itself.
#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"

namespace hra {

class GUIZmenaOrientace : public eng::Component {
public:
    enum class Orientace { Neni = 0, Portrait = 1, Landscape = 2 };
    using MetodaZmenaOrientace = std::function<void(Orientace)>;
    struct CanvasScalerNastaveni {
        bool aktivni = true;
        float match = 0;
        int FOV = 60;
        std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
    };

    static inline GUIZmenaOrientace* instance = nullptr;

    bool aktivni = true;
    CanvasScalerNastaveni portrait;
    CanvasScalerNastaveni landscape{true, 1, 60, {}, {}};
    eng::Ref<eng::CanvasScaler> canvasScaler;
    int soucasneFOV = 0;
    eng::Ref<eng::Camera> kamera;
    Orientace orientace = Orientace::Neni;
    MetodaZmenaOrientace metodaZmenaOrientace;
    bool detekujOrientaci = true;
    float portraitMatch = 0;
    int portraitFOV = 60;
    float landscapeMatch = 1;
    int landscapeFOV = 60;

    eng::Camera* Kamera();
    int SoucasneFOV();
    Orientace VratOrientaci() const { return orientace; }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
