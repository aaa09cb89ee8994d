// The menu scene adapting to its device: the rules in the forced headset mode and on a phone
// with the key scheme, the mission list following the pad's selection, the VR places of the
// run's score, the headset store's port, the hidden button, the garage's subtitle and the
// countdown of "Resume".
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Port/PortManager.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/menu/vr_nastaveni.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using namespace scenes::panel;
using hra::KonfigurujJoystickyNastaveni;

class Prizpusobeni : public test::HraWorld {
protected:
    // Reads the element's own switch, so the answer does not depend on whether its panel is open.
    // An element that is not found counts as inactive.
    bool Aktivni(const char* panel, const char* jmeno) {
        eng::Transform* t = Prvek(panel, jmeno);
        return t && t->gameObject().activeSelf();
    }
    // The menu again on a phone, the keys' scheme chosen.
    void NaTelefonu() {
        // The mode is static and set before the load, so the new scene wakes up with it. The
        // scheme is chosen afterwards, on the instance present in the loaded scene.
        hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;
        tw.Load("Menu");
        tw.StepSeconds(0.5);
        KonfigurujJoystickyNastaveni::instance->Ovladani(KonfigurujJoystickyNastaveni::TypOvladani::Tlacitkove);
    }
    // Needs a gamepad added beforehand, as the current one is used unchecked. The step between
    // down and up lets one frame see the button held, and the release makes two calls in a row
    // count as two presses.
    void Pad(eng::GamepadButton b) {
        eng::Gamepad* pad = eng::InputSystem::Install().currentGamepad();
        pad->Set(b, true);
        tw.Step();
        pad->Set(b, false);
        tw.StepSeconds(0.2);
    }
    static eng::ScrollRect& Seznam() { return *Prvek<eng::ScrollRect>(kMise, "Seznam"); }
    // Null when nothing is selected, so a test asserts it before asking for the name.
    static eng::GameObject* Vybrany() { return eng::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_F(Prizpusobeni, InTheHeadsetVrSettingsShowsTheStorePortsBadgeAndTheRunsCornersMoveIn) {
    Spust();
    EXPECT_TRUE(Aktivni(kMenu, scenes::kVRNastaveni));
    EXPECT_FALSE(Aktivni(kGaraz, "Key hint")) << "no keys in the headset";
    std::vector<std::string> porty;
    for (hra::PortManager* p : eng::FindObjectsOfType<hra::PortManager>())
        if (p->Provedeno()) porty.push_back(p->gameObject().name());
    // Comparing the whole list shows both that this port ran and that no other one did.
    EXPECT_EQ(porty, std::vector<std::string>{"oculus"});
    auto* odznak = Prvek<eng::RawImage>(kMenu, "Badge");
    ASSERT_NE(odznak, nullptr);
    EXPECT_TRUE(odznak->gameObject().activeSelf());
    ASSERT_NE(odznak->texture2D(), nullptr) << "the store's badge from Init";
    EXPECT_EQ(odznak->texture2D()->width(), 48);

    Stiskni(kMenu, "Arcade");
    Stiskni(kGaraz, "Play");
    tw.StepSeconds(1.5);
    ASSERT_EQ(Panel(), kIngame);
    // The phone test below reads the same element at 280, so the pair of tests shows that the
    // place depends on the mode.
    EXPECT_EQ(Prvek<eng::RectTransform>(kIngame, "Skore")->anchoredPosition(), eng::Vector2(0, 120)) << "from 280";
    EXPECT_EQ(Prvek<eng::RectTransform>(kIngame, "Pause")->anchoredPosition(), eng::Vector2(-270, -140));
}

TEST_F(Prizpusobeni, OnAPhoneWithKeysTheHintShowsVrSettingsHidesAndTheListFollowsThePad) {
    Spust();
    NaTelefonu();
    EXPECT_FALSE(Aktivni(kMenu, scenes::kVRNastaveni));
    tw.Step();
    EXPECT_EQ(Prvek<eng::RectTransform>(kIngame, "Skore")->anchoredPosition(), eng::Vector2(0, 280)) << "the flat place";
    // Pad works on the current gamepad, so one has to exist before the first press on the list.
    eng::InputSystem::Install().AddGamepad("pad");
    Stiskni(kMenu, "Arcade");
    tw.StepSeconds(0.5);
    EXPECT_TRUE(Aktivni(kGaraz, "Key hint"));
    Stiskni(kGaraz, "Back");
    Stiskni(kMenu, "Missions");
    tw.StepSeconds(0.5);
    ASSERT_EQ(Panel(), kMise);
    // A normalized position of 1 is the top of the list and 0 its bottom.
    EXPECT_NEAR(Seznam().verticalNormalizedPosition(), 1, 1e-4f);
    // Selected by hand so that the moves start from a known row. Two steps down lead from 1 to 9,
    // which is four missions to a row: 1, 5, 9.
    eng::EventSystem::current()->SetSelectedGameObject(&Prvek(kMise, "Mission 1")->gameObject());
    Pad(eng::GamepadButton::DpadDown);
    Pad(eng::GamepadButton::DpadDown);
    ASSERT_NE(Vybrany(), nullptr);
    EXPECT_EQ(Vybrany()->name(), "Mission 9");
    tw.StepSeconds(1);
    EXPECT_NEAR(Seznam().verticalNormalizedPosition(), 0, 1e-3f) << "scrolled to the selected row";
    EXPECT_TRUE(Aktivni(kMise, "Hint"));
    // The hint's visibility is read from its alpha: 1 with the list at its bottom, 0 after moving
    // one row up.
    EXPECT_NEAR(Prvek<eng::Text>(kMise, "Hint")->GetAlpha(), 1, 1e-3f);
    Pad(eng::GamepadButton::DpadUp);
    tw.StepSeconds(1);
    // 1 - 4/11 is about 0.636, so the list has moved up from 0 without returning to the top.
    EXPECT_NEAR(Seznam().verticalNormalizedPosition(), 1 - 4.f / 11, 1e-3f) << "the second row's place";
    EXPECT_NEAR(Prvek<eng::Text>(kMise, "Hint")->GetAlpha(), 0, 1e-3f);
}

TEST_F(Prizpusobeni, AGamepadInUseShowsTheKeyHintAlsoWithTouch) {
    Spust();
    NaTelefonu();
    KonfigurujJoystickyNastaveni::instance->Ovladani(KonfigurujJoystickyNastaveni::TypOvladani::Dotykove);
    Stiskni(kMenu, "Arcade");
    EXPECT_FALSE(Aktivni(kGaraz, "Key hint"));
    Stiskni(kGaraz, "Back");
    // The scheme stays on touch and only the gamepad flag changes. The garage is left and opened
    // again, so the hint is judged as the panel shows.
    KonfigurujJoystickyNastaveni::instance->PouzivamGamepad(true);
    Stiskni(kMenu, "Arcade");
    EXPECT_TRUE(Aktivni(kGaraz, "Key hint"));
}

TEST_F(Prizpusobeni, TheMissionsLineShowsFromTheThirdLoadOfTheMenu) {
    Spust();
    EXPECT_FALSE(Aktivni(kMenu, "Try the missions"));
    tw.Load("Menu");
    EXPECT_FALSE(Aktivni(kMenu, "Try the missions"));
    // Spust made the first load and the line above the second, so i is the number of the load. The
    // stored counter must agree with it, 3 and then 4, and the line stays visible after the third.
    for (int i = 3; i <= 4; ++i) {
        tw.Load("Menu");
        EXPECT_TRUE(Aktivni(kMenu, "Try the missions")) << i;
        EXPECT_EQ(eng::Prefs::GetInt("Tip Mise_Try the missions"), i);
    }
}

TEST_F(Prizpusobeni, TheGarageSubtitleIsTheCurrentMachinesName) {
    Spust();
    Stiskni(kMenu, "Arcade");
    tw.StepSeconds(1);
    auto* podtitulek = Prvek<eng::Text>(kGaraz, "Podtitulek");
    ASSERT_NE(hra::Engine::soucasneLitatko.get(), nullptr);
    EXPECT_EQ(podtitulek->text(), hra::Engine::soucasneLitatko->gameObject().name());
    Stiskni(kGaraz, "Right");
    tw.StepSeconds(2);
    EXPECT_EQ(podtitulek->text(), hra::Engine::soucasneLitatko->gameObject().name());
    // The comparison above would also hold if the machine had not changed, so this one proves that
    // the press moved on from the first.
    EXPECT_NE(podtitulek->text(), "Explorer") << "the next machine";
}

TEST_F(Prizpusobeni, TenPressesOfTheLogoShowTheSecretDialog) {
    Spust();
    tw.StepSeconds(1.5);
    // Nine presses must open nothing and the tenth exactly one dialog, which pins the threshold
    // from both sides.
    for (int i = 0; i < 9; ++i) Stiskni(kMenu, "Logo");
    EXPECT_TRUE(eng::FindObjectsOfType<hra::DialogOkno>().empty());
    Stiskni(kMenu, "Logo");
    EXPECT_EQ(eng::FindObjectsOfType<hra::DialogOkno>().size(), 1u);
}

TEST_F(Prizpusobeni, AResultPanelSelectsPlayAgainHalfASecondAfterItShows) {
    Spust();
    Stiskni(kMenu, "Arcade");
    Stiskni(kGaraz, "Play");
    tw.StepSeconds(1.5);
    // Ends the run by a direct call, so the test needs no crash and the result panel comes at a
    // known moment.
    hra::Engine::instance->KonecHryNasilne();
    tw.Step();
    ASSERT_EQ(Panel(), kKonecHry);
    eng::GameObject* playAgain = &Prvek(kKonecHry, "Play again")->gameObject();
    // 0.4 s is still before the half second and 0.6 s is past it. The first check also shows that
    // the button was not selected from the start.
    tw.StepSeconds(0.4);
    EXPECT_NE(Vybrany(), playAgain);
    tw.StepSeconds(0.2);
    EXPECT_EQ(Vybrany(), playAgain);
}

TEST_F(Prizpusobeni, ResumeCountsDownOnThePausedPanelAndALeftCountdownLeavesNoNumber) {
    Spust();
    Stiskni(kMenu, "Arcade");
    Stiskni(kGaraz, "Play");
    tw.StepSeconds(1.5);
    Stiskni(kIngame, "Pause");
    ASSERT_EQ(Panel(), kPauza);
    Stiskni(kPauza, "Resume");
    tw.StepSeconds(1);
    EXPECT_EQ(Panel(), kPauza);
    // Game time stands still during the countdown, so the number can only fall on time that
    // ignores the scale. One second in, 2 is left of 3.
    EXPECT_EQ(eng::Time::timeScale(), 0.f);
    EXPECT_EQ(Prvek<eng::Text>(kPauza, "Odpocet")->text(), "2");
    // Together with the first second this makes 3.1 s, just past the end of the countdown.
    tw.StepSeconds(2.1);
    EXPECT_EQ(Panel(), kIngame);
    EXPECT_EQ(eng::Time::timeScale(), 1.f);
    EXPECT_FALSE(Aktivni(kPauza, "Odpocet"));

    Stiskni(kIngame, "Pause");
    Stiskni(kPauza, "Resume");
    tw.StepSeconds(1);
    Stiskni(kPauza, "Menu");
    // The countdown was left after one second, so three more go well past its end; if it were
    // still running, it would have opened the run by now.
    tw.StepSeconds(3);
    EXPECT_NE(Panel(), kIngame) << "a countdown cut off shows no run";
    EXPECT_FALSE(Aktivni(kPauza, "Odpocet"));
}

}  // namespace
