// The glyph atlas's texture keeps every texel of the atlas as glyphs are added to it.
#include "engine/render/font_texture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace {

// Adds glyphs to the shared atlas one at a time and checks that the texture follows: its revision
// must rise and its bytes must equal the atlas's own. FontAtlasTexture() has to be called again
// after each GetGlyph, as that call brings the texture up to date.
TEST(FontAtlasTexture, HoldsTheAtlasTexelsAfterEachNewGlyph) {
    eng::text::FontAtlas& atlas = eng::text::FontAtlas::Get();
    ASSERT_TRUE(atlas.Init(eng::text::FontPaths::FromEnvironment())) << "fonts-dejavu-core must be installed";
    const eng::Texture2D* texture = eng::FontAtlasTexture();
    ASSERT_NE(texture, nullptr);
    for (char32_t cp : {U'A', U'g', U'8', U'%'}) {
        const eng::text::Glyph g = atlas.GetGlyph(cp, 41, cp == U'g');
        ASSERT_GT(g.h, 0);
        // Read after the glyph is added but before the texture is fetched again, so the rise
        // belongs to that fetch.
        const std::uint64_t revision = texture->revision();
        texture = eng::FontAtlasTexture();
        EXPECT_GT(texture->revision(), revision) << "the new glyph is uploaded";
        const std::size_t bytes = std::size_t(atlas.width()) * std::size_t(atlas.height());
        ASSERT_EQ(texture->pixels().size(), bytes);
        EXPECT_TRUE(std::equal(texture->pixels().begin(), texture->pixels().end(), atlas.pixels()))
            << "U+" << std::hex << std::uint32_t(cp);
    }
}

}  // namespace
