// The real game on a phone: the headset mode switched off as a failed XR start does, so the
// scheme follows touches and presses, and a run is flown with the touch stick.
#include <gtest/gtest.h>

#include "_Skripty/Joysticky/KonfigurujJoysticky.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_system.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

using Typ = hra::KonfigurujJoystickyNastaveni::TypOvladani;

// Runs the whole game with headset mode off and feeds it touches and gamepad presses. NaTelefonu
// has to come first, since it starts the game with a touchscreen present, stops XR and makes sure
// the menu is reached. The other helpers put an event into the input system and step the world so
// that scripts can react, and the test then reads back the chosen scheme, the stick object and the
// position of the engine.
class PhoneControls : public test::HraWorld {
protected:
    void NaTelefonu() {
        // Set before the start, so that start-up code already finds a touchscreen.
        input().touchscreen().SetPresent(true);
        Spust();
        hra::VR_System::instance->StopXR(true);
        tw.StepSeconds(0.5);
        ASSERT_EQ(Scena(), "Menu");
        ASSERT_FALSE(hra::VR_System::MamVR());
    }
    static eng::InputSystem& input() { return *eng::InputSystem::Find(); }
    static hra::KonfigurujJoystickyNastaveni& schema() { return *hra::KonfigurujJoystickyNastaveni::instance; }
    static eng::GameObject& stick() { return Prvek(scenes::panel::kIngame, "Joystick")->gameObject(); }
    void Dotyk(int prst) {
        input().touchscreen().Begin(prst, {900, 500});
        // The finger stays down for a whole step; without it, press and release would fall into
        // the same frame.
        tw.Step();
        input().touchscreen().End(prst, {900, 500});
        tw.Step(2);
    }
    void Pad() {
        // A pad from an earlier call is reused, so repeated presses do not add more devices.
        eng::Gamepad& pad = input().gamepads().empty() ? input().AddGamepad("pad") : *input().gamepads().front();
        pad.Set(eng::GamepadButton::South, true);
        tw.Step();
        pad.Set(eng::GamepadButton::South, false);
        tw.Step();
    }
};

TEST_F(PhoneControls, TheStickFliesARunAndThePadAndTouchesSwitchTheScheme) {
    NaTelefonu();
    EXPECT_EQ(schema().Ovladani(), Typ::Dotykove);
    EXPECT_TRUE(stick().activeSelf()) << "the touch scheme shows the stick";
    EXPECT_TRUE(hra::KonfigurujJoysticky::instance->highlightZrusen);

    Stiskni(scenes::panel::kMenu, "Arcade");
    Stiskni(scenes::panel::kGaraz, "Play");
    tw.StepSeconds(1.5);
    hra::Engine* engine = hra::Engine::instance;
    ASSERT_TRUE(engine && engine->startHry);
    // With the colliders off, nothing can be hit while the sideways move is measured.
    for (eng::Collider* c : engine->gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);

    eng::Vector2 stred;
    ASSERT_TRUE(eng::UiSystem::Get().ScreenCentreOf("Rozsah", stred));
    float x = engine->transform().position().x;
    input().touchscreen().Begin(7, stred);
    tw.Step();
    input().touchscreen().Move(7, stred + eng::Vector2(50, 0));
    tw.Step();
    input().touchscreen().Move(7, stred + eng::Vector2(100, 0));
    tw.StepSeconds(0.6);
    auto* s = stick().GetComponent<hra::OvladaniJoystickTouch_V2>();
    // The drag of 100 reads as 100 / 110, about 0.909, so 110 is full deflection here.
    EXPECT_NEAR(s->vysledek.raw.x, 100.f / 110.f, 0.01f);
    EXPECT_GT(hra::OvladaniJoystick::instance->vysledekJoysticku.x, 0.85f);
    EXPECT_GT(engine->transform().position().x, x + 1) << "the body follows the drag";
    input().touchscreen().End(7, stred + eng::Vector2(100, 0));
    tw.Step(2);
    EXPECT_EQ(s->vysledek.raw, eng::Vector2(0, 0));

    Pad();
    EXPECT_EQ(schema().Ovladani(), Typ::Tlacitkove);
    EXPECT_TRUE(schema().PouzivamGamepad());
    EXPECT_FALSE(stick().activeSelf());
    EXPECT_FALSE(hra::KonfigurujJoysticky::instance->highlightZrusen) << "the highlight is back";

    // The stick is still hidden, so a touch on the screen itself has to bring the scheme back.
    Dotyk(8);
    EXPECT_EQ(schema().Ovladani(), Typ::Dotykove);
    EXPECT_FALSE(schema().PouzivamGamepad());
    EXPECT_TRUE(stick().activeSelf());
}

}  // namespace
