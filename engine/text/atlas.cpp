/*
 * Serves glyphs from a table and, on a miss, renders them through the faces, packs them into one
 * pixel buffer and remembers the result, blank results included. When packing fails, table, packer
 * and pixels are emptied together and the glyph is placed again, so earlier texel positions stop
 * being valid. Each change to the pixels raises the version and widens a span of dirty rows, which
 * a texture copy collects and resets. Fonts must be loaded first; until then lookups give empty
 * glyphs that are not remembered.
 */
#include <algorithm>
#include <cstring>

#include "engine/text/faces.h"
#include "engine/text/font.h"
#include "engine/util/log.h"

namespace eng::text {

FontAtlas& FontAtlas::Get() {
    static FontAtlas atlas;
    return atlas;
}

FontAtlas::FontAtlas(int size) : size_(size), pixels_(std::size_t(size) * std::size_t(size)), packer_(size) {}

// Defined here because the header only forward-declares FontFaces, and unique_ptr needs the full
// type to delete it.
FontAtlas::~FontAtlas() = default;

bool FontAtlas::Init() { return ready() || Init(FontPaths::FromEnvironment()); }

bool FontAtlas::Init(const FontPaths& paths) {
    faces_ = FontFaces::Load(paths);
    // Runs even when loading failed, so glyphs from the previous fonts never outlive them.
    Clear();
    if (faces_) Logf("text: fonts {}, {}, {}", paths.regular, paths.bold, paths.cjk);
    return ready();
}

bool FontAtlas::ready() const { return faces_ != nullptr; }

int FontAtlas::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

FontFace FontAtlas::FontFor(char32_t codepoint, bool bold) const {
    if (!faces_) return FontFace::Regular;
    if (bold && faces_->Has(FontFace::Bold, codepoint)) return FontFace::Bold;
    if (faces_->Has(FontFace::Regular, codepoint)) return FontFace::Regular;
    if (faces_->Has(FontFace::Cjk, codepoint)) return FontFace::Cjk;
    return FontFace::Regular;
}

Glyph FontAtlas::GetGlyph(char32_t codepoint, int pixelSize, bool bold) {
    // Clamping before the key is built makes sizes 300 and 256 share one entry and keeps the size
    // inside the key's bits.
    pixelSize = ClampPixelSize(pixelSize);
    const std::uint32_t key = GlyphTable::Key(codepoint, pixelSize, bold);
    if (const Glyph* cached = glyphs_.Find(key)) return *cached;
    if (!faces_) return {};
    const Glyph glyph = Rasterise(codepoint, pixelSize, bold);
    // Inserted only after Rasterise, which may clear the table. A failed render is stored too, so
    // its warning is not repeated on every draw.
    glyphs_.Insert(key, glyph);
    return glyph;
}

LineMetrics FontAtlas::Metrics(int pixelSize) const {
    return faces_ ? faces_->Metrics(ClampPixelSize(pixelSize)) : LineMetrics{};
}

Glyph FontAtlas::Rasterise(char32_t codepoint, int pixelSize, bool bold) {
    Glyph glyph;
    glyph.face = FontFor(codepoint, bold);
    FontFaces::Bitmap bitmap;
    if (!faces_->Render(glyph.face, codepoint, pixelSize, bitmap)) {
        LogWarningf("text: glyph U+{:04X} at {} px cannot be rendered; drawn blank", std::uint32_t(codepoint),
                    pixelSize);
        return glyph;
    }
    glyph.left = std::int16_t(bitmap.left);
    glyph.top = std::int16_t(bitmap.top);
    glyph.advance = std::int16_t(bitmap.advance);
    glyph.w = std::int16_t(bitmap.width);
    glyph.h = std::int16_t(bitmap.rows);
    // A space ends here: it takes no atlas room but keeps its advance.
    if (glyph.w == 0 || glyph.h == 0) {
        glyph.w = glyph.h = 0;
        return glyph;
    }
    if (Place(glyph, bitmap.pixels, bitmap.pitch)) return glyph;
    Logf("text: glyph atlas full ({} glyphs); cleared", glyphs_.size());
    Clear();
    // The bitmap is still valid here, since nothing has been rendered since Render filled it.
    if (!Place(glyph, bitmap.pixels, bitmap.pitch)) {
        LogWarningf("text: glyph U+{:04X} at {} px is larger than the atlas; drawn blank", std::uint32_t(codepoint),
                    pixelSize);
        glyph.w = glyph.h = 0;
    }
    return glyph;
}

bool FontAtlas::Place(Glyph& glyph, const std::uint8_t* bitmap, int pitch) {
    // One blank texel right and below each glyph keeps filtering from bleeding in a neighbour.
    const auto at = packer_.Pack(glyph.w + 1, glyph.h + 1);
    if (!at) return false;
    glyph.x = std::int16_t(at->x);
    glyph.y = std::int16_t(at->y);
    for (int row = 0; row < glyph.h; ++row)
        std::memcpy(&pixels_[std::size_t(at->y + row) * std::size_t(size_) + std::size_t(at->x)],
                    bitmap + std::ptrdiff_t(row) * pitch, std::size_t(glyph.w));
    MarkChanged(at->y, at->y + glyph.h);
    ++version_;
    return true;
}

// Keeps one span covering all changes: rows 10 to 20 and then 50 to 60 give 10 to 60, including
// the untouched rows between.
void FontAtlas::MarkChanged(int first, int end) {
    if (first >= end) return;
    if (changedFirst_ == changedEnd_) {
        changedFirst_ = first;
        changedEnd_ = end;
    } else {
        changedFirst_ = std::min(changedFirst_, first);
        changedEnd_ = std::max(changedEnd_, end);
    }
}

std::pair<int, int> FontAtlas::TakeChangedRows() {
    const std::pair<int, int> rows{changedFirst_, changedEnd_};
    changedFirst_ = changedEnd_ = 0;
    return rows;
}

void FontAtlas::Clear() {
    glyphs_.Clear();
    packer_.Clear();
    // Place writes only the glyph's own texels, so the blank gaps between glyphs depend on this
    // zero fill.
    std::fill(pixels_.begin(), pixels_.end(), std::uint8_t(0));
    changedFirst_ = changedEnd_ = 0;
    MarkChanged(0, size_);
    ++version_;
    ++generation_;
}

}  // namespace eng::text
