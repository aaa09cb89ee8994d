// The game-service button hides itself, the show routines wait for sign-in, and the second
// vendor's holder answers its development tests from empty lists.
#include <gtest/gtest.h>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyTlacitko.h"
#include "_Skripty/VR/Pimax/PimaxManager.h"
#include "engine/platform/device.h"
#include "engine/platform/social.h"
#include "tests/_Skripty/Externi/Herni Sluzby/sluzby_fixture.h"

namespace sluzbytest {
namespace {

using hra::HerniSluzbyTlacitko;

class Tlacitko : public Sluzby {};

// Three modes times three kinds give nine cases, each with a new button, since the one before it
// is left hidden.
TEST_F(Tlacitko, HidesItselfForEveryKindInAndOutOfVR) {
    for (VR vr : {VR::Vypnuto, VR::OculusQuest, VR::GoogleVRTlacitkove}) {
        hra::VR_System::_vr = vr;
        for (auto kind : {HerniSluzbyTlacitko::Tabulka::SkoreKonkretni, HerniSluzbyTlacitko::Tabulka::SkoreSeznam,
                          HerniSluzbyTlacitko::Tabulka::Achievementy}) {
            eng::GameObject* o = eng::GameObject::Create("Button");
            o->AddComponent<HerniSluzbyTlacitko>()->tabulka = kind;
            // The check comes after one frame, so the button has to hide itself within that frame.
            tw.Step();
            EXPECT_FALSE(o->activeSelf()) << int(vr) << " " << int(kind);
        }
    }
}

// Runs one button through two waits: the first ends in a sign-in, the second in a timeout. The
// forced load then stays pending until the application regains focus.
TEST_F(Tlacitko, APressShowsTheListOnceSignedInAndTheFocusClearsAForcedLoad) {
    SkoreManager* sm = Managery({Deska("B", "k")}, {}, false);
    (void)sm;
    auto* b = eng::GameObject::Create("Button")->AddComponent<HerniSluzbyTlacitko>();
    b->tabulka = HerniSluzbyTlacitko::Tabulka::SkoreSeznam;
    b->seznamHracu.vynutNacteni = true;
    b->Proved();
    EXPECT_EQ(eng::Prefs::GetInt("prvniManualniPrihlaseni"), 1);
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Zobrazuji vsechna skore"));
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Nebylo prihlaseno, prihlasuji"));
    EXPECT_TRUE(b->NacitamVynucenim());
    // The press came while signed out, so the routine is still waiting here; the sign-in below is
    // set by hand, and the list must open within 0.6 s of it.
    tw.StepSeconds(1.2);
    HerniSluzbyManager::prihlasen = true;
    tw.StepSeconds(0.6);
    ASSERT_FALSE(eng::Social::calls().empty());
    EXPECT_EQ(eng::Social::calls().back().what, "ShowLeaderboardUI");

    HerniSluzbyManager::prihlasen = false;
    b->tabulka = HerniSluzbyTlacitko::Tabulka::SkoreKonkretni;
    b->Proved();
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Zobrazuji: B"));
    // Brackets the time limit: after 19.4 s the routine still waits, and after 20.1 s it has given
    // up.
    tw.StepSeconds(19.4);
    EXPECT_FALSE(tw.log().Contains("SkoreManager: Nemohl jsem se dlouho prihlasit, prerusuji ..."));
    tw.StepSeconds(0.7);
    EXPECT_TRUE(tw.log().Contains("SkoreManager: Nemohl jsem se dlouho prihlasit, prerusuji ..."));

    // The button has hidden itself during the frames above, so it is switched on again before the
    // focus change it must hear.
    b->gameObject().SetActive(true);
    eng::Application::SetFocused(false);
    eng::Application::SetFocused(true);
    EXPECT_TRUE(tw.log().Contains("HST: Vynucuji nacitani seznamy hracu"));
    EXPECT_FALSE(b->NacitamVynucenim());
}

TEST(PimaxManager, TheDevelopmentTestsAnswerFromTheirListsAndADebugTypeSwitchesItOff) {
    test::TestWorld tw;
    eng::DeviceInfo d;
    // The id carries two extra characters at each end, while the list entry below holds just the
    // 32 in the middle, so a comparison of whole strings would miss it.
    d.uniqueIdentifier = "xx0123456789abcdef0123456789abcdefyy";
    eng::SystemInfo::Override(d);
    EXPECT_FALSE(hra::PimaxManager::DebugMujOculus()) << "the lists ship empty";
    EXPECT_FALSE(hra::PimaxManager::DebugMujPimaxCrystal());
    hra::PimaxManager::vyvojarOculus = {"0123456789abcdef0123456789abcdef"};
    EXPECT_TRUE(hra::PimaxManager::DebugMujOculus());
    // The list is static and the device override is global, so both are put back before the second
    // half and later tests.
    hra::PimaxManager::vyvojarOculus.clear();
    eng::SystemInfo::Override(std::nullopt);

    eng::GameObject* o = eng::GameObject::Create("PimaxManager");
    // Added to an inactive object, so the debug type is in place before the component wakes.
    o->SetActive(false);
    auto* p = o->AddComponent<hra::PimaxManager>();
    p->debug.typ = hra::PimaxManager::Typ::VR;
    o->SetActive(true);
    // Switched off by its debug type, the manager still registers itself as the instance.
    EXPECT_FALSE(p->aktivni);
    EXPECT_EQ(hra::PimaxManager::instance, p);
}

}  // namespace
}  // namespace sluzbytest
