/*
 * Checks which tags in a text take effect and which are drawn as plain characters. LayRich lays a
 * text out, compares the number of quads with the expected visible string and reads size, weight
 * and colour back from the quads. An accepted tag draws nothing, while a refused one adds its own
 * characters, so the visible string also states which tags should have been accepted. The tests
 * then compare the look of the glyphs with the tags or with the style's defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "tests/engine/text/text_test_support.h"

namespace eng::text {
namespace {

using testing::Codepoints;
using testing::Identify;
using testing::PlacedGlyph;

// What glyphs show under a default Style when no colour tag applies.
constexpr Color kWhite = Color::white();
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// sizes: the sizes the glyphs may have, tried when reading the quads back.
std::vector<PlacedGlyph> LayRich(std::string_view text, std::u32string_view visible, const Style& style = {},
                                 std::vector<int> sizes = {14}) {
    std::vector<GlyphQuad> quads;
    // The rect is wide enough that the short texts used here do not wrap.
    Layout(text, style, {2000, 500}, quads);
    EXPECT_EQ(quads.size(), visible.size()) << text;
    // A glyph whose size is missing from sizes matches nothing and comes back with size 0, so
    // callers must list every size they expect.
    return Identify(quads, visible, sizes);
}

class TextRich : public ::testing::Test {
protected:
    // A fresh atlas, so that no glyph of an earlier test is dropped while this one reads quads back.
    void SetUp() override { ASSERT_TRUE(FontAtlas::Get().Init(FontPaths::FromEnvironment())); }
};

TEST_F(TextRich, TagsStyleTheGlyphsTheyEnclose) {
    struct Look {
        Color color;
        int size;
        bool bold;
    };
    // looks holds one entry for each code point of visible, in the same order.
    struct Case {
        const char* text;
        std::u32string visible;
        std::vector<Look> looks;
    };
    const Look plain{kWhite, 14, false};
    // A closing tag returns to the enclosing value, not to the default: in "rbrw" the second "r"
    // is red again after the blue. Tag and colour names ignore case, and the last two hex digits
    // are the alpha, so 80 gives 128/255. A size of 999 is accepted and reduced to the largest
    // pixel size.
    const std::vector<Case> cases = {
        {"a<color=red>b</color>c", U"abc", {plain, {kRed, 14, false}, plain}},
        {"<color=#00FF0080>x</color>y", U"xy", {{{0, 1, 0, 128 / 255.f}, 14, false}, plain}},
        {"<color=#0000ff>x</color>", U"x", {{kBlue, 14, false}}},
        {"<COLOR=Red>x</Color>", U"x", {{kRed, 14, false}}},
        {"<size=30>A</size>a", U"Aa", {{kWhite, 30, false}, plain}},
        {"<b>B</b>b", U"Bb", {{kWhite, 14, true}, plain}},
        {"<b>粗体</b>体", U"粗体体", {{kWhite, 14, true}, {kWhite, 14, true}, plain}},
        {"<color=red>r<color=blue>b</color>r</color>w", U"rbrw",
         {{kRed, 14, false}, {kBlue, 14, false}, {kRed, 14, false}, plain}},
        {"<size=20><b><color=grey>x</color></b></size>y", U"xy", {{{128 / 255.f, 128 / 255.f, 128 / 255.f, 1}, 20, true}, plain}},
        {"<size=30>a<size=20>b</size>c</size>", U"abc", {{kWhite, 30, false}, {kWhite, 20, false}, {kWhite, 30, false}}},
        // Tags of different kinds may overlap: each kind pairs on its own.
        {"<color=red>a<b>b</color>c</b>", U"abc", {{kRed, 14, false}, {kRed, 14, true}, {kWhite, 14, true}}},
        {"<size=999>x</size>", U"x", {{kWhite, FontAtlas::kMaxPixelSize, false}}},
    };
    for (const Case& c : cases) {
        std::vector<int> sizes;
        // Duplicate sizes do no harm, as Identify keeps the first match.
        for (const Look& look : c.looks) sizes.push_back(look.size);
        const auto placed = LayRich(c.text, c.visible, {}, sizes);
        // Stops here because the loop indexes looks by glyph.
        ASSERT_EQ(placed.size(), c.looks.size()) << c.text;
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const auto where = ::testing::Message() << c.text << ", glyph " << i;
            EXPECT_EQ(placed[i].size, c.looks[i].size) << where;
            EXPECT_EQ(placed[i].bold, c.looks[i].bold) << where;
            const Color got = placed[i].color, want = c.looks[i].color;
            // The tolerance is well below one 8-bit step, 1/255 or about 0.004, so a channel that
            // is off by one still fails.
            EXPECT_NEAR(got.r, want.r, 1e-3f) << where;
            EXPECT_NEAR(got.g, want.g, 1e-3f) << where;
            EXPECT_NEAR(got.b, want.b, 1e-3f) << where;
            EXPECT_NEAR(got.a, want.a, 1e-3f) << where;
        }
    }
}

TEST_F(TextRich, NamedColors) {
    struct Case {
        const char* name;
        std::uint32_t rgb;
    };
    // "green" is the half-strength 0x008000, not 0x00FF00, and both spellings of grey are
    // accepted.
    const Case cases[] = {
        {"red", 0xFF0000},  {"green", 0x008000},  {"blue", 0x0000FF},   {"white", 0xFFFFFF},
        {"black", 0x000000}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080},
        {"gray", 0x808080}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF},
    };
    for (const Case& c : cases) {
        const auto placed = LayRich(std::string("<color=") + c.name + ">x</color>", U"x");
        ASSERT_EQ(placed.size(), 1u);
        // Takes the channels from the high byte down: orange, 0xFFA500, gives 255, 165 and 0, each
        // divided by 255.
        const Color want{float(c.rgb >> 16 & 0xFF) / 255, float(c.rgb >> 8 & 0xFF) / 255, float(c.rgb & 0xFF) / 255, 1};
        EXPECT_EQ(placed[0].color, want) << c.name;
    }
}

TEST_F(TextRich, BrokenOrUnknownTagsAreDrawnAsText) {
    // Both halves of a mismatched pair show, as in "<color=red>a</size>". Hex colours with five
    // digits or a non-hex digit are refused, and so is a size of 1000, although 999 is accepted. A
    // space before the closing bracket also spoils a tag.
    const char* cases[] = {
        "<b>x",                      // never closed
        "x</b>",                     // never opened
        "</color>x",
        "<color=red>a</size>",       // closed by another kind
        "<color=nope>x</color>",     // unknown colour
        "<color=#12345>x</color>",
        "<color=#1234567G>x</color>",
        "<color=>x</color>",
        "<size=abc>x</size>",
        "<size=0>x</size>",
        "<size=-5>x</size>",
        "<size=1000>x</size>",
        "<foo>x</foo>",
        "<b >x</b >",
        "<color=red",
        "<b",
        "a<b>",
        "a<>b",
        "</br><br/>",
        "<",
        ">",
        "<<b>>",
    };
    for (const char* text : cases) {
        std::u32string visible;
        for (char32_t c : Codepoints(text))
            if (c != ' ') visible += c;
        const auto placed = LayRich(text, visible);
        // A refused tag must not take effect in part: its own characters and the text around it
        // keep the default look.
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].size, 14) << text << ", glyph " << i;
            EXPECT_FALSE(placed[i].bold) << text << ", glyph " << i;
            EXPECT_EQ(placed[i].color, kWhite) << text << ", glyph " << i;
        }
    }
}

TEST_F(TextRich, ValidTagsNextToBrokenOnesStillApply) {
    // The inner <b> pairs with </b>; the outer one has no partner and shows.
    auto placed = LayRich("<b><b>x</b>", U"<b>x");
    // The glyphs are "<", "b", ">" and "x", so index 1 is the letter of the shown tag and index 3
    // the enclosed text.
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_FALSE(placed[1].bold);
    EXPECT_TRUE(placed[3].bold);
    // A '<' inside a tag ends it: the broken colour shows, the bold applies.
    placed = LayRich("<color=#FF0000FF<b>x</b>", U"<color=#FF0000FFx");
    EXPECT_TRUE(placed.back().bold);
    EXPECT_EQ(placed.back().color, kWhite);
}

TEST_F(TextRich, NestingPastTheLimitShowsTheExtraTags) {
    // Eight pairs more than the limit. The tags all read alike, so the expected string fixes how
    // many show but not which ones.
    const int depth = kMaxTagDepth + 8;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<b>";
    text += "x";
    for (int i = 0; i < depth; ++i) text += "</b>";
    std::u32string visible;
    for (int i = 0; i < 8; ++i) visible += U"<b>";
    visible += U"x";
    for (int i = 0; i < 8; ++i) visible += U"</b>";
    const auto placed = LayRich(text, visible);
    ASSERT_EQ(placed.size(), visible.size());
    // Eight shown "<b>" tags take 24 glyphs, which puts "x" at index 24. It is still bold through
    // the pairs within the limit.
    EXPECT_TRUE(placed[24].bold);
}

TEST_F(TextRich, WithRichTextOffTagsAreText) {
    Style style;
    style.richText = false;
    for (const char* text : {"<b>x</b>", "<color=red>x</color>", "a<br>b", "<size=30>x</size>"}) {
        // None of these texts contains a space, so the code points can serve as the visible string
        // unfiltered.
        std::u32string visible = Codepoints(text);
        const auto placed = LayRich(text, visible, style);
        for (const PlacedGlyph& p : placed) {
            EXPECT_EQ(p.size, 14) << text;
            EXPECT_FALSE(p.bold) << text;
            EXPECT_EQ(p.color, kWhite) << text;
            // "a<br>b" gives six glyphs on one line.
            EXPECT_EQ(p.baseline, placed[0].baseline) << text << ": <br> does not break";
        }
    }
}

TEST_F(TextRich, StyleColorAndBoldAreTheDefaults) {
    Style style;
    style.color = {0.2f, 0.4f, 0.6f, 0.8f};
    style.bold = true;
    const auto placed = LayRich("a<color=red>b</color><b>c</b>", U"abc", style);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].color, style.color);
    EXPECT_EQ(placed[1].color, kRed);
    // After the red tag closes, the colour is the style's own, not white.
    EXPECT_EQ(placed[2].color, style.color);
    // Neither the colour tag nor a <b> inside bold text switches the style's weight off.
    for (const PlacedGlyph& p : placed) EXPECT_TRUE(p.bold);
}

}  // namespace
}  // namespace eng::text
