/*
 * Checks where laid-out glyphs land and how much space the text takes. Layout fills a vector of
 * quads and returns the size used; Identify then matches the quads to glyphs by their atlas
 * rectangles, which yields a pen and a baseline for each match. Most tests go through Lay, which
 * keeps the quads and the size in the fixture, so size_ and quads_ describe the latest call.
 * Expected positions are computed from the atlas's own metrics and from PreferredSize instead of
 * fixed pixel values, so they follow whichever fonts the environment supplies. Baselines grow
 * downwards from the top of the rect.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/util/log.h"
#include "tests/engine/text/allocation_counter.h"
#include "tests/engine/text/text_test_support.h"

namespace eng::text {
namespace {

using testing::Codepoints;
using testing::Identify;
using testing::Lines;
using testing::PlacedGlyph;
using testing::WithoutSpaces;

class TextLayout : public ::testing::Test {
protected:
    // A fresh atlas, so that no glyph of an earlier test is dropped while this one reads quads back.
    void SetUp() override { ASSERT_TRUE(FontAtlas::Get().Init(FontPaths::FromEnvironment())); }

    // visible must list the drawn code points in order, without spaces, line breaks or applied
    // tags, because Identify pairs them with the quads by index. A wrong count is reported but
    // does not stop the test. Matching tries style.fontSize alone, so text with size tags has to
    // call Layout and Identify itself.
    std::vector<PlacedGlyph> Lay(std::string_view text, std::u32string_view visible, Vector2 rect,
                                 const Style& style = {}) {
        size_ = Layout(text, style, rect, quads_);
        EXPECT_EQ(quads_.size(), visible.size()) << text;
        return Identify(quads_, visible, {style.fontSize});
    }

    static LineMetrics Metrics(int size = 14) { return FontAtlas::Get().Metrics(size); }
    // descent is a positive distance below the baseline, hence the sum.
    static float LineHeight(int size = 14) { return Metrics(size).ascent + Metrics(size).descent; }

    std::vector<GlyphQuad> quads_;
    Vector2 size_;
};

TEST_F(TextLayout, WrapsAtSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        const char* widthOf;  // the rect is as wide as this text
        std::vector<std::u32string> lines;
    };
    // In the "こんにちは。" case five characters fit, but the full stop would then begin the next line,
    // so "は" moves down with it. The opening bracket case is the mirror image: four characters
    // fit, yet the bracket goes down to join what it opens.
    const std::vector<Case> cases = {
        {"one two three", "one two three", {U"one two three"}},
        {"one two three", "one two", {U"one two", U"three"}},
        {"one two three", "one two thre", {U"one two", U"three"}},
        {"one two three", "three", {U"one", U"two", U"three"}},
        {"one     two", "one  ", {U"one", U"two"}},       // the spaces at the break vanish
        {"abcdefgh", "abcd", {U"abcd", U"efgh"}},          // a word wider than the rect breaks anywhere
        {"ab abcdefgh", "abcd", {U"ab", U"abcd", U"efgh"}},
        {"Příliš žluťoučký kůň", "Příliš žluťoučký", {U"Příliš žluťoučký", U"kůň"}},
        {"Привет мир", "Привет", {U"Привет", U"мир"}},
        {"你好世界你好", "你好世", {U"你好世", U"界你好"}},
        {"Hello 世界です", "Hello 世界", {U"Hello 世界", U"です"}},
        {"こんにちは。", "こんにちは", {U"こんにち", U"は。"}},  // "。" never starts a line
        {"日本語「東京」", "日本語「", {U"日本語", U"「東京」"}},  // "「" never ends one
    };
    for (const Case& c : cases) {
        // Measuring a sample text makes the rect exactly wide enough for it, whatever the font.
        // "one two thre" leaves room for four letters of "three", which shows that the whole word
        // moves down instead of being split.
        const float width = PreferredSize(c.widthOf, {}).x;
        std::u32string visible;
        for (const auto& line : c.lines) visible += WithoutSpaces(line);
        const auto placed = Lay(c.text, visible, {width, 500});
        std::vector<std::u32string> expected;
        for (const auto& line : c.lines) expected.push_back(WithoutSpaces(line));
        EXPECT_EQ(Lines(placed), expected) << c.text << " in the width of " << c.widthOf;
        EXPECT_LE(size_.x, width) << c.text;
        EXPECT_FLOAT_EQ(size_.y, LineHeight() * float(c.lines.size())) << c.text;
        for (std::size_t i = 0; i < placed.size(); ++i)
            if (i == 0 || placed[i].baseline != placed[i - 1].baseline) {
                // A new line starts where the baseline changes. A pen other than 0 there would
                // mean that spaces from the break were carried over to the next line.
                EXPECT_EQ(placed[i].pen, 0) << c.text << ": line starting with glyph " << i;
            }
    }
}

TEST_F(TextLayout, ExplicitBreaksStartNewLines) {
    struct Case {
        const char* text;
        int linesDown;  // how far below "a" the "b" sits
    };
    // "\r\n" counts as one break, while "\n" followed by <br> counts as two.
    const Case cases[] = {{"a\nb", 1}, {"a<br>b", 1}, {"a\r\nb", 1}, {"a\n\nb", 2}, {"a<br><br>b", 2}, {"a\n<br>b", 2}};
    for (const Case& c : cases) {
        const auto placed = Lay(c.text, U"ab", {500, 500});
        ASSERT_EQ(placed.size(), 2u);
        EXPECT_EQ(placed[1].pen, 0) << c.text;
        EXPECT_FLOAT_EQ(placed[1].baseline - placed[0].baseline, LineHeight() * float(c.linesDown)) << c.text;
        // The first line adds one to the step: "a\n\nb" puts "b" two lines down and is three lines
        // high, the empty one included.
        EXPECT_FLOAT_EQ(size_.y, LineHeight() * float(c.linesDown + 1)) << c.text;
    }
    Lay("a\n", U"a", {500, 500});
    EXPECT_FLOAT_EQ(size_.y, 2 * LineHeight()) << "a trailing newline adds an empty line";
}

TEST_F(TextLayout, AlignsInTheRect) {
    struct Case {
        Align align;
        float x, y;  // share of the free space left of and above the text
    };
    const Case cases[] = {
        {Align::UpperLeft, 0, 0},     {Align::UpperCenter, .5f, 0},   {Align::UpperRight, 1, 0},
        {Align::MiddleLeft, 0, .5f},  {Align::MiddleCenter, .5f, .5f}, {Align::MiddleRight, 1, .5f},
        {Align::LowerLeft, 0, 1},     {Align::LowerCenter, .5f, 1},   {Align::LowerRight, 1, 1},
    };
    // With odd sides, half of the free space can be fractional, so the rounding to whole pixels
    // matters.
    const Vector2 rect(301, 201);
    const Vector2 text = PreferredSize("Ab", {});
    for (const Case& c : cases) {
        Style style;
        style.align = c.align;
        const auto placed = Lay("Ab", U"Ab", rect, style);
        EXPECT_EQ(placed[0].pen, std::round((rect.x - text.x) * c.x)) << int(c.align);
        // The top of the text is rounded first and the ascent added afterwards; rounding the sum
        // could give another result.
        EXPECT_EQ(placed[0].baseline, std::round((rect.y - text.y) * c.y) + Metrics().ascent) << int(c.align);
        EXPECT_EQ(size_, text) << "the size used does not depend on the alignment";
    }
}

TEST_F(TextLayout, AlignsEachLineByItsOwnWidth) {
    const float rect = 300;
    for (Align align : {Align::UpperCenter, Align::UpperRight}) {
        Style style;
        style.align = align;
        const float share = align == Align::UpperCenter ? .5f : 1.f;
        // Spaces at the end of a line do not count: "abc" ends at the right edge.
        const auto placed = Lay("a\nabc   ", U"aabc", {rect, 100}, style);
        EXPECT_EQ(placed[0].pen, std::round((rect - PreferredSize("a", {}).x) * share));
        // Glyph 1 is the "a" of the second line. Its offset comes from the width of "abc" without
        // the trailing spaces, not from the widest line.
        EXPECT_EQ(placed[1].pen, std::round((rect - PreferredSize("abc", {}).x) * share));
    }
}

TEST_F(TextLayout, LineSpacingScalesTheStepBetweenLines) {
    for (float spacing : {1.f, 1.5f, 2.f, .5f}) {
        Style style;
        style.lineSpacing = spacing;
        const auto placed = Lay("a\nb", U"ab", {500, 500}, style);
        // Half a pixel of slack allows for a baseline placed on a whole pixel; the height below
        // gets no such slack.
        EXPECT_NEAR(placed[1].baseline - placed[0].baseline, LineHeight() * spacing, .5f) << spacing;
        // Spacing stretches the step but not the first line: at 1.5 two lines take 2.5 line
        // heights, at 0.5 they take 1.5.
        EXPECT_FLOAT_EQ(size_.y, LineHeight() * (1 + spacing)) << spacing;
    }
}

TEST_F(TextLayout, LargestSizeOnALineSetsItsHeight) {
    // Calls Layout directly because the quads have to be matched against two sizes, 14 and 40.
    size_ = Layout("<size=40>A</size>a\nb", {}, {500, 500}, quads_);
    const auto glyphs = Identify(quads_, U"Aab", {14, 40});
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].baseline, Metrics(40).ascent);
    EXPECT_EQ(glyphs[1].baseline, glyphs[0].baseline) << "small glyphs share the line's baseline";
    // The step joins the descent of the upper line's largest glyph to the ascent of the lower
    // line, so a big glyph pushes down what follows it.
    EXPECT_EQ(glyphs[2].baseline - glyphs[1].baseline, Metrics(40).descent + Metrics(14).ascent);
    EXPECT_EQ(size_.y, Metrics(40).ascent + Metrics(40).descent + LineHeight());
}

TEST_F(TextLayout, PreferredSizeMatchesLayout) {
    FontAtlas& atlas = FontAtlas::Get();
    const float a = atlas.GetGlyph('a', 14, false).advance;
    EXPECT_EQ(PreferredSize("aaa", {}), Vector2(3 * a, LineHeight()));
    // Empty text has no height at all, unlike the empty line after a trailing newline, which
    // counts in full.
    EXPECT_EQ(PreferredSize("", {}), Vector2(0, 0));
    Style big;
    big.fontSize = 30;
    const char* text = "Nová hra\n新游戏 <b>Новая</b> игра";
    // The rect is 10 high, less than one line at size 30, so equality also shows that the rect's
    // height does not limit the text.
    EXPECT_EQ(PreferredSize(text, big, 120), Layout(text, big, {120, 10}, quads_));
    EXPECT_LE(PreferredSize(text, big, 120).x, 120);
}

TEST_F(TextLayout, OddInputLaysOutWithoutFault) {
    struct Case {
        std::string text;
        std::u32string visible;
        float width = 500;
    };
    const std::vector<Case> cases = {
        {"\xFF\xFE", U"\uFFFD\uFFFD"},
        {"a\x01\x7F\rb", U"ab"},       // control characters draw nothing
        {"a\tb", U"ab"},
        {"abc", U"abc", 0},             // a zero-width rect: a glyph per line
        {"abc", U"abc", -10},
        {"abc", U"abc", std::nanf("")},
        {"\U0010FFFF", U"\U0010FFFF"},  // the missing-glyph box
        {std::string(3000, 'x'), std::u32string(3000, 'x'), 200},
    };
    for (const Case& c : cases) {
        // The glyphs returned are ignored; what counts here is the quad count checked inside Lay,
        // meaning that no character is lost even at a zero, negative or NaN width.
        Lay(c.text, c.visible, {c.width, 100});
        for (const GlyphQuad& q : quads_) {
            // A NaN width must not spread into the positions.
            EXPECT_TRUE(std::isfinite(q.min.x) && std::isfinite(q.min.y)) << c.text;
            EXPECT_LT(q.min.x, q.max.x);
        }
    }
    Lay("abc", U"abc", {0, 100});
    EXPECT_FLOAT_EQ(size_.y, 3 * LineHeight());
}

TEST_F(TextLayout, RepeatedLayoutReusesEverything) {
    const char* text = "Skóre: <color=#FFD700>1234</color> <b>Rekord</b> 最高分 <size=20>ハイスコア</size>";
    const Vector2 rect(180, 100);
    Style style;
    style.align = Align::MiddleCenter;
    // This call and the PreferredSize after it are the warm-up: glyphs get rasterised and buffers
    // grow now, so the loop below can be held to no allocation.
    const Vector2 size = Layout(text, style, rect, quads_);
    PreferredSize(text, style);
    const std::vector<GlyphQuad> first = quads_;
    const GlyphQuad* data = quads_.data();
    const std::size_t capacity = quads_.capacity();
    const std::uint64_t version = FontAtlas::Get().version();

    // Starts after the copy of the quads is made, so that copy is not counted.
    testing::AllocationCounter allocations;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Layout(text, style, rect, quads_), size);
        PreferredSize(text, style);
    }
    EXPECT_EQ(FontAtlas::Get().version(), version) << "no glyph rasterised again";
    // The same address and capacity show that the vector was refilled in place.
    EXPECT_EQ(quads_.data(), data);
    EXPECT_EQ(quads_.capacity(), capacity);
    if (testing::AllocationCounter::available()) {
        EXPECT_EQ(allocations.count(), 0);
    }
    ASSERT_EQ(quads_.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(quads_[i].min, first[i].min);
        EXPECT_EQ(quads_[i].uvMin, first[i].uvMin);
    }
}

TEST_F(TextLayout, TextOverflowingTheAtlasIsLaidOutAgainFromTheClearedAtlas) {
    FontAtlas& atlas = FontAtlas::Get();
    Style huge;
    huge.fontSize = FontAtlas::kMaxPixelSize;
    // Builds 40 consecutive code points. The ranges from 0x5000 and 0x5100 do not overlap, so the
    // two strings need 80 different glyphs.
    auto ideographs = [](char32_t first) {
        std::u32string text;
        for (char32_t cp = first; cp < first + 40; ++cp) text += cp;
        return text;
    };
    LogCapture log;
    const std::uint64_t generation = atlas.generation();
    const std::u32string a = ideographs(0x5000), b = ideographs(0x5100);
    // Fills the atlas; these quads are replaced by the next call. The huge rect keeps the text
    // from wrapping.
    Layout(testing::Utf8(a), huge, {1e6f, 1e6f}, quads_);
    Layout(testing::Utf8(b), huge, {1e6f, 1e6f}, quads_);
    // Without an overflow the checks below would prove nothing, so the test stops here.
    ASSERT_NE(atlas.generation(), generation) << "80 glyphs of 256 px must overfill the atlas";
    EXPECT_FALSE(log.Contains("needs more glyphs"));
    ASSERT_EQ(quads_.size(), b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        EXPECT_TRUE(testing::SameRect(quads_[i], atlas.GetGlyph(b[i], huge.fontSize, false), atlas)) << i;
}

}  // namespace
}  // namespace eng::text
