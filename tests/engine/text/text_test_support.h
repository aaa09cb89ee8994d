#pragma once
// Reads laid-out quads back as glyphs: which code point, size and weight each quad shows (by its atlas
// rect), where its pen and baseline are, and which line it sits on.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace eng::text::testing {

inline std::u32string Codepoints(std::string_view utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += DecodeNext(utf8, pos);
    return out;
}

inline std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | c >> 6);
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | c >> 12);
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | c >> 18);
            out += char(0x80 | (c >> 12 & 0x3F));
            out += char(0x80 | (c >> 6 & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct PlacedGlyph {
    char32_t cp = 0;
    int size = 0;  // 0 when the quad matches no glyph of the sizes tried
    bool bold = false;
    float pen = 0, baseline = 0;
    Color color;
};

inline bool SameRect(const GlyphQuad& quad, const Glyph& glyph, const FontAtlas& atlas) {
    const float u = float(glyph.x) / float(atlas.width()), v = float(glyph.y) / float(atlas.height());
    return glyph.w > 0 && quad.uvMin.x == u && quad.uvMin.y == v &&
           quad.max.x - quad.min.x == float(glyph.w) && quad.max.y - quad.min.y == float(glyph.h);
}

// visible holds the code point of each quad in order (the text without spaces, newlines and tags).
inline std::vector<PlacedGlyph> Identify(const std::vector<GlyphQuad>& quads, std::u32string_view visible,
                                         std::vector<int> sizes = {14}) {
    FontAtlas& atlas = FontAtlas::Get();
    std::vector<PlacedGlyph> placed;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        PlacedGlyph p;
        p.cp = i < visible.size() ? visible[i] : 0;
        p.color = quads[i].color;
        for (int size : sizes)
            for (bool bold : {false, true}) {
                const Glyph g = atlas.GetGlyph(p.cp, size, bold);
                if (p.size == 0 && SameRect(quads[i], g, atlas)) {
                    p = {p.cp, size, bold, quads[i].min.x - float(g.left), quads[i].min.y + float(g.top), p.color};
                }
            }
        placed.push_back(p);
    }
    return placed;
}

// The visible characters of each line, lines in order from the top.
inline std::vector<std::u32string> Lines(const std::vector<PlacedGlyph>& placed) {
    std::map<float, std::u32string> byBaseline;
    for (const PlacedGlyph& p : placed) byBaseline[p.baseline] += p.cp;
    std::vector<std::u32string> lines;
    for (auto& [baseline, text] : byBaseline) lines.push_back(text);
    return lines;
}

inline std::u32string WithoutSpaces(std::u32string_view text) {
    std::u32string out;
    for (char32_t c : text)
        if (c != ' ') out += c;
    return out;
}

}  // namespace eng::text::testing
