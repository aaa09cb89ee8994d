/*
 * Lays out text as glyph quads in font pixels, then maps them into the world at draw time. Setters
 * that affect the layout only mark it dirty; bounds() and AppendQuads() call Relayout(), which
 * refreshes the cached glyphs and block size when needed. Local() then applies anchor and
 * character size to every point, so the cache holds neither.
 */
#include "engine/render/text_mesh.h"

#include "engine/render/affine.h"
#include "engine/render/font_texture.h"
#include "engine/render/quad_batch.h"

namespace eng {
namespace {

text::Align LineAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::Left: return text::Align::UpperLeft;
        case TextAlignment::Center: return text::Align::UpperCenter;
        case TextAlignment::Right: return text::Align::UpperRight;
    }
    return text::Align::UpperLeft;
}

// 0, 0.5 or 1 of the block's width and height (from the top) for an anchor.
Vector2 AnchorFraction(text::Align a) {
    // Needs the anchors numbered row by row from the upper left, three to a row: value 5 is column
    // 2, row 1, giving {1, 0.5}.
    int i = int(a);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

}  // namespace

// The cached glyphs, size and generation are not copied; the copy starts dirty and makes its own
// layout on first use.
TextMesh::TextMesh(const TextMesh& o)
    : Renderer(o), text_(o.text_), fontSize_(o.fontSize_), characterSize_(o.characterSize_),
      lineSpacing_(o.lineSpacing_), anchor_(o.anchor_), alignment_(o.alignment_), color_(o.color_),
      richText_(o.richText_) {}

void TextMesh::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}

void TextMesh::SetFontSize(int size) {
    // A size of 0 or less falls back to the default of 14.
    fontSize_ = size > 0 ? size : 14;
    dirty_ = true;
}

void TextMesh::SetLineSpacing(float s) {
    lineSpacing_ = s;
    dirty_ = true;
}

void TextMesh::SetAlignment(TextAlignment a) {
    alignment_ = a;
    dirty_ = true;
}

void TextMesh::SetColor(Color c) {
    color_ = c;
    dirty_ = true;
}

void TextMesh::SetRichText(bool on) {
    richText_ = on;
    dirty_ = true;
}

void TextMesh::Relayout() const {
    text::FontAtlas& atlas = text::FontAtlas::Get();
    // Cached quads hold atlas uvs, so a new atlas generation forces a layout even when the text
    // has not changed.
    if (!dirty_ && generation_ == atlas.generation()) return;
    text::Style style;
    style.fontSize = fontSize_;
    style.lineSpacing = lineSpacing_;
    style.align = LineAlign(alignment_);
    style.color = color_;
    style.richText = richText_;
    // The block is first measured, then laid out in a box of exactly that size, so alignment only
    // shifts lines shorter than the widest.
    size_ = text::PreferredSize(text_, style);
    text::Layout(text_, style, size_, glyphs_);
    generation_ = atlas.generation();
    dirty_ = false;
}

Vector3 TextMesh::Local(Vector2 p) const {
    // Flips y from down to up around the anchor. With character size 1, a 40 x 20 block and the
    // centre anchor, pixel (0, 0) lands at (-2, 1, 0).
    Vector2 anchor = AnchorFraction(anchor_) * size_;
    float scale = characterSize_ * 0.1f;
    return {(p.x - anchor.x) * scale, (anchor.y - p.y) * scale, 0.f};
}

Bounds TextMesh::bounds() const {
    // Without an atlas texture the last measured size is used, which is zero before the first
    // layout.
    if (FontAtlasTexture()) Relayout();
    Affine world = WorldAffine(transform());
    // All four corners are transformed, since under rotation two opposite ones would not enclose
    // the block.
    Bounds b{world.Point(Local({0, 0})), Vector3(0.f)};
    b.Encapsulate(world.Point(Local({size_.x, 0})));
    b.Encapsulate(world.Point(Local({0, size_.y})));
    b.Encapsulate(world.Point(Local(size_)));
    return b;
}

void TextMesh::AppendQuads(const CameraView&, QuadBatch& batch) {
    if (text_.empty() || !FontAtlasTexture()) return;
    Relayout();
    const Texture2D* atlas = FontAtlasTexture();
    const Material& m = drawMaterial();
    Color tint = m.color() * m.tintColor();
    Affine world = WorldAffine(transform());
    batch.SetFog(false);
    for (const text::GlyphQuad& g : glyphs_) {
        Color c = g.color * tint;
        const QuadVertex q[4] = {
            {world.Point(Local({g.min.x, g.max.y})), {g.uvMin.x, g.uvMax.y}, c},
            {world.Point(Local({g.min.x, g.min.y})), {g.uvMin.x, g.uvMin.y}, c},
            {world.Point(Local({g.max.x, g.min.y})), {g.uvMax.x, g.uvMin.y}, c},
            {world.Point(Local({g.max.x, g.max.y})), {g.uvMax.x, g.uvMax.y}, c},
        };
        batch.Add(atlas, q, QuadBlend::Alpha);
    }
}

}  // namespace eng
