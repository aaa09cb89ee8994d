// The real game drawn under SDL's offscreen driver, a fixed step per frame: the menu coming in
// and at rest with its decoration, the mission menu and the hangar at take-off, and the corridor
// at the lowest and the highest graphics step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "engine/store/prefs.h"
#include "tests/support/game_binary.h"

namespace {

using test::Picture;
using test::Window;

// Light enough for a white control under the camera's warm filter and vignette, which a
// world-space canvas passes through.
bool Bila(const unsigned char* c) { return c[0] > 170 && c[1] > 170 && c[2] > 170; }
bool Zluta(const unsigned char* c) { return c[0] > 200 && c[1] > 170 && c[2] < 120; }
// The menu's faint blue squares over the dark backdrop.
bool Ctverec(const unsigned char* c) { return c[2] > c[0] + 45 && c[2] < 160; }

int Rozdil(const unsigned char* a, const unsigned char* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

struct Box {
    int x0, y0, x1, y1;
    int Area() const { return (x1 - x0) * (y1 - y0); }
};

// The menu panel's three mode buttons, "Arcade", "Missions" and "Events", at rest.
constexpr Box kTlacitka[] = {{460, 205, 820, 275}, {460, 300, 820, 370}, {460, 395, 820, 465}};
constexpr Box kPodpis{430, 131, 850, 139};

int Pocet(const Picture& p, Box b, bool (*is)(const unsigned char*)) { return p.Count(b.x0, b.y0, b.x1, b.y1, is); }

// Square pixels beside the buttons' column, by 10-pixel cell.
std::set<int> CtverceVBunkach(const Picture& p) {
    std::set<int> bunky;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if ((x < 450 || x > 830) && Ctverec(p.At(x, y))) bunky.insert((y / 10) * 1000 + x / 10);
    return bunky;
}

TEST(RunnerObrazovky, TheMenuComesInAndRestsWithItsDecorationWhichVariesWithTheSeed) {
    test::TempDir dir;
    test::RunScript(dir,
                    "0.3 screenshot " + dir.File("prichazi.png") + "\n2.5 screenshot " + dir.File("klid.png") +
                        "\n3.0 screenshot " + dir.File("klid2.png") + "\n",
                    280, Window::Offscreen);
    Picture prichazi(dir.File("prichazi.png")), klid(dir.File("klid.png")), klid2(dir.File("klid2.png"));
    ASSERT_FALSE(prichazi.empty() || klid.empty() || klid2.empty());
    for (const Box& b : kTlacitka) {
        SCOPED_TRACE(b.y0);
        EXPECT_LT(Pocet(prichazi, b, Bila), b.Area() / 3) << "still coming in at 0.3 s";
        EXPECT_GT(Pocet(klid, b, Bila), b.Area() * 9 / 10) << "in its place at 2.5 s";
        EXPECT_EQ(Pocet(klid2, b, Bila), Pocet(klid, b, Bila)) << "and it stays there";
    }
    EXPECT_GT(Pocet(klid, kPodpis, Zluta), kPodpis.Area() * 8 / 10) << "the title's bar, released";
    EXPECT_LT(Pocet(prichazi, kPodpis, Zluta), kPodpis.Area() / 10) << "the bar waits for its stage";

    std::set<int> ctverce = CtverceVBunkach(klid);
    EXPECT_GT(ctverce.size(), 30u) << "three faint squares beside the buttons";

    test::TempDir jiny;
    test::RunScript(jiny, "2.5 screenshot " + jiny.File("klid.png") + "\n", 240, Window::Offscreen, "--seed 2");
    Picture druhy(jiny.File("klid.png"));
    ASSERT_FALSE(druhy.empty());
    std::set<int> jinde = CtverceVBunkach(druhy);
    EXPECT_GT(jinde.size(), 30u);
    int spolecne = 0;
    for (int b : jinde) spolecne += ctverce.count(b) > 0;
    EXPECT_LT(spolecne, int(std::min(ctverce.size(), jinde.size())) / 2) << "another seed, other places";
}

// Mission 1 completed headless first; then the mission menu shows it completed, mission 2
// unlocked and the rest locked, and mission 2's hangar opens its doors as the machine leaves.
TEST(RunnerObrazovky, TheMissionMenuShowsEachButtonStateAndTheHangarOpensAtTakeOff) {
    test::TempDir dir;
    nlohmann::json hotovo = test::RunScript(dir, "1.0 click Missions\n2.0 click Mission 1\n", 800);
    ASSERT_EQ(hotovo["levelSplnenStav"], true) << hotovo.dump();
    test::RunScript(dir,
                    "1.0 click Missions\n2.5 screenshot " + dir.File("mise.png") +
                        "\n3.0 click Mission 2\n4.95 screenshot " + dir.File("zavreno.png") + "\n5.15 screenshot " +
                        dir.File("otevreno.png") + "\n",
                    470, Window::Offscreen);
    Picture mise(dir.File("mise.png"));
    ASSERT_FALSE(mise.empty());
    const unsigned char* pozadi = mise.At(640, 120);
    auto zelena = [](const unsigned char* c) { return c[1] > c[0] + 60 && c[1] > c[2] + 30; };
    EXPECT_GT(mise.Count(350, 145, 390, 172, zelena), 30) << "mission 1's completed mark";
    EXPECT_GT(mise.Count(260, 190, 330, 212, Zluta), 40) << "and its three stars";
    EXPECT_GT(Rozdil(mise.At(440, 150), pozadi), 100) << "mission 2's face, unlocked";
    EXPECT_LT(mise.Count(505, 160, 545, 200, Bila), 20) << "without a lock";
    for (int x0 : {655, 885}) {
        SCOPED_TRACE(x0);
        EXPECT_LT(Rozdil(mise.At(x0 + 15, 150), pozadi), 25) << "a locked face, faded out";
        EXPECT_GT(mise.Count(x0 + 80, 160, x0 + 120, 200, Bila), 150) << "its lock";
    }

    Picture zavreno(dir.File("zavreno.png")), otevreno(dir.File("otevreno.png"));
    ASSERT_FALSE(zavreno.empty() || otevreno.empty());
    auto oranzova = [](const unsigned char* c) { return c[0] > 140 && c[1] > 100 && c[1] < 160 && c[2] < 80; };
    auto nebe = [](const unsigned char* c) { return std::min({c[0], c[1], c[2]}) > 170 && c[2] >= c[0]; };
    for (const Picture* p : {&zavreno, &otevreno})
        EXPECT_GT(p->Count(600, 135, 690, 185, Bila), 100) << "the hangar's \"#2\"";
    EXPECT_GT(zavreno.Count(630, 290, 650, 370, oranzova), 20 * 80 * 8 / 10) << "the doors shut before take-off";
    // The camera rides rigidly behind the machine taking off, so the doors stand lower and wider.
    EXPECT_GT(otevreno.Count(630, 445, 650, 525, nebe), 20 * 80 / 2) << "the sky between the opening doors";
    EXPECT_GT(otevreno.Count(560, 400, 600, 530, oranzova), 40 * 130 * 6 / 10) << "the left door";
    EXPECT_GT(otevreno.Count(680, 400, 720, 530, oranzova), 40 * 130 * 6 / 10) << "the right door";
}

struct Let {
    nlohmann::json state;
    Picture obraz;
};

// An arcade run of the Explorer at a stored graphics step, past the first-start choices, the
// safe-quality start count and the anti-aliasing default, drawn 1.4 s after Play.
Let LetNaStupni(const test::TempDir& dir, int stupen) {
    {
        auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
        const std::pair<const char*, int> ulozene[] = {{"grafika", stupen},
                                                       {"prvniSpusteni_grafika", 1},
                                                       {"bezpecnaKvalita_prosla", 1},
                                                       {"grafika_manualniAA_defaultNastaveno", 1},
                                                       {"grafika_manualniAA", 0}};
        for (auto [klic, hodnota] : ulozene) store->SetInt(klic, hodnota);
    }
    nlohmann::json state = test::RunScript(
        dir, "1.5 click Arcade\n3.0 click Play\n4.4 screenshot " + dir.File("let.png") + "\n", 410, Window::Offscreen);
    return {state, Picture(dir.File("let.png"))};
}

// Saturated blue block pixels about the corridor's far end: the fog and the lit material wash
// them out at the top step.
int SyteBloky(const Picture& p) {
    return p.Count(500, 180, 780, 330, [](const unsigned char* c) { return c[2] - c[0] > 80; });
}

TEST(RunnerObrazovky, TheCorridorAtStepsZeroAndFiveDiffersAsTheirRecordsSay) {
    test::TempDir nizky, vysoky;
    Let nula = LetNaStupni(nizky, 0), pet = LetNaStupni(vysoky, 5);
    ASSERT_FALSE(nula.obraz.empty() || pet.obraz.empty());
    EXPECT_EQ(nula.state["quality"]["step"], 0) << nula.state["quality"].dump();
    EXPECT_EQ(nula.state["quality"]["fog"], false);
    EXPECT_EQ(pet.state["quality"]["step"], 5) << pet.state["quality"].dump();
    EXPECT_EQ(pet.state["quality"]["level"], 5);
    EXPECT_EQ(pet.state["quality"]["fog"], true);
    EXPECT_EQ(pet.state["panel"], "Ingame");

    // The far end straight ahead shows the sky; at step 5 through the warm filter (1, 0.96, 0.9).
    const unsigned char* a = nula.obraz.At(640, 250);
    const unsigned char* b = pet.obraz.At(640, 250);
    ASSERT_GT(std::min({a[0], a[1], a[2]}), 150) << "the far end at step 0";
    EXPECT_NEAR(b[0], a[0], 4);
    EXPECT_NEAR(b[1], a[1] * 0.96, 4);
    EXPECT_NEAR(b[2], a[2] * 0.9, 4);

    EXPECT_GT(SyteBloky(nula.obraz), 5000) << "without fog the distant blocks keep their colours";
    EXPECT_LT(SyteBloky(pet.obraz), 1000) << "in the fog they fade";
}

}  // namespace
