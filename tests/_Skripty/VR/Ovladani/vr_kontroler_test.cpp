// Hand-controller input: press edges and their events, analog values, the back request, the
// runtime gamepad's index triggers, sticks, haptics on the pointing hand and the saved scheme.
#include <string>

#include "engine/input/keyboard.h"
#include "tests/_Skripty/VR/Ovladani/vr_fixture.h"

namespace vrtest {
namespace {

using eng::xr::BoolFeature;
using Ovladani = hra::VR_Kontroler::VRKontrolerOvladani;

// The tests share one rhythm: set features on a simulated device, step a frame so that the readers
// poll them, then ask the facade or its left and right readers. A feature set without a step after
// it is not seen yet.
class VRKontroler : public VRScena {};

// Packs one frame's state into a character so that a sequence of frames can be compared as a
// string. Down is tested before held because both are true in the first frame of a press, and the
// other order would never give D.
char StavZnak(const hra::XR_Ovladac::StavNastaveni& s) {
    return s.Dolu() ? 'D' : s.Nahoru() ? 'U' : s.Drzeni() ? 'H' : '.';
}

TEST_F(VRKontroler, EachButtonGoesDownHeldAndUpForOneFrameEachWithItsEventsInOrder) {
    using O = hra::XR_Ovladac;
    // State and events sit in a different member for each button, so each case brings its own
    // accessors. They return references, so the listeners are attached to the reader's real events
    // and not to copies.
    const struct {
        const char* jmeno;
        BoolFeature feature;
        O::MetodyNastaveni& (*metody)(O&);
        const O::StavNastaveni& (*stav)(const O&);
    } cases[] = {
        {"primary", BoolFeature::PrimaryButton, [](O& o) -> auto& { return o.primary.metody; },
         [](const O& o) -> auto& { return o.primary.stav; }},
        {"secondary", BoolFeature::SecondaryButton, [](O& o) -> auto& { return o.secondary.metody; },
         [](const O& o) -> auto& { return o.secondary.stav; }},
        {"trigger", BoolFeature::TriggerButton, [](O& o) -> auto& { return o.trigger.metody; },
         [](const O& o) -> auto& { return o.trigger.stav; }},
        {"grip", BoolFeature::GripButton, [](O& o) -> auto& { return o.grip.metody; },
         [](const O& o) -> auto& { return o.grip.stav; }},
        {"stick", BoolFeature::Primary2DAxisClick, [](O& o) -> auto& { return o.thumbstick.metody; },
         [](const O& o) -> auto& { return o.thumbstick.stav; }},
    };
    Kontroler();
    const int id = Connect(eng::xr::Hand::Right);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jmeno);
        std::string udalosti;
        O::MetodyNastaveni& metody = c.metody(Pravy());
        const int d = metody.dolu.AddListener([&] { udalosti += 'd'; });
        const int h = metody.drzeni.AddListener([&] { udalosti += 'h'; });
        const int u = metody.nahoru.AddListener([&] { udalosti += 'u'; });
        std::string stavy;
        for (int frame = 0; frame < 5; ++frame) {
            // Pressed in frames 0 to 2 and released from frame 3. The states read D, H, H, U and a
            // dot; the events are d and h in frame 0, h in frames 1 and 2, and u in frame 3,
            // together dhhhu.
            XR::SetFeature(id, c.feature, frame < 3);
            tw.Step();
            stavy += StavZnak(c.stav(Pravy()));
            if (frame == 0) {
                EXPECT_TRUE(c.stav(Pravy()).Drzeni()) << "down is also held";
            }
        }
        EXPECT_EQ(stavy, "DHHU.");
        EXPECT_EQ(udalosti, "dhhhu");
        EXPECT_EQ(StavZnak(c.stav(Levy())), '.') << "the other hand saw nothing";
        // The listeners capture a string that ends with this iteration, so they have to go before
        // the next case fires events again.
        metody.dolu.RemoveListener(d);
        metody.drzeni.RemoveListener(h);
        metody.nahoru.RemoveListener(u);
    }
}

TEST_F(VRKontroler, AnalogValuesBelowTheNoiseReadZeroAndAGoneControllerReleasesItsPress) {
    Kontroler();
    const int id = Connect(eng::xr::Hand::Left);
    // 0.00005 counts as noise and reads 0, while 0.0002 passes through exactly. The cut removes
    // small values but does not rescale the others, which is why the floats are compared for
    // equality.
    const struct {
        float hodnota;
        float ocekavano;
    } cases[] = {{0.00005f, 0}, {0.0002f, 0.0002f}, {0.5f, 0.5f}, {1, 1}};
    for (const auto& c : cases) {
        XR::SetFeature(id, eng::xr::FloatFeature::Trigger, c.hodnota);
        XR::SetFeature(id, eng::xr::FloatFeature::Grip, c.hodnota);
        tw.Step();
        EXPECT_EQ(Levy().trigger.hodnota, c.ocekavano) << c.hodnota;
        EXPECT_EQ(Levy().grip.hodnota, c.ocekavano) << c.hodnota;
    }
    XR::SetFeature(id, BoolFeature::PrimaryButton, true);
    tw.Step();
    // The press has to be seen as held first, or the release expected below would have nothing to
    // end.
    ASSERT_TRUE(Levy().primary.stav.Drzeni());
    XR::Disconnect(id);
    Connect(eng::xr::Hand::Right);  // refreshes the left reader's list to none
    tw.Step();
    // Losing the device looks like letting go: one frame of up, then idle, so code that waits for
    // a release still gets it.
    EXPECT_TRUE(Levy().primary.stav.Nahoru());
    tw.Step();
    EXPECT_EQ(StavZnak(Levy().primary.stav), '.') << "no press stays stuck without a device";
    // The last value set was 1, so this shows that the analog reading is cleared as well and not
    // frozen.
    EXPECT_EQ(Levy().trigger.hodnota, 0);
}

TEST_F(VRKontroler, BackComesFromThePadInClassicGamepadUseElseSecondaryAndFromTheMenuButtonOnce) {
    auto* schema = eng::GameObject::Create("Schema")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    const int pravy = Connect(eng::xr::Hand::Right);
    Kontroler();
    eng::Gamepad& pad = Pad();
    tw.Step();
    // Each row holds its input for four frames and expects at most one request, in the first. In
    // classic gamepad use the secondary button is ignored and the pad's B takes over, while the
    // menu button works in both.
    const struct {
        const char* jmeno;
        bool gamepad;
        BoolFeature tlacitko;  // MenuButton for the menu case
        bool padB;
        const char* zpet;  // per frame over four held frames and one released
    } cases[] = {
        {"secondary", false, BoolFeature::SecondaryButton, false, "D...."},
        {"classic gamepad ignores secondary", true, BoolFeature::SecondaryButton, false, "....."},
        {"classic gamepad's B", true, BoolFeature::PrimaryButton, true, "D...."},
        {"held menu", false, BoolFeature::MenuButton, false, "D...."},
        {"held menu with the gamepad", true, BoolFeature::MenuButton, false, "D...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jmeno);
        schema->PouzivamGamepad(c.gamepad);
        std::string zpet;
        for (int frame = 0; frame < 5; ++frame) {
            // The fifth frame releases the input, which shows that letting go asks for nothing and
            // leaves no press behind for the next case.
            XR::SetFeature(pravy, c.tlacitko, frame < 4);
            pad.Set(eng::GamepadButton::East, c.padB && frame < 4);
            tw.Step();
            zpet += kontroler->TestStisknutiVRTlacitkaZpet() ? 'D' : '.';
        }
        EXPECT_EQ(zpet, c.zpet);
    }
    // The keyboard is marked present before Escape is pressed. This check uses the facade's other
    // query, not the one from the loop.
    input->keyboard().SetPresent(true);
    input->keyboard().Set(eng::Key::Escape, true);
    tw.Step();
    EXPECT_TRUE(kontroler->StisknutiVRTlacitkaZpet()) << "Escape stands in for the back button";
}

TEST_F(VRKontroler, AnIndexTriggerIsNewlyDownForTheFirstQueryOnly) {
    Kontroler();
    eng::Gamepad& pad = Pad();
    // The limit is strict: 0.95 is pressed, and exactly 0.9 on the other trigger is not.
    pad.SetAxis(eng::GamepadAxis::LeftTrigger, 0.95f);
    pad.SetAxis(eng::GamepadAxis::RightTrigger, 0.9f);
    tw.Step();
    EXPECT_TRUE(kontroler->GamepadPrimaryIndex());
    EXPECT_TRUE(kontroler->GamepadPrimaryIndexDolu());
    // The first query uses up the press, so of two callers in the same frame only the first gets
    // it, while the plain held query stays true.
    EXPECT_FALSE(kontroler->GamepadPrimaryIndexDolu()) << "asked twice in one frame";
    EXPECT_FALSE(kontroler->GamepadSecondaryIndex()) << "0.9 is not above 0.9";
    EXPECT_FALSE(kontroler->GamepadSecondaryIndexDolu());
    pad.SetAxis(eng::GamepadAxis::LeftTrigger, 0);
    tw.Step();
    // Asked while the trigger is up, before it is pressed again; the next press then counts as
    // new.
    EXPECT_FALSE(kontroler->GamepadPrimaryIndexDolu());
    pad.SetAxis(eng::GamepadAxis::LeftTrigger, 1);
    tw.Step();
    EXPECT_TRUE(kontroler->GamepadPrimaryIndexDolu()) << "released and pressed again";
    pad.Set(eng::GamepadButton::South, true);
    tw.Step();
    EXPECT_TRUE(hra::VR_Kontroler::GamepadA(hra::VR_Kontroler::TypStisknuti::Dolu));
    EXPECT_TRUE(hra::VR_Kontroler::GamepadA(hra::VR_Kontroler::TypStisknuti::Drzeni));
    EXPECT_FALSE(hra::VR_Kontroler::GamepadB(hra::VR_Kontroler::TypStisknuti::Drzeni));
}

TEST_F(VRKontroler, SticksReadThePointingHandOrBothSummedAndClamped) {
    const int levy = Connect(eng::xr::Hand::Left);
    const int pravy = Connect(eng::xr::Hand::Right);
    // The mode holder woke in the fixture's constructor, before these controllers were connected,
    // so it is woken again by hand to find them.
    system->Awake();  // lists the controllers
    Kontroler();
    // The two y values differ in sign and size, so the left hand (0.5), the right hand (-0.25) and
    // their sum (0.25) can't be mistaken for each other.
    XR::SetFeature(levy, eng::xr::Vector2Feature::Primary2DAxis, {1, 0.5f});
    XR::SetFeature(pravy, eng::xr::Vector2Feature::Primary2DAxis, {1, -0.25f});
    tw.Step();
    EXPECT_EQ(kontroler->VratThumbstick(), eng::Vector2(0, 0)) << "no rig yet";
    hra::VR_Kamera& rig = Rig();
    tw.Step();
    EXPECT_EQ(kontroler->VratThumbstick(), eng::Vector2(1, -0.25f)) << "the right hand points";
    // The change of hand is seen by the next query without a frame in between.
    rig.SetKontrolerStrana(hra::VR_Kamera::StranaOvladaceNastaveni::Leva);
    EXPECT_EQ(kontroler->VratThumbstick(), eng::Vector2(1, 0.5f));
    kontroler->rift.obaThumbsticky = true;
    EXPECT_EQ(kontroler->VratThumbstick(), eng::Vector2(1, 0.25f)) << "(2, 0.25) clamped per axis";
    hra::VR_System::_vr = VR::Vypnuto;
    EXPECT_EQ(kontroler->VratThumbstick(), eng::Vector2(0, 0)) << "outside VR";
}

TEST_F(VRKontroler, HapticsGoToThePointingHandOnceTheRigIsThere) {
    Connect(eng::xr::Hand::Left);
    Connect(eng::xr::Hand::Right);
    Kontroler();
    tw.Step();
    // A request without a rig has no hand to go to and must pass quietly, neither failing nor
    // being kept for later, as the zero count below confirms.
    kontroler->XROvladac.ProvedVibraciAktivniOvladac(0.2f, 0.6f);
    hra::VR_Kamera& rig = Rig();
    auto& leva = *rig.oculusRift.leftHandAnchor->GetComponent<eng::xr::HandController>();
    auto& prava = *rig.oculusRift.rightHandAnchor->GetComponent<eng::xr::HandController>();
    kontroler->XROvladac.ProvedVibraciAktivniOvladac(0.2f, 0.6f);
    EXPECT_EQ(prava.haptics.count, 0) << "the readers get their anchors a frame later";
    // After these frames the readers hold their anchors, and the same request that had no effect
    // before now arrives once.
    tw.Step(2);
    kontroler->XROvladac.ProvedVibraciAktivniOvladac(0.2f, 0.6f);
    EXPECT_EQ(prava.haptics.count, 1);
    EXPECT_FLOAT_EQ(prava.haptics.amplitude, 0.2f);
    EXPECT_FLOAT_EQ(prava.haptics.duration, 0.6f);
    EXPECT_EQ(leva.haptics.count, 0);
    rig.SetKontrolerStrana(hra::VR_Kamera::StranaOvladaceNastaveni::Leva);
    kontroler->XROvladac.ProvedVibraciAktivniOvladac(1, 0.1f);
    // This call goes to both hands whichever one points. The left then has one from the
    // active-hand call and one from here, and the right has its earlier one plus this.
    kontroler->XROvladac.ProvedVibraci(0.5f, 0.1f);
    EXPECT_EQ(leva.haptics.count, 2);
    EXPECT_EQ(prava.haptics.count, 2);
}

TEST_F(VRKontroler, TheSchemeComesFromItsKeyAndIsOffWithoutOne) {
    Kontroler();
    tw.Step();
    EXPECT_EQ(kontroler->VratKontrolerOvladani(), Ovladani::Deaktivace);
    const struct {
        int klic;
        Ovladani ovladani;
    } cases[] = {{1, Ovladani::Swipe}, {2, Ovladani::NaklonVertikalni}, {3, Ovladani::Thumbstick}, {4, Ovladani::Touch}, {0, Ovladani::Deaktivace}};
    // Key 0 comes last, after Touch, so its Deaktivace is a real change and not the starting state
    // left over.
    for (const auto& c : cases) {
        eng::Prefs::SetInt("VRKontrolerOvladani", c.klic);
        // Writing the key alone changes nothing in the facade; it takes over the scheme when it is
        // told to load it.
        kontroler->NactiUlozeneOvladani();
        EXPECT_EQ(kontroler->VratKontrolerOvladani(), c.ovladani) << c.klic;
    }
    eng::Prefs::SetInt("VRKontrolerOvladani", 1);
    kontroler->NactiUlozeneOvladani();
    EXPECT_TRUE(kontroler->MamSwipe());
    EXPECT_EQ(kontroler->VratSwipe(), eng::Vector2(0, 0)) << "nothing feeds the swipe";
    EXPECT_EQ(kontroler->VratTouch(), eng::Vector2(0, 0));
}

}  // namespace
}  // namespace vrtest
