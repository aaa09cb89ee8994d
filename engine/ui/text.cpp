#include "engine/ui/text.h"

#include <cmath>
#include <cstring>

namespace eng {

Text::Text(const Text& o)
    : Graphic(o),
      text_(o.text_),
      fontSize_(o.fontSize_),
      lineSpacing_(o.lineSpacing_),
      alignment_(o.alignment_),
      richText_(o.richText_),
      font_(o.font_) {}

// A text of the same length (a counting number's usual change) is written over in place.
void Text::SetText(std::string_view text) {
    if (text == text_) return;
    if (text.size() == text_.size()) std::memmove(text_.data(), text.data(), text.size());
    else text_.assign(text);
    SetVerticesDirty();
}

void Text::SetFontSize(int size) {
    size = size < 1 ? 1 : size;
    if (size == fontSize_) return;
    fontSize_ = size;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == lineSpacing_) return;
    lineSpacing_ = spacing;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetVerticesDirty();
}

void Text::SetFont(Font f) {
    if (f == font_) return;
    font_ = f;
    SetVerticesDirty();
}

void Text::SetSupportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    SetVerticesDirty();
}

bool Text::GeometryStale() const { return atlasGeneration_ != text::FontAtlas::Get().generation(); }

void Text::Populate(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) {
    atlasGeneration_ = text::FontAtlas::Get().generation();
    if (text_.empty() || !text::FontAtlas::Get().ready()) return;
    float k = pixelsPerUnit > 0 ? pixelsPerUnit : 1.f;
    text::Style style;
    style.fontSize = std::max(1, int(std::lround(float(fontSize_) * k)));
    style.lineSpacing = lineSpacing_;
    style.align = text::Align(int(alignment_));
    style.color = color();
    style.richText = richText_;
    style.bold = font_ == Font::Bold;
    // Room for a short text to grow, a score gaining a digit, without allocating mid-run.
    constexpr std::size_t kShortText = 16;
    glyphs_.reserve(kShortText);
    if (out.empty()) out.reserve(kShortText);
    text::Layout(text_, style, rect.size() * k, glyphs_);
    // Glyph quads are pixels from the rect's top left, y down; their v runs down the atlas, as
    // the atlas texture samples it, so a glyph's bottom edge has the larger v.
    for (const text::GlyphQuad& g : glyphs_) {
        Rect r{rect.xMin() + g.min.x / k, rect.yMax() - g.max.y / k, (g.max.x - g.min.x) / k, (g.max.y - g.min.y) / k};
        out.push_back(RectQuad(r, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y}, g.color));
    }
}

}  // namespace eng
