// The VR steering settings panel: the headset's default written once, the toggles a headset
// kind offers, a forced default, the stored choices and the pitch correction.
#include "_Skripty/VR/Ovladani/VR_OvladaniKontrolerNastaveni.h"
#include "engine/ui/default_controls.h"
#include "tests/_Skripty/VR/Ovladani/vr_fixture.h"

namespace vrtest {
namespace {

using Ovladani = hra::VR_Kontroler::VRKontrolerOvladani;
using Panel = hra::VR_OvladaniKontrolerNastaveni;

// Opens the settings panel with a chosen set of toggles, so a test can play a headset whose scene
// lacks some of them. The stored scheme is read back from the preferences, and the log tells
// whether a default was written for the first time or forced.
class VRPanel : public VRScena {
protected:
    VRPanel() { canvas = eng::DefaultControls::CreateCanvas("Canvas"); }

    eng::Toggle* T(eng::GameObject* p, const char* jmeno) {
        return eng::DefaultControls::CreateToggle(&p->transform(), jmeno, jmeno);
    }
    // A panel with the toggles named in `toggly` (of "dnstuo": off, swipe, tilt, thumbstick, touch, gaze).
    Panel& Otevri(const std::string& toggly) {
        eng::GameObject* p = eng::GameObject::Create("VR settings", &canvas->transform());
        // Kept inactive until the fields are filled, because the panel decides on defaults and
        // visibility as it wakes. A letter left out leaves its field null, which is how the panel
        // learns that a toggle is missing.
        p->SetActive(false);
        panel = p->AddComponent<Panel>();
        auto ma = [&](char c) { return toggly.find(c) != std::string::npos; };
        if (ma('d')) panel->deaktivace = T(p, "Steering off");
        if (ma('s')) panel->swipe = T(p, "Steering swipe");
        if (ma('n')) panel->naklonVertikalni = T(p, "Steering tilt");
        if (ma('t')) panel->thumbstick = T(p, "Steering thumbstick");
        if (ma('u')) panel->touch = T(p, "Steering touch");
        if (ma('o')) panel->vyberPohledem = T(p, "Gaze select");
        panel->naklonVertikalniOffset = eng::DefaultControls::CreateText(&p->transform(), "", "Pitch");
        p->SetActive(true);
        return *panel;
    }
    static int Ulozene() { return eng::Prefs::GetInt("VRKontrolerOvladani"); }
    // A missing toggle counts as not shown, the same as a hidden one.
    static bool Vidim(eng::Toggle* t) { return t && t->gameObject().activeSelf(); }

    eng::Canvas* canvas = nullptr;
    Panel* panel = nullptr;
};

TEST_F(VRPanel, TheHeadsetDefaultIsWrittenOnceAndThePlayersChoiceStays) {
    Otevri("dnt");
    EXPECT_EQ(Ulozene(), 2) << "tilt on a six-degree headset";
    // The marker is stored next to the scheme, and it is what stops a later start from writing the
    // default over the player's choice.
    EXPECT_EQ(eng::Prefs::GetInt("VRKontrolerOvladani_Nastaveno"), 1);
    EXPECT_TRUE(tw.log().Contains(" VR Ovladani Kontroler [Nastavuji defaultni]: NaklonVertikalni"));
    EXPECT_TRUE(panel->naklonVertikalni->isOn());
    EXPECT_FALSE(panel->thumbstick->isOn());
    panel->thumbstick->SetIsOn(true);
    // Moving the toggle is not enough; the handler stores the choice.
    panel->ProvedThumbstick();
    EXPECT_EQ(Ulozene(), 3);
    eng::Destroy(&panel->gameObject());
    // Destroy takes effect with the frame, so the old panel has to be gone before a second one
    // opens.
    tw.Step();
    Otevri("dnt");
    EXPECT_EQ(Ulozene(), 3) << "a later start keeps the choice";
    EXPECT_TRUE(panel->thumbstick->isOn());
    EXPECT_EQ(tw.log().Count(" VR Ovladani Kontroler [Nastavuji defaultni]: NaklonVertikalni"), 1);
}

TEST_F(VRPanel, EachHeadsetKindOffersItsTogglesAndAMissingOneForcesTheDefault) {
    // A stored scheme survives as long as its toggle exists, even if the headset hides it, as with
    // swipe in the first row. When the toggle is missing, as for the stored 3 with only off and
    // tilt, the panel falls back to 2.
    const struct {
        VR mode;
        int ulozene;          // stored before the panel wakes
        std::string toggly;
        std::string vidim;    // shown toggles afterwards, in the order d s n t u o
        int vysledek;
        // The result alone is not enough: the last row stores 2, lacks the tilt toggle and gets 2
        // again, so only the log shows that the default was forced.
        bool vynuceno;
    } cases[] = {
        {VR::OculusQuest, 1, "dsntuo", "dnt", 1, false},  // a hidden swipe stays
        {VR::OculusQuest, 3, "dn", "dn", 2, true},
        {VR::OculusQuest, 0, "nt", "nt", 2, true},
        {VR::GoogleVRTlacitkove, 4, "dnsuo", "dsnuo", 4, false},
        {VR::GoogleVRTlacitkove, 4, "dnso", "dsno", 2, true},
        {VR::GoogleVRTlacitkove, 3, "dnsto", "dsno", 3, false},
        {VR::OculusGo, 2, "dso", "dso", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(hra::VRNazev(c.mode)) + " " + c.toggly);
        hra::VR_System::_vr = c.mode;
        eng::Prefs::SetInt("VRKontrolerOvladani", c.ulozene);
        // Marks the first-run default as done, or it would replace the value this case has just
        // stored.
        eng::Prefs::SetInt("VRKontrolerOvladani_Nastaveno", 1);
        // The log runs on through the cases, so each one compares the count before and after its
        // own panel.
        const int vynucene = tw.log().Count("<color=white>VR Ovladani Kontroler: Znova nastavuji default</color>");
        Panel& p = Otevri(c.toggly);
        EXPECT_EQ(Ulozene(), c.vysledek);
        EXPECT_EQ(tw.log().Count("<color=white>VR Ovladani Kontroler: Znova nastavuji default</color>") - vynucene,
                  c.vynuceno ? 1 : 0);
        std::string vidim;
        const std::pair<char, eng::Toggle*> toggly[] = {{'d', p.deaktivace.get()}, {'s', p.swipe.get()},
                                                        {'n', p.naklonVertikalni.get()}, {'t', p.thumbstick.get()},
                                                        {'u', p.touch.get()}, {'o', p.vyberPohledem.get()}};
        for (auto [z, t] : toggly)
            if (Vidim(t)) vidim += z;
        EXPECT_EQ(vidim, c.vidim);
        // No frame passes between cases, so the panel is removed at once to keep it from reacting
        // to the next one.
        eng::DestroyImmediate(&p.gameObject());
    }
}

TEST_F(VRPanel, ThePanelsOwnTogglingStoresNothingAndChoicesReachTheFacadeAndRig) {
    Kontroler();
    Rig();
    hra::VR_System::_vr = VR::GoogleVRTlacitkove;
    Otevri("dnso");
    tw.Step();
    const int pred = Ulozene();
    panel->gameObject().SetActive(false);
    // The keys are changed while the panel is closed. Opening it again moves the toggles to match,
    // and those moves must not be taken for the player's choices and written back.
    eng::Prefs::SetInt("VRKontrolerOvladani", 1);
    eng::Prefs::SetInt("VRVyberPohledem", 1);
    panel->gameObject().SetActive(true);
    EXPECT_TRUE(panel->swipe->isOn());
    EXPECT_TRUE(panel->vyberPohledem->isOn());
    EXPECT_EQ(Ulozene(), 1) << "setting its toggles stored nothing, was " << pred;
    panel->ProvedDeaktivaci();
    EXPECT_EQ(Ulozene(), 0);
    // The handler has to tell the facade to reload, since the facade does not watch the key by
    // itself.
    EXPECT_EQ(kontroler->VratKontrolerOvladani(), Ovladani::Deaktivace) << "the facade reloaded";
    panel->vyberPohledem->SetIsOn(false);
    panel->ProvedVyberPohledem();
    EXPECT_EQ(eng::Prefs::GetInt("VRVyberPohledem"), 0);
    // The rig takes over the gaze setting in the same call, with no frame stepped in between.
    EXPECT_FALSE(hra::VR_Kamera::instance->VyberPohledem());
}

TEST_F(VRPanel, PitchUpThreeTimesShowsMinus27AndTurnsTheOffsetAtOnce) {
    auto* vr = scenes::BuildVROvladani();
    Rig();
    tw.Step(2);
    Otevri("dnt");
    // The label shows the base of -30 plus the stored correction, so three steps of 1 give -27
    // while the key and the static hold just the 3.
    EXPECT_EQ(panel->naklonVertikalniOffset->text(), "-30");
    for (int i = 0; i < 3; ++i) panel->ProvedNaklonVertikalniOffset(1);
    EXPECT_EQ(panel->naklonVertikalniOffset->text(), "-27");
    EXPECT_EQ(eng::Prefs::GetInt("VRKontrolerOvladaniOffset"), 3);
    EXPECT_EQ(hra::VR_System::naklonVertikalniOffset, 3);
    // No frame is stepped after the presses, so the handler itself has to turn the offset. The
    // angle between the two rotations is compared with a small tolerance because they are floats.
    EXPECT_NEAR(eng::Angle(vr->kontroler.OffsetOvladace()->localRotation(), eng::Euler(-27, 0, 0)), 0, 1e-2);
}

}  // namespace
}  // namespace vrtest
