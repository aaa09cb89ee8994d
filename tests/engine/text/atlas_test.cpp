/*
 * Exercises FontAtlas with real installed fonts: which face serves a character, how glyphs are
 * drawn into the shared texture and cached, and what happens when space or fonts run out. Most
 * tests take the process-wide atlas through Atlas(), while those that need a tiny or failing one
 * build their own. Results are judged by glyph rectangles, by summed texels, and by the version,
 * generation and changed rows with which the atlas reports its writes. Messages are caught by a
 * LogCapture that must be alive during the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/text/font.h"
#include "engine/util/log.h"
#include "tests/engine/text/text_test_support.h"

namespace eng::text {
namespace {

using testing::Codepoints;

// The process-wide atlas, emptied, so that no glyph a test reads back is dropped to make room.
FontAtlas& Atlas() {
    // The check below is EXPECT_TRUE because gtest's fatal assertions need a function returning
    // void. A test therefore carries on after a failed Init, with that failure already recorded.
    FontAtlas& atlas = FontAtlas::Get();
    EXPECT_TRUE(atlas.Init(FontPaths::FromEnvironment()))
        << "fonts-dejavu-core and fonts-droid-fallback must be installed";
    return atlas;
}

// Adds up the texels inside the glyph's rectangle. Rows lie one after another, so in a 256 wide
// atlas the texel at x 3, y 2 has index 2 * 256 + 3 = 515. A blank glyph of width 0 sums to 0.
int Coverage(const FontAtlas& atlas, const Glyph& g) {
    int sum = 0;
    for (int y = g.y; y < g.y + g.h; ++y)
        for (int x = g.x; x < g.x + g.w; ++x) sum += atlas.pixels()[y * atlas.width() + x];
    return sum;
}

TEST(TextAtlas, EachCharacterComesFromTheFontThatHasIt) {
    struct Case {
        const char* text;
        bool bold;
        FontFace expected;
    };
    // Some texts appear in both weights: bold moves Latin and Cyrillic to another face, whereas
    // Chinese and Japanese stay with the one they have.
    const Case cases[] = {
        {"你好", false, FontFace::Cjk},
        {"こんにちは", false, FontFace::Cjk},
        {"カタカナ漢字", true, FontFace::Cjk},  // no bold CJK face: the fallback serves bold too
        {"Příliš žluťoučký kůň", false, FontFace::Regular},
        {"ľščťžýáíéúäôň", false, FontFace::Regular},
        {"Привет", false, FontFace::Regular},
        {"¿Qué pasó? ação", false, FontFace::Regular},
        {"Příliš žluťoučký kůň", true, FontFace::Bold},
        {"Привет", true, FontFace::Bold},
        {"\U0010FFFF", false, FontFace::Regular},  // in no font: the regular face's missing-glyph box
    };
    FontAtlas& atlas = Atlas();
    for (const Case& c : cases)
        for (char32_t cp : Codepoints(c.text)) {
            if (cp == ' ') continue;
            // The cast makes the code point print as a number, which hex then formats in the usual
            // U+ style.
            EXPECT_EQ(atlas.FontFor(cp, c.bold), c.expected) << c.text << " U+" << std::hex << std::uint32_t(cp);
        }
}

// A new glyph reports the rows it was written to, once; a cached one reports none.
TEST(TextAtlas, ANewGlyphReportsItsRowsOnce) {
    FontAtlas& atlas = Atlas();
    // Discards rows reported by earlier work, so the next call covers just the two glyphs drawn
    // here.
    atlas.TakeChangedRows();
    const Glyph a = atlas.GetGlyph(U'Q', 33, false);
    const Glyph b = atlas.GetGlyph(U'W', 33, false);
    // The range is half-open and spans both glyphs: one at y 10 with height 20 fills rows 10 to
    // 29, so end must be at least 30. Equal bounds mean nothing was written.
    const auto [first, end] = atlas.TakeChangedRows();
    EXPECT_LE(first, std::min(a.y, b.y));
    EXPECT_GE(end, std::max(a.y + a.h, b.y + b.h));
    EXPECT_LT(first, end);
    atlas.GetGlyph(U'Q', 33, false);
    const auto [again, againEnd] = atlas.TakeChangedRows();
    EXPECT_EQ(again, againEnd) << "a cached glyph writes no texels";
}

TEST(TextAtlas, GlyphsAreRasterisedWithCoverage) {
    FontAtlas& atlas = Atlas();
    for (char32_t cp : Codepoints("Aaž ПД你こ\uFFFD"))
        for (int size : {10, 14, 48})
            for (bool bold : {false, true}) {
                const Glyph g = atlas.GetGlyph(cp, size, bold);
                // std::dec undoes the hex used for the code point; without it a size of 48 would
                // print as 30.
                const auto where = ::testing::Message() << "U+" << std::hex << std::uint32_t(cp) << std::dec
                                                        << " at " << size << " px, bold " << bold;
                EXPECT_GT(g.advance, 0) << where;
                // A space has an advance but no picture, so the checks on size and coverage do not
                // apply to it.
                if (cp == ' ') {
                    EXPECT_EQ(g.w, 0) << where;
                    continue;
                }
                ASSERT_GT(g.w, 0) << where;
                ASSERT_GT(g.h, 0) << where;
                EXPECT_LE(g.x + g.w, atlas.width());
                EXPECT_LE(g.y + g.h, atlas.height());
                // Asks for a tenth of full coverage, enough to catch an empty or nearly empty
                // rectangle. A 10 by 12 glyph could sum to 30600 and must exceed 3060.
                EXPECT_GT(Coverage(atlas, g), 255 * g.w * g.h / 10) << where;
            }
}

TEST(TextAtlas, SizeAndWeightChangeTheGlyph) {
    FontAtlas& atlas = Atlas();
    const Glyph small = atlas.GetGlyph('H', 14, false);
    const Glyph large = atlas.GetGlyph('H', 28, false);
    const Glyph bold = atlas.GetGlyph('H', 14, true);
    // Heights are whole pixels, so doubling is allowed to miss by 2: a small height of 10 accepts
    // 18 to 22.
    EXPECT_NEAR(large.h, 2 * small.h, 2);
    // Bold strokes must add more than a quarter: if the regular glyph sums to 8000, the bold one
    // must pass 10000.
    EXPECT_GT(Coverage(atlas, bold), Coverage(atlas, small) * 5 / 4);
    EXPECT_GT(atlas.Metrics(28).ascent, atlas.Metrics(14).ascent);
    EXPECT_GT(atlas.Metrics(14).descent, 0);
    // Requests past the limit share the largest size instead of flooding the atlas.
    const Glyph huge = atlas.GetGlyph('H', 5000, false);
    const Glyph max = atlas.GetGlyph('H', FontAtlas::kMaxPixelSize, false);
    // The same position in the texture shows that both requests got one cached glyph and not two
    // equal drawings.
    EXPECT_EQ(huge.x, max.x);
    EXPECT_EQ(huge.y, max.y);
    // Sizes below 1 are raised to 1, so a negative request still yields a usable glyph.
    EXPECT_EQ(atlas.GetGlyph('H', -3, false).h, atlas.GetGlyph('H', 1, false).h);
}

TEST(TextAtlas, CachedGlyphsDoNotTouchTheTexture) {
    FontAtlas& atlas = Atlas();
    const Glyph first = atlas.GetGlyph(U'ř', 17, false);
    // Taken after the first drawing, so that a later difference can come only from the repeated
    // request.
    const std::uint64_t version = atlas.version();
    const Glyph again = atlas.GetGlyph(U'ř', 17, false);
    EXPECT_EQ(atlas.version(), version);
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    // Size is part of what identifies a cached glyph, so the same letter at 19 px has to be drawn
    // anew.
    atlas.GetGlyph(U'ř', 19, false);
    EXPECT_NE(atlas.version(), version) << "a new glyph must make the GPU copy upload again";
}

TEST(TextAtlas, FullAtlasIsClearedAndGlyphsRasterisedAgain) {
    // A small atlas of its own fills after a few glyphs and leaves the shared one alone.
    FontAtlas atlas(256);
    ASSERT_TRUE(atlas.Init(FontPaths::FromEnvironment()));
    const std::uint64_t generation = atlas.generation();
    const Glyph first = atlas.GetGlyph(U'你', 100, false);
    // Walks through consecutive characters until a request forces a clearing, which shows as a new
    // generation. Full 100 px squares would fit two across and two down, so this takes far fewer
    // than 10 requests.
    char32_t cp = U'一';
    while (atlas.generation() == generation) atlas.GetGlyph(cp++, 100, false);
    EXPECT_LT(cp - U'一', 10) << "a 256 px atlas holds only a few 100 px glyphs";
    // The first glyph was dropped with the rest: asking again rasterises it anew, with coverage.
    const std::uint64_t version = atlas.version();
    const Glyph redrawn = atlas.GetGlyph(U'你', 100, false);
    EXPECT_NE(atlas.version(), version);
    // Only the size is compared, since the glyph may land elsewhere in the cleared atlas.
    EXPECT_EQ(redrawn.w, first.w);
    EXPECT_GT(Coverage(atlas, redrawn), 0);
}

TEST(TextAtlas, GlyphTooLargeForTheAtlasIsBlank) {
    FontAtlas atlas(64);
    ASSERT_TRUE(atlas.Init(FontPaths::FromEnvironment()));
    LogCapture log;
    const Glyph g = atlas.GetGlyph(U'你', 200, false);
    EXPECT_EQ(g.w, 0);
    // The advance survives although nothing is drawn, so text after the blank glyph keeps its
    // spacing.
    EXPECT_GT(g.advance, 0);
    EXPECT_TRUE(log.Contains("larger than the atlas"));
}

class TextFontFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time from removing
        // each other's file.
        notAFont_ = std::filesystem::temp_directory_path() / ("litatko_not_a_font_" + std::to_string(::getpid()));
        std::ofstream(notAFont_) << "this is not a font";
    }
    void TearDown() override { std::filesystem::remove(notAFont_); }
    std::filesystem::path notAFont_;
};

TEST_F(TextFontFiles, MissingOrBrokenFontFailsInitWithTheReason) {
    const FontPaths good = FontPaths::FromEnvironment();
    struct Case {
        FontPaths paths;
        std::vector<std::string> mentions;
    };
    // Each case spoils one path and leaves the other two good, so the message has to name that
    // very file and the variable that overrides it. The last file exists but holds no font, so
    // there the reason is "cannot be read" and no package is expected.
    const std::vector<Case> cases = {
        {{"/nonexistent/Sans.ttf", good.bold, good.cjk}, {"/nonexistent/Sans.ttf", "fonts-dejavu-core", "LITATKO_FONT"}},
        {{good.regular, "/nonexistent/Bold.ttf", good.cjk},
         {"/nonexistent/Bold.ttf", "fonts-dejavu-core", "LITATKO_FONT_BOLD"}},
        {{good.regular, good.bold, "/nonexistent/Cjk.ttf"},
         {"/nonexistent/Cjk.ttf", "fonts-droid-fallback", "LITATKO_FONT_CJK"}},
        {{good.regular, good.bold, notAFont_.string()}, {notAFont_.string(), "cannot be read", "LITATKO_FONT_CJK"}},
    };
    for (const Case& c : cases) {
        FontAtlas atlas(64);
        LogCapture log;
        EXPECT_FALSE(atlas.Init(c.paths));
        EXPECT_FALSE(atlas.ready());
        // Fatal on purpose: the loop below prints lines()[0], which needs at least one line.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        for (const std::string& part : c.mentions) EXPECT_TRUE(log.Contains(part)) << log.lines()[0].text;
        // A failed atlas answers with blank glyphs rather than crashing.
        EXPECT_EQ(atlas.GetGlyph('A', 14, false).w, 0);
        EXPECT_EQ(atlas.Metrics(14).ascent, 0);
    }
}

TEST(TextFontPaths, EnvironmentOverridesTheDebianLocations) {
    const char* saved = std::getenv("LITATKO_FONT_CJK");
    // Copied before setenv, which may invalidate the pointer from getenv. The optional also keeps
    // an unset variable apart from an empty one.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("LITATKO_FONT_CJK", "/opt/fonts/Cjk.ttf", 1);
    const FontPaths given = FontPaths::FromEnvironment();
    ::setenv("LITATKO_FONT_CJK", "", 1);
    // An empty value counts as unset, so the default location is expected from it.
    const FontPaths empty = FontPaths::FromEnvironment();
    // Put back before the expectations, so later tests see the caller's own setting whatever
    // happens below.
    if (previous) ::setenv("LITATKO_FONT_CJK", previous->c_str(), 1); else ::unsetenv("LITATKO_FONT_CJK");

    EXPECT_EQ(given.cjk, "/opt/fonts/Cjk.ttf");
    EXPECT_EQ(empty.cjk, "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
    // The default can be checked only when the caller's environment does not name a font of its
    // own.
    if (!std::getenv("LITATKO_FONT")) {
        EXPECT_EQ(given.regular, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }
    if (!std::getenv("LITATKO_FONT_BOLD")) {
        EXPECT_EQ(given.bold, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    }
}

}  // namespace
}  // namespace eng::text
