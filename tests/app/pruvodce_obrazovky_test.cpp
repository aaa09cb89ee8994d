// Offscreen screenshots of a first visit: the tutorial's headset page with its controller
// picture, and the custom track panel with a preview in the chosen slot and crosses in the
// empty ones.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_binary.h"
#include "tests/support/seen_once.h"

namespace {

using test::Picture;
using test::Window;

// Within a few steps of a colour, as the drawn picture has it.
auto Barva(int r, int g, int b) {
    return [=](const unsigned char* p) { return std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 24; };
}
int Vsude(const Picture& p, const std::function<bool(const unsigned char*)>& is) { return p.Count(0, 0, p.width, p.height, is); }

TEST(PruvodceObrazovky, TheTutorialPageShowsItsControllerPicture) {
    test::FirstVisit poprve;
    test::TempDir dir;
    test::RunScript(dir,
                    "1.0 screenshot " + dir.File("menu.png") + "\n1.5 click Arcade\n2.5 screenshot " +
                        dir.File("tutorial.png") + "\n",
                    250, Window::Offscreen);
    Picture menu(dir.File("menu.png")), tutorial(dir.File("tutorial.png"));
    ASSERT_FALSE(menu.empty() || tutorial.empty());
    // The two triggers of the hand controllers are orange; nothing on the menu is.
    const auto trigger = Barva(242, 153, 51);
    EXPECT_GT(Vsude(tutorial, trigger), 200);
    EXPECT_LT(Vsude(menu, trigger), Vsude(tutorial, trigger) / 4);
}

TEST(PruvodceObrazovky, TheCustomTrackPanelShowsPreviewsAndCrosses) {
    test::FirstVisit poprve;
    test::TempDir dir;
    test::RunScript(dir,
                    "1.5 click Custom track\n2.5 screenshot " + dir.File("prazdny.png") +
                        "\n3.0 click Slot 1 next\n3.5 click Slot 3 next\n3.8 click Slot 3 next\n4.5 screenshot " +
                        dir.File("vybrany.png") + "\n",
                    430, Window::Offscreen);
    Picture prazdny(dir.File("prazdny.png")), vybrany(dir.File("vybrany.png"));
    ASSERT_FALSE(prazdny.empty() || vybrany.empty());
    const auto krizek = Barva(230, 64, 51);
    const int sestKrizku = Vsude(prazdny, krizek);
    EXPECT_GT(sestKrizku, 600) << "a red cross in each empty slot";
    // Two slots chose a segment: four crosses are left, and the previews' lit cells show.
    EXPECT_NEAR(double(Vsude(vybrany, krizek)), sestKrizku * 4.0 / 6.0, sestKrizku * 0.12);
    const auto svetly = [](const unsigned char* p) { return p[2] > 180 && p[0] > 150 && p[1] > 150; };
    EXPECT_GT(Vsude(vybrany, svetly), Vsude(prazdny, svetly) + 300);
}

}  // namespace
