#pragma once
// Text drawn in the world with the text module's glyph atlas: any script the fonts cover
// (Latin with diacritics, Cyrillic, Chinese, Japanese), rich-text tags, several lines.
//
// The text lies in the object's xy plane, read from its -z side (facing a camera that looks
// along +z), one font pixel being characterSize / 10 world units. The anchor says which point
// of the text block sits at the object's position; the alignment arranges lines within it.
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/font.h"

namespace eng {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    TextMesh() : Renderer(Kind::Quads) {}
    TextMesh(const TextMesh& o);

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize() const { return fontSize_; }
    // 0 or less means the default, 14.
    void SetFontSize(int size);
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { characterSize_ = s; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    text::Align anchor() const { return anchor_; }
    void SetAnchor(text::Align a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a);
    Color color() const { return color_; }
    void SetColor(Color c);
    bool richText() const { return richText_; }
    void SetRichText(bool on);

    Bounds bounds() const override;

protected:
    void AppendQuads(const CameraView& view, QuadBatch& batch) override;

private:
    void Relayout() const;
    // The local point of the layout pixel p (origin top left, y down).
    Vector3 Local(Vector2 p) const;

    std::string text_;
    int fontSize_ = 14;
    float characterSize_ = 1.f;
    float lineSpacing_ = 1.f;
    text::Align anchor_ = text::Align::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    Color color_ = Color::white();
    bool richText_ = true;
    mutable std::vector<text::GlyphQuad> glyphs_;
    mutable Vector2 size_{0.f};
    mutable bool dirty_ = true;
    mutable std::uint64_t generation_ = 0;
};

}  // namespace eng
