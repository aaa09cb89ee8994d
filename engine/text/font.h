#pragma once
// Text for the UI: one 8-bit coverage atlas holding every glyph drawn so far, and a layout that turns
// a UTF-8 string (optionally with rich tags) into textured quads inside a rect.
//
// Atlas policy: a fixed square texture. Glyphs are rasterised on first use per
// (requested font, pixel size, code point) and shelf-packed. When a new glyph no longer fits, the atlas
// is cleared and glyphs are rasterised again as they are asked for: generation() then changes, and
// quads laid out before it point at stale texels, so whoever keeps quads across frames lays out again.
// A fixed size keeps uv coordinates of cached quads valid while glyphs are only added.
//
// Everything here is for the main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/text/glyph_table.h"
#include "engine/text/shelf_packer.h"

namespace eng::text {

enum class Align { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Style {
    int fontSize = 14;
    float lineSpacing = 1;
    Align align = Align::UpperLeft;
    Color color = Color::white();
    bool richText = true;
    bool bold = false;
};

// Pixels, origin at the rect's top-left, y down; uv in 0..1 of the atlas, v down from its top row.
struct GlyphQuad {
    Vector2 min, max;
    Vector2 uvMin, uvMax;
    Color color;
};

// Where the fonts are read from. Empty fields mean "not given".
struct FontPaths {
    std::string regular, bold, cjk;
    // LITATKO_FONT, LITATKO_FONT_BOLD, LITATKO_FONT_CJK where set and not empty, else where the Debian
    // packages fonts-dejavu-core and fonts-droid-fallback install them.
    static FontPaths FromEnvironment();
};

struct LineMetrics {
    float ascent = 0, descent = 0;  // both positive, whole pixels
};

class FontFaces;

class FontAtlas {
public:
    static constexpr int kDefaultSize = 2048;
    // Larger requests are drawn at this size: one glyph must always fit in the atlas.
    static constexpr int kMaxPixelSize = 256;

    static FontAtlas& Get();  // process-wide

    explicit FontAtlas(int size = kDefaultSize);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Finds the fonts (FontPaths::FromEnvironment); does nothing once ready.
    // false, with an error naming the path and the Debian package, when a font cannot be loaded.
    bool Init();
    // Loads exactly these fonts, dropping any loaded before.
    bool Init(const FontPaths& paths);
    bool ready() const;

    int width() const { return size_; }
    int height() const { return size_; }
    const std::uint8_t* pixels() const { return pixels_.data(); }  // 8-bit coverage, row-major, top row first
    std::uint64_t version() const { return version_; }           // changes whenever texels change
    // The rows whose texels changed since the last call, as [first, end) (first == end: none), so
    // a copy of the atlas takes only those.
    std::pair<int, int> TakeChangedRows();
    std::uint64_t generation() const { return generation_; }     // changes when glyphs were dropped

    // The face a code point is drawn with: the bold or regular face when it has the glyph, else the
    // CJK fallback, else the regular face's missing-glyph box.
    FontFace FontFor(char32_t codepoint, bool bold = false) const;

    // Rasterises on a miss; a lookup of a cached glyph is a probe in a flat table.
    // An empty glyph (w == 0) when the atlas is not ready.
    Glyph GetGlyph(char32_t codepoint, int pixelSize, bool bold);
    LineMetrics Metrics(int pixelSize) const;
    static int ClampPixelSize(int pixelSize);

private:
    Glyph Rasterise(char32_t codepoint, int pixelSize, bool bold);
    bool Place(Glyph& glyph, const std::uint8_t* bitmap, int pitch);  // copies the bitmap into a free rect
    void MarkChanged(int first, int end);
    void Clear();

    int size_;
    std::vector<std::uint8_t> pixels_;
    ShelfPacker packer_;
    GlyphTable glyphs_;
    std::unique_ptr<FontFaces> faces_;
    std::uint64_t version_ = 0;
    std::uint64_t generation_ = 0;
    int changedFirst_ = 0;
    int changedEnd_ = 0;
};

// Lays out text in a rect of the given size (pixels); fills out (cleared first); returns the size used.
// Lines wrap at rectSize.x. Allocation-free once out and the glyphs are warm.
Vector2 Layout(std::string_view utf8, const Style& style, Vector2 rectSize, std::vector<GlyphQuad>& out);
Vector2 PreferredSize(std::string_view utf8, const Style& style, float maxWidth = 1e9f);

}  // namespace eng::text
