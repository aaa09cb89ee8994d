/*
 * Keeps one Alpha8 texture in step with the text module's glyph atlas and hands out a plain
 * pointer to it. A change in the atlas's size makes a new texture. Otherwise a version number
 * decides whether the changed rows are copied and applied.
 */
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
        // One failed load is final: later calls return null without trying again.
        if (initTried) return nullptr;
        initTried = true;
        if (!atlas.Init()) return nullptr;
    }
    bool whole = false;
    if (!texture || texture->width() != atlas.width() || texture->height() != atlas.height()) {
        texture = std::make_shared<Texture2D>(atlas.width(), atlas.height(), TextureFormat::Alpha8);
        texture->SetWrapMode(TextureWrapMode::Clamp);
        whole = true;
    }
    if (whole || copiedVersion != atlas.version()) {
        // Only the rows new glyphs were written to: a glyph's copy is not the whole atlas's.
        auto [first, end] = atlas.TakeChangedRows();
        // A new texture holds no glyphs yet, so it takes all rows.
        if (whole) {
            first = 0;
            end = atlas.height();
        }
        const std::size_t row = std::size_t(atlas.width());
        std::memcpy(texture->mutablePixels().data() + std::size_t(first) * row, atlas.pixels() + std::size_t(first) * row,
                    std::size_t(end - first) * row);
        texture->Apply();
        copiedVersion = atlas.version();
    }
    return texture.get();
}

}  // namespace eng
