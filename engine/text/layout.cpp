// Layout in two steps: Compose places glyphs on lines (x from the line's start, y from its baseline),
// wrapping as it goes; Arrange then stacks the lines and aligns them in the rect.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/text/font.h"
#include "engine/text/line_break.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "engine/util/log.h"

namespace eng::text {
namespace {

// A rect as wide as the text's preferred width must not wrap it, whatever float rounding the UI adds.
constexpr float kWrapTolerance = 0.01f;

struct LineInfo {
    std::uint32_t firstQuad = 0;
    float width = 0;
    int emptySize = 0;  // font size of a line without glyphs
    float baseline = 0;
};

// Kept between calls so that a warm layout reuses their capacity instead of allocating.
struct Scratch {
    // The open tags' colours and sizes; a level is written when a tag opens it, before any read.
    std::array<Color, kMaxTagDepth + 1> colors;
    std::array<int, kMaxTagDepth + 1> sizes;
    std::vector<std::uint32_t> activeTags;
    std::vector<LineInfo> lines;
    std::vector<std::uint16_t> quadSizes;  // font size of each quad in out
    std::vector<GlyphQuad> measured;       // PreferredSize's quads, thrown away
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// The style where the text is: the Style's, overridden by the open tags.
class RichState {
public:
    RichState(const Style& style, Scratch& scratch) : colors_(scratch.colors), sizes_(scratch.sizes), baseBold_(style.bold) {
        colors_[0] = style.color;
        sizes_[0] = FontAtlas::ClampPixelSize(style.fontSize);
    }

    void Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Color: Update(colors_, colorDepth_, tag.closing, tag.color); break;
            case TagKind::Size: Update(sizes_, sizeDepth_, tag.closing, FontAtlas::ClampPixelSize(tag.size)); break;
            case TagKind::Bold: boldDepth_ = std::max(0, boldDepth_ + (tag.closing ? -1 : 1)); break;
            default: break;
        }
    }

    Color color() const { return colors_[colorDepth_]; }
    int size() const { return sizes_[sizeDepth_]; }
    bool bold() const { return baseBold_ || boldDepth_ > 0; }

private:
    template <class T>
    static void Update(std::array<T, kMaxTagDepth + 1>& stack, int& depth, bool closing, T value) {
        if (closing) {
            depth = std::max(0, depth - 1);
        } else if (depth < kMaxTagDepth) {
            stack[++depth] = value;
        }
    }

    std::array<Color, kMaxTagDepth + 1>& colors_;
    std::array<int, kMaxTagDepth + 1>& sizes_;
    int colorDepth_ = 0, sizeDepth_ = 0, boldDepth_ = 0;
    bool baseBold_;
};

class Composer {
public:
    Composer(FontAtlas& atlas, const Style& style, float maxWidth, std::vector<GlyphQuad>& out, Scratch& scratch)
        : atlas_(atlas),
          style_(style),
          maxWidth_(maxWidth + kWrapTolerance),
          texel_(1.f / float(atlas.width()), 1.f / float(atlas.height())),
          out_(out),
          s_(scratch),
          state_(style, scratch) {
        out_.clear();
        s_.lines.clear();
        s_.quadSizes.clear();
        s_.activeTags.clear();
        NewLine(0);
    }

    void Compose(std::string_view text) {
        if (style_.richText) FindActiveTags(text, s_.activeTags);
        std::size_t nextTag = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            if (nextTag < s_.activeTags.size() && s_.activeTags[nextTag] == pos) {
                const Tag tag = ParseTag(text, pos);
                ApplyTag(tag);
                pos += tag.length;
                ++nextTag;
                continue;
            }
            AddChar(DecodeNext(text, pos));
        }
        s_.lines.back().width = contentEnd_;
    }

    // Stacks the lines, aligns them in rect and returns the size they take.
    Vector2 Arrange(Vector2 rect) {
        const float height = PlaceBaselines();
        float width = 0;
        for (const LineInfo& line : s_.lines) width = std::max(width, line.width);
        const float top = std::round(VerticalOffset(rect.y - height));
        for (std::size_t i = 0; i < s_.lines.size(); ++i) {
            const LineInfo& line = s_.lines[i];
            const Vector2 offset(std::round(HorizontalOffset(rect.x - line.width)), std::round(top + line.baseline));
            for (std::uint32_t q = line.firstQuad; q < EndQuad(i); ++q) {
                out_[q].min += offset;
                out_[q].max += offset;
            }
        }
        return {width, height};
    }

private:
    struct BreakPoint {
        bool valid = false;
        std::uint32_t quad = 0;  // first quad of the next line
        float width = 0;         // the line's width when it ends here, without trailing spaces
        float resume = 0;        // pen position where the next line starts
    };

    void ApplyTag(const Tag& tag) {
        if (tag.kind == TagKind::LineBreak) {
            HardBreak();
        } else {
            state_.Apply(tag);
        }
    }

    void AddChar(char32_t cp) {
        if (cp == '\n') {
            HardBreak();
        } else if (cp == ' ' || cp == '\t') {
            AddSpace();
        } else if (cp >= 0x20 && cp != 0x7F && cp != kZeroWidthSpace) {  // control characters ('\r' too) draw nothing
            AddGlyph(cp);
        }
    }

    void AddSpace() {
        const Glyph space = atlas_.GetGlyph(' ', state_.size(), state_.bold());
        MarkBreak(contentEnd_, pen_ + float(space.advance));
        pen_ += float(space.advance);
        previous_ = ' ';
    }

    void AddGlyph(char32_t cp) {
        const int size = state_.size();
        const Glyph glyph = atlas_.GetGlyph(cp, size, state_.bold());
        if (HasGlyphs() && MayBreakBetween(previous_, cp)) MarkBreak(contentEnd_, pen_);
        while (pen_ + float(glyph.advance) > maxWidth_ && HasGlyphs()) BreakLine();
        if (glyph.w > 0) {
            out_.push_back(MakeQuad(glyph));
            s_.quadSizes.push_back(std::uint16_t(size));
        }
        pen_ += float(glyph.advance);
        contentEnd_ = pen_;
        previous_ = cp;
    }

    GlyphQuad MakeQuad(const Glyph& glyph) const {
        const Vector2 min(pen_ + float(glyph.left), -float(glyph.top));
        const Vector2 size(glyph.w, glyph.h);
        const Vector2 uv = Vector2(glyph.x, glyph.y) * texel_;
        return {min, min + size, uv, uv + size * texel_, state_.color()};
    }

    bool HasGlyphs() const { return contentEnd_ > 0; }

    void MarkBreak(float width, float resume) { break_ = {true, std::uint32_t(out_.size()), width, resume}; }

    // Wraps at the last break opportunity, or before the next glyph when a word fills the whole line.
    void BreakLine() {
        const BreakPoint at = break_.valid ? break_ : BreakPoint{true, std::uint32_t(out_.size()), contentEnd_, pen_};
        s_.lines.back().width = at.width;
        for (std::size_t q = at.quad; q < out_.size(); ++q) {
            out_[q].min.x -= at.resume;
            out_[q].max.x -= at.resume;
        }
        NewLine(at.quad);
        pen_ -= at.resume;
        contentEnd_ = std::max(0.f, contentEnd_ - at.resume);
    }

    void HardBreak() {
        s_.lines.back().width = contentEnd_;
        NewLine(std::uint32_t(out_.size()));
        pen_ = contentEnd_ = 0;
        previous_ = 0;
    }

    void NewLine(std::uint32_t firstQuad) {
        s_.lines.push_back({firstQuad, 0, state_.size(), 0});
        break_.valid = false;
    }

    std::uint32_t EndQuad(std::size_t line) const {
        return line + 1 < s_.lines.size() ? s_.lines[line + 1].firstQuad : std::uint32_t(out_.size());
    }

    int LineSize(std::size_t line) const {
        const std::uint32_t first = s_.lines[line].firstQuad, end = EndQuad(line);
        if (first == end) return s_.lines[line].emptySize;
        return *std::max_element(s_.quadSizes.begin() + first, s_.quadSizes.begin() + end);
    }

    // Baselines from the top of the first line; returns the height of all lines.
    float PlaceBaselines() {
        float baseline = 0, descent = 0;
        for (std::size_t i = 0; i < s_.lines.size(); ++i) {
            const LineMetrics metrics = atlas_.Metrics(LineSize(i));
            baseline = i == 0 ? metrics.ascent : baseline + (descent + metrics.ascent) * style_.lineSpacing;
            descent = metrics.descent;
            s_.lines[i].baseline = baseline;
        }
        return std::max(0.f, baseline + descent);
    }

    float HorizontalOffset(float free) const {
        switch (style_.align) {
            case Align::UpperCenter: case Align::MiddleCenter: case Align::LowerCenter: return free / 2;
            case Align::UpperRight: case Align::MiddleRight: case Align::LowerRight: return free;
            default: return 0;
        }
    }

    float VerticalOffset(float free) const {
        switch (style_.align) {
            case Align::MiddleLeft: case Align::MiddleCenter: case Align::MiddleRight: return free / 2;
            case Align::LowerLeft: case Align::LowerCenter: case Align::LowerRight: return free;
            default: return 0;
        }
    }

    FontAtlas& atlas_;
    const Style& style_;
    float maxWidth_;
    Vector2 texel_;  // one atlas texel in uv
    std::vector<GlyphQuad>& out_;
    Scratch& s_;
    RichState state_;
    float pen_ = 0;         // where the next glyph goes, from the line's start
    float contentEnd_ = 0;  // end of the line's last glyph: its width without trailing spaces
    char32_t previous_ = 0;
    BreakPoint break_;
};

FontAtlas& ReadyAtlas() {
    FontAtlas& atlas = FontAtlas::Get();
    static bool tried = false;  // a missing font is reported once, not every frame
    if (!atlas.ready() && !tried) atlas.Init();
    tried = true;
    return atlas;
}

}  // namespace

Vector2 Layout(std::string_view utf8, const Style& style, Vector2 rectSize, std::vector<GlyphQuad>& out) {
    out.clear();
    if (utf8.empty()) return {0, 0};
    FontAtlas& atlas = ReadyAtlas();
    // Rasterising may clear a full atlas midway, leaving the quads made before it stale: lay out again
    // from the cleared atlas, which then holds all of this text's glyphs unless the text alone overfills it.
    Vector2 size;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::uint64_t generation = atlas.generation();
        Composer composer(atlas, style, rectSize.x, out, TheScratch());
        composer.Compose(utf8);
        size = composer.Arrange(rectSize);
        if (atlas.generation() == generation) return size;
    }
    LogWarningf("text: a text of {} bytes needs more glyphs than the atlas holds; some draw wrong", utf8.size());
    return size;
}

Vector2 PreferredSize(std::string_view utf8, const Style& style, float maxWidth) {
    Style upperLeft = style;
    upperLeft.align = Align::UpperLeft;
    return Layout(utf8, upperLeft, {maxWidth, 0}, TheScratch().measured);
}

}  // namespace eng::text
