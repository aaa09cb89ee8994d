// The promotion feeds' lines and the listing rule.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Selfpromo/SelfPromoFeed.h"

namespace {

using namespace hra::selfpromo;

TEST(SelfPromoFeed, LinesSplitOnNewlinesOnlyAndShortLinesAreSkipped) {
    // Two written lines give three entries, because what follows the last newline counts as a line
    // too, here an empty one. The first line has seven fields and parses as a game; the second has
    // two and does not.
    const auto radky = Radky("a;b;c;d;e;f;VR\r\nkratky;radek\n");
    ASSERT_EQ(radky.size(), 3u);
    const auto hra = CtiHru(radky[0]);
    ASSERT_TRUE(hra);
    EXPECT_EQ(hra->tagy, "VR\r") << "a carriage return stays in the last field";
    EXPECT_FALSE(CtiHru(radky[1]));
    EXPECT_FALSE(CtiHru(radky[2])) << "the empty last line";
    // Four fields are refused while the five of the next line parse, so a campaign line needs its
    // title in the fifth place.
    EXPECT_FALSE(CtiKampan("1;2;3;4"));
    const auto kampan = CtiKampan("7;banner;android;ios;Litatko\r");
    ASSERT_TRUE(kampan);
    EXPECT_FALSE(StejnyNadpis(kampan->nadpis, "Litatko")) << "\"Litatko\\r\" is not this game";
}

TEST(SelfPromoFeed, AGameIsListedByTitleDeviceTagsAndAWebLink) {
    // The rows vary the first, listed one. The title is compared without regard to case, so
    // "LITATKO" counts as "Litatko". An untagged game passes on the default device but not with
    // {false, true}, where the VR tag is needed, and that tag still matches with a carriage return
    // behind it.
    const struct {
        const char* radek;
        Zarizeni zarizeni;
        bool vypsat;
    } pripady[] = {
        {"i;Sky;d;https://example.org/s;;;", {}, true},
        {"i;LITATKO;d;https://example.org/s;;;", {}, false},
        {"i;Sky;d;;;;", {}, false},
        {"i;Sky;d;file:///etc/passwd;;;", {}, false},
        {"i;Sky;d;javascript:alert(1);;;", {}, false},
        {"i;Sky;d;https://example.org/s;;;TV", {true, false}, true},
        {"i;Sky;d;https://example.org/s;;;VR", {true, false}, false},
        {"i;Sky;d;https://example.org/s;;;VR\r", {false, true}, true},
        {"i;Sky;d;https://example.org/s;;;", {false, true}, false},
    };
    for (const auto& p : pripady) {
        const auto hra = CtiHru(p.radek);
        ASSERT_TRUE(hra) << p.radek;
        EXPECT_EQ(Vypsat(*hra, "Litatko", p.zarizeni), p.vypsat) << p.radek;
    }
}

}  // namespace
