/*
 * Holds the settings for random shader values: each record pairs a shader property name with the
 * ranges or the list its value is drawn from. Start walks the renderers, and Nastav applies all
 * the records to one block at a time.
 */
#pragma once
// One-time random shader values of renderers through their property blocks, on the first frame.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace hra {

class NahodnyMaterialParametr_V2 : public eng::Component {
public:
    // The four vectors are ranges, not values: x.x and x.y bound the first component, y.x and y.y
    // the second, and so on.
    struct HodnotaVector4 {
        struct {
            bool aktivni = false;
            eng::Vector4 hodnota{0};
        } debug;
        std::string reference = "_Offset";
        eng::Vector2 x{0}, y{0}, z{0}, w{0};
    };
    struct HodnotaFloat {
        std::string reference = "_Rotace";
        eng::Vector2 hodnota{0};
    };
    struct HodnotaColor {
        std::string reference = "_BaseColor";
        std::vector<eng::Color> barva;
    };
    struct HodnotaTexture {
        std::string reference = "_Texture";
        std::vector<eng::TexturePtr> textura;
    };

    std::string popis;
    std::vector<HodnotaVector4> hodnotaVector4;
    std::vector<HodnotaFloat> hodnotaFloat;
    std::vector<HodnotaColor> hodnotaColor;
    std::vector<HodnotaTexture> hodnotaTexture;
    std::vector<eng::Ref<eng::Renderer>> renderer;

    void Start() override;

private:
    // Writes to the given block and leaves the records alone, so the same records serve every
    // renderer.
    void Nastav(eng::MaterialPropertyBlock& blok) const;
};

}  // namespace hra
