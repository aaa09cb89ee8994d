// Leaderboard views: what they ask the platform for and how they fill their texts and images.
#include <gtest/gtest.h>

#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/ui/default_controls.h"
#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"
#include "tests/support/loopback_server.h"

namespace sluzbytest {
namespace {

using hra::SkoreManagerTabulka;

// Builds views that load and fill only when a test asks, so each test decides when the platform is
// called.
class Pohled : public Sluzby {
protected:
    // A view of table 0 with a names text, a scores text and `ikon` images under one parent.
    SkoreManagerTabulka* View(int ikon = 10) {
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        eng::GameObject* o = eng::GameObject::Create("View", &canvas->transform());
        // Kept inactive until all its settings are in place, so the view does not wake with half
        // of them.
        o->SetActive(false);
        auto* v = o->AddComponent<SkoreManagerTabulka>();
        v->nacteni.skorePoslanoCekej = false;
        v->vyplneni.automaticky = false;
        // Images whose avatar has not loaded show the manager's placeholder, which the tests
        // compare against.
        v->vyplneni.avatar.nenacteny = SkoreManagerTabulka::Nenacteny::Nacitaci;
        v->vyplneni.jmeno.text = eng::DefaultControls::CreateText(&o->transform(), "", "Jmena");
        v->vyplneni.skore.text = eng::DefaultControls::CreateText(&o->transform(), "", "Skore");
        eng::GameObject* rodic = eng::GameObject::Create("Avatary", &o->transform());
        for (int i = 0; i < ikon; ++i) eng::GameObject::Create("A", &rodic->transform())->AddComponent<eng::RawImage>();
        // Just the parent is given; the view gathers the images under it into `ikonka`, which the
        // tests read.
        v->vyplneni.avatar.rodic = &rodic->transform();
        o->SetActive(true);
        return v;
    }
    static std::string Jmena(SkoreManagerTabulka* v) { return v->vyplneni.jmeno.text->text(); }
    static std::string Skore(SkoreManagerTabulka* v) { return v->vyplneni.skore.text->text(); }
    // Counts the images that show a real avatar: active, with a texture, and that texture not the
    // placeholder. Each true adds one to the sum.
    static int Ukazane(SkoreManagerTabulka* v, const eng::TexturePtr& nacitaci) {
        int n = 0;
        for (auto& i : v->vyplneni.avatar.ikonka) n += i->gameObject().activeSelf() && i->texture2D() && i->texture2D() != nacitaci;
        return n;
    }
};

TEST_F(Pohled, ThreeRowsFillTheTextsAndTheirAvatarsWithRanksAndCutNames) {
    test::LoopbackServer server([](httplib::Server& s) {
        s.Get("/a.png", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(test::PngBytes(10, 10, {1, 1, 0, 1}) + std::string(200, '\0'), "image/png");
        });
    });
    auto& p = Platforma();
    // The three names cover the three treatments: 20 letters are cut to the first 14, "pilot"
    // becomes upper case, and in "Čáp" only the ASCII p changes.
    p.leaderboards().Write("B", {"ABCDEFGHIJKLMNOPQRST", server.Url("/a.png"), ""}, 300);
    p.leaderboards().Write("B", {"pilot", server.Url("/a.png"), ""}, 200);
    p.leaderboards().Write("B", {"Čáp", server.Url("/a.png"), ""}, 100);
    Managery({Deska("B", "k")});
    auto nacitaci = std::make_shared<eng::Texture2D>(2, 2);
    HerniSluzbyManager::instance->avatarNacitaci = nacitaci;
    SkoreManagerTabulka* v = View();
    v->ProvedNacteniVyplneniTabulky();
    // The avatars arrive over HTTP after a number of frames that is not fixed, so the test steps
    // until all three show instead of counting frames.
    ASSERT_TRUE(test::StepUntil(tw, [&] { return Ukazane(v, nacitaci) == 3; }));
    // The last row keeps its line break here; the next test, which sets `vyplneni.pocetHracu` to
    // its three rows, sees it dropped.
    EXPECT_EQ(Jmena(v), "1. ABCDEFGHIJKLMN\n2. PILOT\n3. ČáP\n");
    EXPECT_EQ(Skore(v), "300\n200\n100\n");
    int zastupce = 0;
    for (auto& i : v->vyplneni.avatar.ikonka) zastupce += i->texture2D() == nacitaci;
    // Ten images less three rows leave seven.
    EXPECT_EQ(zastupce, 7) << "the images without a row keep the placeholder";
}

TEST_F(Pohled, TheViewAsksForItsRowsWithItsFilterAndStart) {
    auto& p = Platforma();
    // Scores run from 100 for P0 to 114 for P14, and PILOT ties with P1 at 101. Thirteen players
    // stand above the tie, so the end of the table reads P1, PILOT, P0.
    for (int i = 0; i < 15; ++i) p.leaderboards().Write("B", {"P" + std::to_string(i), "", ""}, 100 + i);
    p.leaderboards().Write("B", {"PILOT", "", ""}, 101);
    Managery({Deska("B", "k")});
    SkoreManagerTabulka* v = View(0);
    v->nacteni.pocetHracu = 3;
    v->nacteni.oculus.startAt = SkoreManagerTabulka::Tabulka::CenteredOrTop;
    v->vyplneni.pocetHracu = 3;
    v->ProvedNacteniVyplneniTabulky();
    tw.Step(5);
    // Three rows centred on PILOT are P1 with 101, PILOT with 101 and P0 with 100. A view that
    // started at the top would show 114, 113 and 112.
    EXPECT_EQ(Skore(v), "101\n101\n100") << "centred on the player; no break after the last of three";
    v->nacteni.oculus.filterType = SkoreManagerTabulka::TypHracuOculus::Friends;
    v->ProvedNacteniVyplneniTabulky();
    tw.Step(5);
    // The rank is counted within the filtered rows: PILOT is 1 here, though 15th among all
    // sixteen. One row out of three also keeps its line break.
    EXPECT_EQ(Jmena(v), "1. PILOT\n") << "friends are the player's own row";
}

// Covers two reasons for a table that never fills: on the headset the request is made and stays
// open, while with VR off it is not made at all. The player sees the same text in both.
TEST_F(Pohled, WhileNobodyIsSignedInTheViewSaysLoadingAndOffTheHeadsetNothingIsAsked) {
    eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
    Platforma(kNikdo);
    SkoreManager* sm = Managery({Deska("B", "k")});
    auto nacitaci = std::make_shared<eng::Texture2D>(2, 2);
    HerniSluzbyManager::instance->avatarNacitaci = nacitaci;
    SkoreManagerTabulka* v = View(4);
    v->ProvedNacteniVyplneniTabulky();
    tw.StepSeconds(3);
    EXPECT_EQ(Jmena(v), "LOADING");
    for (auto& i : v->vyplneni.avatar.ikonka) EXPECT_EQ(i->texture2D(), nacitaci);
    // Still marked as loading after three seconds, which shows that the request was started and
    // has not been answered.
    EXPECT_TRUE(sm->nejlepsiSkore[0].NacitamTabulku());

    hra::VR_System::_vr = VR::Vypnuto;
    // Cleared by hand, because the first view left it set and the last check could not otherwise
    // tell whether the second view asked.
    sm->nejlepsiSkore[0].SetNacitamTabulku(false);
    SkoreManagerTabulka* telefon = View(4);
    telefon->ProvedNacteniVyplneniTabulky();
    tw.StepSeconds(3);
    EXPECT_EQ(Jmena(telefon), "LOADING");
    EXPECT_FALSE(sm->nejlepsiSkore[0].NacitamTabulku()) << "nothing requested off the headset";
}

// A view that waits must not ask for rows before the player's own score is in, or it could show a
// table without it.
TEST_F(Pohled, AViewWaitingForItsSendWaitsUntilTheTableIsSent) {
    Platforma();
    SkoreManager* sm = Managery({Deska("B", "k")});
    SkoreManagerTabulka* v = View(0);
    v->nacteni.skorePoslanoCekej = true;
    v->ProvedNacteniTabulky();
    tw.StepSeconds(2);
    EXPECT_TRUE(tw.log().Contains("SM Tabulka: Cekam na poslani skore [B]"));
    // The wait happens before the request, so the table is not even marked as loading.
    EXPECT_FALSE(sm->nejlepsiSkore[0].NacitamTabulku());
    // Stands for a finished send; within three frames the view must notice it, ask for the rows
    // and get them.
    sm->nejlepsiSkore[0].SetSkorePoslano(true);
    tw.Step(3);
    EXPECT_TRUE(tw.log().Contains("SM Tabulka: Skore poslano, pokracuji [B]"));
    EXPECT_TRUE(sm->nejlepsiSkore[0].SeznamHracuNacten());
}

TEST(JmenoRadku, CutsByCharactersAndUpperCasesAsciiLetters) {
    EXPECT_EQ(hra::ZkratJmeno("ABCDEFGHIJKLMNOPQRST", 14), "ABCDEFGHIJKLMN");
    // In UTF-8 each of these letters takes two bytes, so a cut at two bytes would leave just the
    // first one.
    EXPECT_EQ(hra::ZkratJmeno("ČŘŽ", 2), "ČŘ");
    EXPECT_EQ(hra::ZkratJmeno("abc", 14), "abc");
    // A limit of zero gives an empty name, not an uncut one.
    EXPECT_EQ(hra::ZkratJmeno("abc", 0), "");
    // Letters outside ASCII pass through unchanged, so a mixed word can come out in mixed case.
    EXPECT_EQ(hra::VelkaPismena("pilot čáp"), "PILOT čáP");
}

}  // namespace
}  // namespace sluzbytest
