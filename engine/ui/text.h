#pragma once
// A text in its rectangle: UTF-8 with optional rich tags (<color>, <size>, <b>, <br>), a font
// size in canvas units, line spacing and one of nine alignments. Lines wrap at the rectangle's
// width. On an overlay canvas the glyphs are rasterised at the screen's pixel size, so scaled
// canvases stay sharp. Laid out again only when the text, its settings, its rectangle or the
// glyph atlas changed.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace eng {

// The faces a text can be drawn in; glyphs the face lacks come from the CJK fallback.
enum class Font { Regular, Bold };

class Text : public Graphic {
public:
    Text() = default;
    Text(const Text& o);

    const std::string& text() const { return text_; }
    // An unchanged text does nothing; a changed one reuses the string's memory where it fits.
    void SetText(std::string_view text);
    int fontSize() const { return fontSize_; }
    // At least 1.
    void SetFontSize(int size);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    Font font() const { return font_; }
    void SetFont(Font f);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);

    UiTexture texture() const override { return {UiTexture::Kind::GlyphAtlas, nullptr}; }

protected:
    void Populate(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;
    bool GeometryStale() const override;

private:
    std::string text_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    Font font_ = Font::Regular;
    std::uint64_t atlasGeneration_ = 0;
    std::vector<text::GlyphQuad> glyphs_;
};

}  // namespace eng
