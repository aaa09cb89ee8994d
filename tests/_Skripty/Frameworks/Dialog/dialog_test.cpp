/*
 * Drives dialog windows frame by frame on the real-time clock and checks when they appear, what
 * closes them and whether their callback runs. A shown window grows, stays for one second plus its
 * display time, shrinks, and is destroyed two seconds after hiding began; most of the times in the
 * tests follow from this. Queued windows share the static flag DialogOkno::muzuDalsiDialog, which
 * the one on screen holds until it is destroyed. The later tests cover how the manager builds a
 * window, where it opens in VR, what happens to the gamepad selection, and calls made when there
 * is no manager.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "_Skripty/Frameworks/Dialog/DialogZprava.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/_Skripty/Frameworks/Dialog/dialog_fixture.h"

namespace {

using dialogtest::DialogManager;
using dialogtest::DialogOkno;
using dialogtest::DialogWorld;
using dialogtest::Schema;
using VR = hra::VR_System::VR;

// ---- the life of one window on the real-time clock ----

struct TimelineCase {
    const char* what;
    // Kept as a function because the manager does not exist yet when the cases are listed; the
    // test calls it with its own dm.
    std::function<eng::Transform*(DialogManager&)> show;
    // The window is shown before the first frame, so this is also the time that StepTo counts to.
    double hideAt;  // real seconds after showing
    float timeScale;
};

// GoogleTest finds this by its name and prints the case's description in a failure instead of the
// raw bytes of the struct.
void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.what; }

class DialogTimeline : public DialogWorld, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(DialogTimeline, GrowsStaysShrinksAndGoesTwoSecondsLater) {
    const TimelineCase& c = GetParam();
    // Set before the window is made, so the paused case runs its whole life, growth included, at
    // time scale 0.
    eng::Time::SetTimeScale(c.timeScale);
    // Held as a Ref, which turns false once the window is destroyed, so the checks below can ask
    // whether it is still there.
    eng::Ref<eng::Transform> okno = c.show(*dm);
    ASSERT_TRUE(okno);
    EXPECT_EQ(okno->parent(), &dm->transform()) << "made on the manager's canvas";
    EXPECT_EQ(Okno(okno)->dialogText->text(), "Ahoj");

    // The times follow from hideAt. With 3 the window is still full at 2.95, shrinking at 3.06, at
    // zero from 3.2 to 4.95, and gone at 5.06. The bounds of 0.01 and 0.99 ask for a size strictly
    // between hidden and full.
    const struct {
        double at;
        float minScale, maxScale;
        bool alive;
    } moments[] = {
        {0.06, 0.01f, 0.99f, true},                       // growing
        {0.2, 1, 1, true},                                // fully in
        {c.hideAt - 0.05, 1, 1, true},                    // still up just before its time
        {c.hideAt + 0.06, 0.01f, 0.99f, true},            // shrinking
        {c.hideAt + 0.2, 0, 0, true},                     // shrunk, kept for the destroy wait
        {c.hideAt + 1.95, 0, 0, true},
        {c.hideAt + 2.06, 0, 0, false},                   // destroyed 2 s after hiding began
    };
    for (const auto& m : moments) {
        StepTo(m.at);
        // Checked before the scale is read, because reading it goes through the reference and
        // needs a living window.
        ASSERT_EQ(bool(okno), m.alive) << c.what << " at " << m.at;
        if (!m.alive) continue;
        EXPECT_GE(Scale(okno), m.minScale) << c.what << " at " << m.at;
        EXPECT_LE(Scale(okno), m.maxScale) << c.what << " at " << m.at;
    }
    EXPECT_EQ(tw.log().Count("DialogManager: Ahoj"), 1) << "its text is logged once, when it is made";
}

INSTANTIATE_TEST_SUITE_P(
    DialogForms, DialogTimeline,
    ::testing::Values(
        TimelineCase{"short form: the manager's 2 s after the first second",
                     [](DialogManager& m) { return m.ZobrazDialog("Ahoj"); }, 3, 1},
        TimelineCase{"given display time", [](DialogManager& m) { return m.ZobrazDialog("Ahoj", 4); }, 5, 1},
        TimelineCase{"while the game is paused", [](DialogManager& m) { return m.ZobrazDialog("Ahoj", 4); }, 5, 0},
        TimelineCase{"a queued window with nothing before it",
                     [](DialogManager& m) { return m.ZobrazDialog("Ahoj", 2, false); }, 3, 1},
        TimelineCase{"general form", [](DialogManager& m) {
                         // Half a second of display time, a height of 200, not an OK dialog, no
                         // callback, closing by interaction allowed and no template of its own.
                         return m.ZobrazDialog("Ahoj", 0.5f, 200, false, nullptr, true, nullptr, true);
                     }, 1.5, 1}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- what the player's input closes, and whether the callback runs ----

struct CloseCase {
    const char* what;
    bool ok;
    // Whether ordinary presses may close the window. Escape closes it even when this is false.
    bool interakce;
    bool holder;
    const char* script;
    bool closed;
    int callbacks;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class DialogClose : public DialogWorld, public ::testing::WithParamInterface<CloseCase> {};

// The window gets a display time of 0, so it stays until something closes it, and any closing seen
// here comes from the script.
TEST_P(DialogClose, ByInput) {
    const CloseCase& c = GetParam();
    if (c.holder) AddHolder();
    Script(c.script);
    int callbacks = 0;
    eng::Ref<eng::Transform> okno =
        dm->ZobrazDialog("Zprava", 0, 0, c.ok, [&callbacks] { ++callbacks; }, c.interakce, nullptr, true);
    ASSERT_TRUE(okno);
    // Late enough for a press at 1.5 s to have shrunk the window, and early enough that even one
    // closed at 0.5 s, which goes at 2.5 s, is still there to be measured.
    StepTo(1.9);
    ASSERT_TRUE(okno) << c.what << ": a closed window waits 2 s before it goes";
    EXPECT_EQ(Scale(okno), c.closed ? 0.f : 1.f) << c.what;
    EXPECT_EQ(callbacks, c.callbacks) << c.what;
    // A window closed at 1.5 s is destroyed at about 3.5 s, so at 5 s it must be gone, while one
    // that was not closed is still up.
    StepTo(5);
    EXPECT_EQ(bool(okno), !c.closed) << c.what;
    EXPECT_EQ(callbacks, c.callbacks) << c.what << ": the callback runs at most once";
}

// This and the scripts below press at 1.5 s, after the first second in which presses are not
// counted, and release 0.1 s later. The pad scripts connect the pad at 0.1 s, well before its
// button is used.
constexpr const char* kTap = "1.5 touch down 1 300 500\n1.6 touch up 1 300 500\n";
constexpr const char* kReturn = "1.5 key down Return\n1.6 key up Return\n";
constexpr const char* kEscape = "1.5 key down Escape\n1.6 key up Escape\n";
constexpr const char* kPadB = "0.1 pad connect\n1.5 pad down east\n1.6 pad up east\n";
constexpr const char* kPadA = "0.1 pad connect\n1.5 pad down south\n1.6 pad up south\n";

// An OK dialog runs its callback on the button, on a key or on pad A; Escape and B close it
// without the callback, and a touch elsewhere does nothing. A plain message closes on a tap or a
// key and then runs its callback. Without the holder, keys and taps are ignored and Escape alone
// still works.
INSTANTIATE_TEST_SUITE_P(
    DialogPresses, DialogClose,
    ::testing::Values(
        CloseCase{"OK button runs the callback", true, true, true, "1.5 click OK\n", true, 1},
        CloseCase{"OK button works in the first second too", true, true, true, "0.5 click OK\n", true, 1},
        CloseCase{"a second click while it shrinks runs nothing more", true, true, true,
                  "1.5 click OK\n1.55 click OK\n", true, 1},
        CloseCase{"another key confirms an OK dialog", true, true, true, kReturn, true, 1},
        CloseCase{"a gamepad button confirms an OK dialog", true, true, true, kPadA, true, 1},
        CloseCase{"Escape dismisses an OK dialog without the callback", true, true, true, kEscape, true, 0},
        CloseCase{"B dismisses an OK dialog without the callback", true, true, true, kPadB, true, 0},
        CloseCase{"a touch does not close an OK dialog", true, true, true, kTap, false, 0},
        CloseCase{"a key in the first second is not counted", true, true, true,
                  "0.5 key down Return\n0.6 key up Return\n", false, 0},
        CloseCase{"a tap closes a message", false, true, true, kTap, true, 1},
        CloseCase{"a key closes a message", false, true, true, kReturn, true, 1},
        CloseCase{"no interaction hiding: a tap stays", false, false, true, kTap, false, 0},
        CloseCase{"no interaction hiding: a key stays", false, false, true, kReturn, false, 0},
        CloseCase{"no interaction hiding: B stays", false, false, true, kPadB, false, 0},
        CloseCase{"Escape closes whatever the interaction setting", false, false, true, kEscape, true, 0},
        CloseCase{"without the control-scheme holder a key does nothing", false, true, false, kReturn, false, 0},
        CloseCase{"without the control-scheme holder a tap does nothing", false, true, false, kTap, false, 0},
        CloseCase{"without the control-scheme holder Escape still closes", true, true, false, kEscape, true, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- the queue ----

class DialogQueue : public DialogWorld {};

TEST_F(DialogQueue, TheSecondShowsOnlyAfterTheFirstIsDestroyed) {
    eng::Ref<eng::Transform> a = dm->ZobrazDialog("A", 2, false);
    eng::Ref<eng::Transform> b = dm->ZobrazDialog("B", 2, false);
    // A hides at 1 + 2 = 3 s and is destroyed at 5 s. B must stay at scale 0 until then, although
    // A cannot be seen after about 3.2 s.
    const struct {
        double at;
        bool aAlive;
        float aScale, bScale;
    } moments[] = {
        {0.2, true, 1, 0},
        {3.2, true, 0, 0},   // A has shrunk, B still waits
        {4.95, true, 0, 0},  // not while A waits for its destroy
        {5.3, false, 0, 1},  // A gone, B grown
    };
    for (const auto& m : moments) {
        StepTo(m.at);
        ASSERT_EQ(bool(a), m.aAlive) << m.at;
        if (a) {
            EXPECT_EQ(Scale(a), m.aScale) << m.at;
        }
        ASSERT_TRUE(b) << m.at;
        EXPECT_EQ(Scale(b), m.bScale) << m.at;
    }
    EXPECT_FALSE(DialogOkno::muzuDalsiDialog) << "B holds the queue";
    // B starts at about 5 s, so it hides at about 8 s and is destroyed at about 10 s. Had its time
    // run while it waited, it would be gone long before.
    StepTo(7.95);
    EXPECT_EQ(Scale(b), 1.f) << "B has its own 1 s + 2 s";
    StepTo(10.3);
    EXPECT_FALSE(b);
    EXPECT_TRUE(DialogOkno::muzuDalsiDialog);
}

TEST_F(DialogQueue, AWindowAtOnceDoesNotWaitForTheQueue) {
    eng::Ref<eng::Transform> queued = dm->ZobrazDialog("Fronta", 2, false);
    eng::Ref<eng::Transform> now = dm->ZobrazDialog("Hned");
    StepTo(0.2);
    EXPECT_EQ(Scale(queued), 1.f);
    EXPECT_EQ(Scale(now), 1.f);
    // Both windows were shown at the start with the same 1 s + 2 s + 2 s, so by now both are gone.
    // The free flag shows that the queued one gave its place back.
    StepTo(5.3);
    EXPECT_FALSE(now);
    EXPECT_TRUE(DialogOkno::muzuDalsiDialog) << "a window shown at once never holds the queue";
}

TEST_F(DialogQueue, AWindowClosedBeforeItShowedGoesAtOnceAndReleasesItsPlace) {
    eng::Ref<eng::Transform> a = dm->ZobrazDialog("A", 2, false);
    eng::Ref<eng::Transform> b = dm->ZobrazDialog("B", 2, false);
    eng::Ref<eng::Transform> c = dm->ZobrazDialog("C", 2, false);
    StepTo(0.5);
    // B is in the middle of the queue and has not grown yet. One frame is enough to remove it.
    Okno(b)->SchovejOkno();
    tw.Step();
    EXPECT_FALSE(b) << "never seen, so no shrink and no 2 s wait";
    // Just before A is destroyed at 5 s. If closing B had released the place that A holds, C would
    // be showing by now.
    StepTo(4.95);
    EXPECT_EQ(Scale(c), 0.f) << "C still waits for A";
    StepTo(5.3);
    EXPECT_FALSE(a);
    ASSERT_TRUE(c);
    EXPECT_EQ(Scale(c), 1.f) << "C follows A: the closed B holds nothing up";
}

TEST_F(DialogQueue, TheOnlyQueuedWindowClosedWhileWaitingLeavesTheQueueFree) {
    eng::Ref<eng::Transform> a = dm->ZobrazDialog("A", 2, false);
    eng::Ref<eng::Transform> b = dm->ZobrazDialog("B", 2, false);
    StepTo(0.5);
    // With these arguments a window that is already on screen goes without the shrink and the 2 s
    // wait, which is why A is gone after one frame. B needs no arguments for that, because it was
    // never shown.
    Okno(a)->SchovejOkno(true, false);
    Okno(b)->SchovejOkno();
    tw.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(DialogOkno::muzuDalsiDialog);
    // A new queued window is the real test of a free queue: it has to be fully grown 0.3 s later.
    eng::Ref<eng::Transform> next = dm->ZobrazDialog("Dalsi", 2, false);
    StepTo(0.8);
    EXPECT_EQ(Scale(next), 1.f);
}

// ---- closing every window from code ----

TEST_F(DialogQueue, HidingAllAtOnceRunsNoCallbackAndDestroysWaitingWindows) {
    int callbacks = 0;
    eng::Ref<eng::Transform> ok = dm->ZobrazOkDialog("OK?", [&callbacks] { ++callbacks; });
    eng::Ref<eng::Transform> shown = dm->ZobrazDialog("A", 2, false);
    eng::Ref<eng::Transform> waiting = dm->ZobrazDialog("B", 2, false);
    StepTo(0.5);
    // The three windows stand for the three states to clear: an OK dialog waiting for the player,
    // a queued window on screen and one still waiting for its turn.
    dm->SchovejDialogyOkamzite();
    tw.Step();
    EXPECT_FALSE(ok);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(waiting);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(DialogOkno::muzuDalsiDialog);
    eng::Ref<eng::Transform> next = dm->ZobrazDialog("C", 2, false);
    StepTo(0.8);
    EXPECT_EQ(Scale(next), 1.f) << "the queue is free again";
}

TEST_F(DialogQueue, HidingAllAnimatedShrinksShownWindowsAndDropsWaitingOnes) {
    int callbacks = 0;
    eng::Ref<eng::Transform> ok = dm->ZobrazOkDialog("OK?", [&callbacks] { ++callbacks; });
    eng::Ref<eng::Transform> shown = dm->ZobrazDialog("A", 2, false);
    eng::Ref<eng::Transform> waiting = dm->ZobrazDialog("B", 2, false);
    StepTo(0.5);
    // Unlike the immediate form, this gives the two visible windows their shrink and their 2 s
    // wait; B, still waiting, goes in one frame.
    dm->SchovejDialogy();
    tw.Step();
    EXPECT_FALSE(waiting) << "never seen, gone at once";
    StepTo(0.8);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Scale(ok), 0.f);
    EXPECT_EQ(Scale(shown), 0.f);
    // Hiding began at 0.5 s, so the two windows are destroyed at about 2.5 s.
    StepTo(2.6);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(shown);
    EXPECT_EQ(callbacks, 0);
}

// ---- how the manager makes a window ----

class DialogMaking : public DialogWorld {};

TEST_F(DialogMaking, HeightIsTheCallersOrTheManagersAndTheWidthIsKept) {
    // A height of 0 or below means the manager's dialogVyska, so -5 gives 300. Anything above 0 is
    // taken as it is, even when it is larger than the manager's, as with 500.
    const struct {
        int vyska;
        int dialogVyska;
        float expected;
    } cases[] = {{0, 300, 300}, {-5, 300, 300}, {200, 300, 200}, {500, 300, 500}, {0, 250, 250}};
    for (const auto& c : cases) {
        dm->dialogVyska = c.dialogVyska;
        for (bool ok : {false, true}) {
            eng::Transform* okno = dm->ZobrazDialog("Vyska", 2, c.vyska, ok, nullptr, true, nullptr, true);
            ASSERT_TRUE(okno);
            eng::Rect r = eng::RectOf(*okno)->rect();
            EXPECT_EQ(r.height, c.expected) << c.vyska << " ok " << ok;
            EXPECT_EQ(r.width, 900) << "the template's width";
        }
    }
}

TEST_F(DialogMaking, TemplatesArePickedByKindAndGetTheManagersFontSize) {
    dm->fontVelikost = 33;
    // The own template is a renamed copy of the standard one, so the name of the window made from
    // it tells which template was used. It is switched off, so the check for an active window
    // shows that the manager switches the copy on.
    eng::GameObject* vlastni = eng::Instantiate(*dm->dialogOkno);
    vlastni->SetName("Vlastni");
    vlastni->SetActive(false);
    const struct {
        bool ok;
        eng::GameObject* own;
        const char* name;
    } cases[] = {
        {false, nullptr, "DialogOkno(Clone)"},
        {false, vlastni, "Vlastni(Clone)"},
        {true, vlastni, "DialogOKOkno(Clone)"},  // an OK dialog always uses the OK template
    };
    for (const auto& c : cases) {
        eng::Transform* okno = dm->ZobrazDialog("Text", 2, 0, c.ok, nullptr, true, c.own, true);
        ASSERT_TRUE(okno);
        EXPECT_EQ(okno->gameObject().name(), c.name);
        EXPECT_TRUE(okno->gameObject().activeInHierarchy()) << c.name;
        DialogOkno* d = okno->GetComponent<DialogOkno>();
        EXPECT_EQ(d->okDialog, c.ok);
        EXPECT_EQ(d->dialogText->fontSize(), 33) << c.name;
        if (c.ok) {
            EXPECT_EQ(d->dialogOKText->fontSize(), 33);
        }
        EXPECT_TRUE(d->autoSchovej);
    }
    eng::Transform* ok = dm->ZobrazOkDialog("OK");
    EXPECT_FALSE(ok->GetComponent<DialogOkno>()->autoSchovej) << "an OK dialog waits for the player";
}

TEST_F(DialogMaking, MissingPiecesAreLoggedAndNothingIsMade) {
    // Passing nullptr picks the form with a callback, which makes no window without one. The
    // template is still set here, so the null result does not come from a missing template.
    EXPECT_EQ(dm->ZobrazOkDialog("Bez metody", nullptr), nullptr) << "the callback form needs a callback";
    dm->dialogOkno = nullptr;
    EXPECT_EQ(dm->ZobrazDialog("Bez sablony"), nullptr);
    EXPECT_TRUE(tw.log().Contains("<color=red>Dialog okno nebylo nastaveno!</color>"));
    dm->dialogOKOkno = nullptr;
    EXPECT_EQ(dm->ZobrazOkDialog("Bez ok sablony"), nullptr);
    EXPECT_TRUE(tw.log().Contains("<color=red>Dialog ok okno nebylo nastaveno!</color>"));
    // A template that can be copied but has no DialogOkno on it, so the failure is found only
    // after the copy has been made.
    eng::GameObject* holy = eng::GameObject::CreateWith<eng::RectTransform>("Holy");
    EXPECT_EQ(dm->ZobrazDialog("Bez okna", 2, 0, false, nullptr, true, holy, true), nullptr);
    // Destroying the copy may wait for the end of the frame, so the children are counted after a
    // step.
    tw.Step();
    EXPECT_EQ(dm->transform().childCount(), 0) << "a copy without a window component is not kept";
    for (const char* text : {"Bez sablony", "Bez ok sablony", "Bez okna"})
        EXPECT_TRUE(tw.log().Contains(std::string("DialogManager: ") + text)) << "requests are logged with their text";
}

TEST_F(DialogMaking, InVRTheFontShrinksOutsideTheStartScenesAndTheWindowComesNearer) {
    for (const char* name : {"Init", "InitVR", "Menu"}) tw.Register(name, [] {});
    // The manager's font size is 40. In VR it is cut to 28, seven tenths, in the Menu scene, but
    // stays 40 in Init and InitVR. The move to z = -1 depends on the VR mode alone and applies in
    // all three scenes.
    const struct {
        const char* scene;
        VR mode;
        int font;
        float z;
    } cases[] = {
        {"Menu", VR::Vypnuto, 40, 0},
        {"Menu", VR::GoogleVRTlacitkove, 28, -1},
        {"Menu", VR::OculusQuest, 28, -1},
        {"Init", VR::OculusQuest, 40, -1},
        {"InitVR", VR::GoogleVRTlacitkove, 40, -1},
    };
    for (const auto& c : cases) {
        tw.Load(c.scene);
        hra::VR_System::_vr = c.mode;
        for (bool ok : {false, true}) {
            eng::Transform* okno = dm->ZobrazDialog("VR", 2, 0, ok, nullptr, true, nullptr, true);
            ASSERT_TRUE(okno) << "the manager survives the load";
            DialogOkno* d = okno->GetComponent<DialogOkno>();
            EXPECT_EQ(d->dialogText->fontSize(), c.font) << c.scene << " mode " << int(c.mode);
            if (ok) {
                EXPECT_EQ(d->dialogOKText->fontSize(), 40) << "only the message shrinks";
            }
            EXPECT_EQ(eng::RectOf(*okno)->anchoredPosition3D().z, c.z) << c.scene << " mode " << int(c.mode);
        }
    }
}

TEST_F(DialogMaking, InVRAWindowOpensBetweenTheReticleAndThePlayerFacingThePlayer) {
    hra::VR_System::_vr = VR::OculusQuest;
    eng::GameObject* rigGo = eng::GameObject::Create("VR Rig");
    // The rig is switched off until its reticle is filled in, so that it wakes with the reticle
    // already known.
    rigGo->SetActive(false);
    rigGo->transform().SetPosition({1, 0, 0});
    auto* rig = rigGo->AddComponent<hra::VR_Kamera>();
    eng::GameObject* reticle = eng::GameObject::Create("Reticle", &rigGo->transform());
    reticle->transform().SetLocalPosition({0, 1, 5});
    rig->reticle.canvas = &reticle->transform();
    rigGo->SetActive(true);
    for (bool aktivni : {true, false}) {
        SCOPED_TRACE(aktivni ? "reticle on" : "reticle record off");
        rig->reticle.aktivni = aktivni;
        eng::Transform* okno = dm->ZobrazDialog("VR", 2, 0, false, nullptr, true, nullptr, true);
        if (aktivni) {
            // The reticle is at (1, 0, 0) + (0, 1, 5) = (1, 1, 5). Going 0.2 of the way back to
            // the rig at (1, 0, 0) takes off 0.2 in height and 1 in depth, which gives (1, 0.8,
            // 4).
            EXPECT_LT(eng::Distance(okno->position(), {1, 0.8f, 4}), 1e-4f) << "0.2 of the way to the rig";
            // The direction from the window to the player. A canvas is read from the side its
            // forward axis points away from, so forward must be the opposite of this.
            eng::Vector3 kHraci = eng::Normalized(eng::Vector3(1, 0, 0) - okno->position());
            EXPECT_LT(eng::Angle(okno->forward(), -kHraci), 0.05f) << "turned away from the rig: its face to the player";
            // The window is tilted towards the player, so its up cannot be the world's up; it must
            // be the world's up flattened onto the window's plane.
            EXPECT_LT(eng::Angle(okno->up(), eng::ProjectOnPlane(eng::kUp, kHraci)), 0.05f) << "upright";
            EXPECT_EQ(okno->parent(), &dm->transform()) << "on the dialog canvas";
        } else {
            // With the reticle record off the window stays at its usual place on the canvas, just
            // nearer, as in VR without a rig.
            EXPECT_EQ(eng::RectOf(*okno)->anchoredPosition3D().z, -1);
        }
    }
}

// ---- the OK button and the gamepad selection ----

class DialogSelection : public DialogWorld {
protected:
    eng::Button* Play() {
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        return eng::DefaultControls::CreateButton(&canvas->transform(), "Play", "Play");
    }
};

TEST_F(DialogSelection, WithButtonsTheOKButtonIsSelectedAndTheOldSelectionComesBack) {
    AddHolder(Schema::Tlacitkove);
    eng::Button* play = Play();
    tw.Step();
    // The selection must be there before the dialog opens, since that is the one the dialog has to
    // remember and give back.
    events->SetSelectedGameObject(&play->gameObject());
    int callbacks = 0;
    Script("1.5 pad connect\n1.6 pad down south\n1.7 pad up south\n");
    eng::Ref<eng::Transform> okno = dm->ZobrazOkDialog("OK?", [&callbacks] { ++callbacks; });
    // The selection moves in the call that makes the window, before any frame has run.
    EXPECT_EQ(events->currentSelectedGameObject(), Okno(okno)->dialogOKButton.get());
    StepTo(2);
    // Pad A reaches the dialog in two ways, as the event system's submit on the selected OK button
    // and as the dialog's own test for a press. Were both to count, this would be 2.
    EXPECT_EQ(callbacks, 1) << "the pad's submit and the press test confirm once";
    EXPECT_EQ(events->currentSelectedGameObject(), &play->gameObject());
}

TEST_F(DialogSelection, WithTouchTheSelectionIsLeftAlone) {
    AddHolder(Schema::Dotykove);
    eng::Button* play = Play();
    tw.Step();
    events->SetSelectedGameObject(&play->gameObject());
    eng::Ref<eng::Transform> okno = dm->ZobrazOkDialog("OK?");
    EXPECT_EQ(events->currentSelectedGameObject(), &play->gameObject());
    // Closing is checked as well as opening, because the selection could also be changed by an
    // attempt to give it back.
    Okno(okno)->SchovejOkno();
    EXPECT_EQ(events->currentSelectedGameObject(), &play->gameObject());
}

TEST_F(DialogSelection, TheOKButtonCanBeClickedByName) {
    // The click comes within the first second, when a key would not yet count, and goes to the
    // object by its name.
    Script("0.3 click OK\n");
    int callbacks = 0;
    eng::Ref<eng::Transform> okno = dm->ZobrazOkDialog("OK?", [&callbacks] { ++callbacks; });
    StepTo(0.6);
    EXPECT_EQ(callbacks, 1);
    // A script that names an object it cannot find only logs this text, so its absence shows that
    // the click had a target.
    EXPECT_FALSE(tw.log().Contains("no UI object of that name"));
    StepTo(2.7);
    EXPECT_FALSE(okno);
}

// ---- callers without a manager, and the scene message ----

TEST(DialogWithoutManager, RequestsAreLoggedAndNothingBreaks) {
    test::TestWorld tw;
    // The test means something only if no manager is left over from an earlier one, so this is
    // checked first.
    ASSERT_EQ(DialogManager::instance, nullptr);
    // The static forms can be called without a manager: they log the text and return null, so
    // callers must be ready for a null window.
    EXPECT_EQ(DialogManager::Zobraz("Zadny manazer"), nullptr);
    EXPECT_EQ(DialogManager::Zobraz("S casem", 4, false), nullptr);
    EXPECT_EQ(DialogManager::ZobrazOk("Ok bez manazera"), nullptr);
    EXPECT_EQ(DialogManager::ZobrazOk("Ok s metodou", [] {}), nullptr);
    auto* zprava = eng::GameObject::Create("Zprava")->AddComponent<hra::DialogZprava>();
    zprava->text = "Zprava ze sceny";
    // The scene message returns nothing to check, so its text in the log below is the proof that
    // the request came through.
    zprava->Proved();
    tw.Step();
    for (const char* text : {"Zadny manazer", "S casem", "Ok bez manazera", "Ok s metodou", "Zprava ze sceny"})
        EXPECT_TRUE(tw.log().Contains(text)) << text;
    EXPECT_TRUE(tw.log().Contains("DialogManager neexistuje"));
}

TEST(DialogWithoutManager, TheInstanceIsClearedWhenTheManagerGoes) {
    test::TestWorld tw;
    DialogManager* dm = scenes::BuildDialogManager();
    EXPECT_EQ(DialogManager::instance, dm);
    EXPECT_TRUE(DialogManager::Zobraz("Jeste je"));
    // The destruction takes effect with the next step, and only then must the static instance be
    // cleared. A pointer left behind would send the next request to a destroyed manager.
    eng::Destroy(&dm->gameObject());
    tw.Step();
    EXPECT_EQ(DialogManager::instance, nullptr);
    EXPECT_EQ(DialogManager::Zobraz("Uz neni"), nullptr);
}

class DialogMessage : public DialogWorld {};

TEST_F(DialogMessage, ShowsItsTextForItsOwnTime) {
    AddHolder();
    // A length of 1 hides the window at 1 + 1 = 2 s, so its scale is 0 by 2.3 s. A length of 0
    // sets no time limit, and the window is still full after 10 s.
    const struct {
        float delka;
        double hiddenBy;  // 0: still up at 10 s
    } cases[] = {{1, 2.3}, {0, 0}};
    for (const auto& c : cases) {
        auto* zprava = eng::GameObject::Create("Zprava")->AddComponent<hra::DialogZprava>();
        zprava->text = "Nemohu pustit";
        zprava->delkaTrvaniOverride = c.delka;
        // The second case begins where the first one stopped, so its times are counted from here
        // and not from the start of the world.
        double start = Now();
        zprava->Proved();
        // Proved does not return the window, so it is fetched as the newest, that is the last,
        // child of the manager.
        eng::Ref<eng::Transform> okno = dm->transform().GetChild(dm->transform().childCount() - 1);
        EXPECT_EQ(Okno(okno)->dialogText->text(), "Nemohu pustit");
        StepTo(start + (c.hiddenBy > 0 ? c.hiddenBy : 10));
        EXPECT_EQ(Scale(okno), c.hiddenBy > 0 ? 0.f : 1.f) << c.delka;
        // Removes the window at once, so that the one without a time limit does not stay behind.
        Okno(okno)->SchovejOkno(true, false);
        tw.Step();
    }
}

}  // namespace
