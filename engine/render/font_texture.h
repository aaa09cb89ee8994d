#pragma once
// The glyph atlas of engine/text as an Alpha8 texture, copied again whenever the atlas's texels
// change. Its rows are the atlas's own (top row first), so the uvs of text::GlyphQuad sample
// it as they are. Call it after laying out (layout adds glyphs to the atlas).
#include "engine/render/texture.h"

namespace eng {

// Null when the fonts cannot be loaded (logged once).
const Texture2D* FontAtlasTexture();

}  // namespace eng
