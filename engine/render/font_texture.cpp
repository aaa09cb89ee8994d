#include "engine/render/font_texture.h"

#include <cstring>

#include "engine/text/font.h"

namespace eng {

const Texture2D* FontAtlasTexture() {
    static TexturePtr texture;
    static std::uint64_t copiedVersion = 0;
    static bool initTried = false;
    text::FontAtlas& atlas = text::FontAtlas::Get();
    if (!atlas.ready()) {
        if (initTried) return nullptr;
        initTried = true;
        if (!atlas.Init()) return nullptr;
    }
    if (!texture || texture->width() != atlas.width() || texture->height() != atlas.height()) {
        texture = std::make_shared<Texture2D>(atlas.width(), atlas.height(), TextureFormat::Alpha8);
        texture->SetWrapMode(TextureWrapMode::Clamp);
        copiedVersion = ~atlas.version();
    }
    if (copiedVersion != atlas.version()) {
        std::memcpy(texture->mutablePixels().data(), atlas.pixels(), texture->mutablePixels().size());
        texture->Apply();
        copiedVersion = atlas.version();
    }
    return texture.get();
}

}  // namespace eng
