/*
 * Holds the control scheme and the gamepad flag and changes them from input polled each frame.
 * NastavPodlePlatformy sets the starting scheme and starts a routine: outside VR it switches
 * between touch and buttons, in standalone VR between gamepad and hand controllers, and other VR
 * gets none. The setters store the value first and then tell the scene's KonfigurujJoysticky,
 * which reads it back through the static tests. The holder outlives scenes, so each scene load
 * applies the scheme again.
 */
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"

#include "_Skripty/Joysticky/KonfigurujJoysticky.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touch.h"
#include "engine/ui/event_system.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Typ = KonfigurujJoystickyNastaveni::TypOvladani;

std::span<const eng::Touch> AktivniDotyky() {
    eng::Touchscreen* t = eng::Touchscreen::current();
    // An empty span stands for no screen, no support or no finger, so callers need no device
    // checks. OnEnable requests the support this depends on.
    if (!t || !eng::Touchscreen::extendedSupportEnabled()) return {};
    return t->activeTouches();
}

bool EscapeDolu() {
    eng::Keyboard* k = eng::Keyboard::current();
    return k && k->down(eng::Key::Escape);
}

}  // namespace

void KonfigurujJoystickyNastaveni::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
    // The listener captures this, so the id is kept for OnDestroy to remove it before the pointer
    // goes stale.
    sceneLoadedId_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { PoNacteniSceny(); });
}

void KonfigurujJoystickyNastaveni::OnEnable() { eng::Touchscreen::EnableExtendedSupport(); }
void KonfigurujJoystickyNastaveni::OnDisable() { eng::Touchscreen::DisableExtendedSupport(); }

void KonfigurujJoystickyNastaveni::OnDestroy() {
    eng::SceneManager::sceneLoaded().RemoveListener(sceneLoadedId_);
    // Cleared only if it still points here, so a late destruction does not drop a newer holder.
    if (instance == this) instance = nullptr;
}

void KonfigurujJoystickyNastaveni::PoNacteniSceny() {
    if (KonfigurujJoysticky::instance) KonfigurujJoysticky::instance->NastavHighlight();
}

void KonfigurujJoystickyNastaveni::Ovladani(TypOvladani typ) {
    // Stored before the call because the partner reads it back. Setting the same scheme again
    // still fires the scene's events.
    typOvladani = typ;
    if (KonfigurujJoysticky::instance) KonfigurujJoysticky::instance->NastavHighlight();
}

void KonfigurujJoystickyNastaveni::PouzivamGamepad(bool stav) {
    pouzivamGamepad = stav;
    // Outside VR only the flag changes, and no event fires until the scheme is set.
    if (VR_System::MamVR()) PouzivamGamepadVRPostproces();
}

bool KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky() {
    return instance && instance->pouzivamGamepad && VR_System::instance &&
           VR_System::instance->VRGamepad == VR_System::TypVRGamepad::Klasicky;
}

bool KonfigurujJoystickyNastaveni::PouzivamGamepadVRUkazani() {
    return instance && instance->pouzivamGamepad && VR_System::instance &&
           VR_System::instance->VRGamepad == VR_System::TypVRGamepad::Ukazani;
}

bool KonfigurujJoystickyNastaveni::MamPripojenyGamepad() const { return !eng::Gamepad::all().empty(); }

bool KonfigurujJoystickyNastaveni::TestStiskuGamepadu() const {
    const eng::Gamepad* pad = eng::Gamepad::current();
    if (!pad) return false;
    using B = eng::GamepadButton;
    // Tests held buttons, so one kept down counts in every frame, not just the first.
    for (B b : {B::South, B::East, B::West, B::North, B::DpadUp, B::DpadDown, B::DpadLeft, B::DpadRight,
                B::LeftShoulder, B::RightShoulder})
        if (pad->held(b)) return true;
    // A stick at (0.3, 0.3) has length about 0.42 and does not count; (0.4, 0.4) has about 0.57
    // and does.
    return glm::length(pad->leftStick()) > 0.5f || glm::length(pad->rightStick()) > 0.5f || pad->leftTrigger() > 0.5f ||
           pad->rightTrigger() > 0.5f;
}

bool KonfigurujJoystickyNastaveni::TestStiskuTlacitka() const {
    eng::Keyboard* k = eng::Keyboard::current();
    return (k && k->anyDown()) || TestStiskuGamepadu();
}

bool KonfigurujJoystickyNastaveni::TestDotyku() const { return !AktivniDotyky().empty(); }

bool KonfigurujJoystickyNastaveni::TestDotykuBegan() const {
    auto d = AktivniDotyky();
    // Only the first touch is looked at, so a second finger landing while the first stays down
    // gives false.
    return !d.empty() && d.front().phase == eng::TouchPhase::Began;
}

bool KonfigurujJoystickyNastaveni::TestDotykuEnded() const {
    auto d = AktivniDotyky();
    return !d.empty() && d.front().phase == eng::TouchPhase::Ended;
}

bool KonfigurujJoystickyNastaveni::TestMysi() const {
    eng::Mouse* m = eng::Mouse::current();
    if (!m) return false;
    using M = eng::MouseButton;
    // Any movement counts, but a button counts only in the frame it goes down.
    return glm::length(m->delta()) > 0 || m->down(M::Left) || m->down(M::Right) || m->down(M::Middle);
}

void KonfigurujJoystickyNastaveni::NastavPodlePlatformy() {
    // Ends the polling routine of an earlier call; otherwise two would switch the scheme side by
    // side.
    StopAllRoutines();
    if (!PlatformyManager::MamVR()) {
        if (PlatformyManager::MamDesktop()) Ovladani(defaultniOvladani.desktop);
        else if (PlatformyManager::MamTV()) Ovladani(defaultniOvladani.TV);
        else Ovladani(defaultniOvladani.ostatni);
        StartRoutine(PrepinaniDotykTlacitka());
        return;
    }
    Ovladani(TypOvladani::Tlacitkove);
    if (PlatformyManager::MamStandaloneVR()) StartRoutine(PrepinaniVRGamepad());
}

eng::Routine KonfigurujJoystickyNastaveni::PrepinaniDotykTlacitka() {
    while (true) {
        // Without a partner in the scene, input switches nothing and the scheme stays as it was.
        if (KonfigurujJoysticky::instance) {
            if (typOvladani != Typ::Dotykove && TestDotyku()) {
                PouzivamGamepad(false);
                Ovladani(Typ::Dotykove);
                eng::Log("KJoyNas: Touch detekovan, zobrazuji");
            }
            // Tested after touch, so when both come in one frame the buttons win. A frame in which
            // Escape goes down is left out, so that key alone does not end the touch scheme.
            if (typOvladani != Typ::Tlacitkove && TestStiskuTlacitka() && !EscapeDolu()) {
                // The flag is set before the scheme, so listeners of the scheme's events already
                // read the new flag. A keyboard press leaves the flag as it was.
                if (TestStiskuGamepadu()) PouzivamGamepad(true);
                Ovladani(Typ::Tlacitkove);
                eng::Log("KJoyNas: Klavesa detekovana, schovavam touch panel");
            }
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine KonfigurujJoystickyNastaveni::PrepinaniVRGamepad() {
    eng::Log("KJoyNas: Zapinam prepinani VR");
    // The call below sets the selection through the event system, so the routine waits until there
    // is one.
    co_await eng::WaitWhile([] { return !eng::EventSystem::current(); });
    PouzivamGamepadVRPostproces();
    while (true) {
        // Only the input that would change the flag is watched, so the setter and its events run
        // on a change, not every frame.
        if (pouzivamGamepad) {
            if (VstupOvladacuVR()) PouzivamGamepad(false);
        } else if (TestStiskuGamepadu()) {
            PouzivamGamepad(true);
        }
        co_await eng::NextFrame{};
    }
}

void KonfigurujJoystickyNastaveni::PouzivamGamepadVRPostproces() {
    eng::EventSystem* es = eng::EventSystem::current();
    PanelManager* pm = PanelManager::instance;
    PanelManager::Panely* panel = pm ? pm->SoucasnyPanel() : nullptr;
    const char* zprava;
    if (PouzivamGamepadVRKlasicky()) {
        if (es && panel) {
            const auto& v = panel->GUIVyber;
            // The panel's first choice is selected only while visible, else the substitute; with
            // neither, the selection stays as it was.
            if (v.vyber && v.vyber->activeInHierarchy()) es->SetSelectedGameObject(v.vyber.get());
            else if (v.vyberNahradni) es->SetSelectedGameObject(v.vyberNahradni.get());
        }
        if (VR_Kamera::instance) VR_Kamera::instance->ZobrazKurzor(false);
        zprava = "KJoyNas: Pouzivam gamepad (klasicky)";
    } else {
        // Outside the classic mode nothing stays selected. The cursor then shows unless the
        // current panel hides it, and no panel counts as showing it.
        if (es) es->SetSelectedGameObject(nullptr);
        if (pm && VR_Kamera::instance) VR_Kamera::instance->ZobrazKurzor(!(panel && panel->VR.schovejKurzor));
        zprava = PouzivamGamepadVRUkazani() ? "KJoyNas: Pouzivam gamepad (ukazanim)" : "KJoyNas: Nepouzivam gamepad";
    }
    eng::Log(zprava);
    // The scheme is unchanged here, so only the events fire again: the flag decides between
    // VRGamepad and VRKontroler.
    if (KonfigurujJoysticky::instance) KonfigurujJoysticky::instance->Metody();
}

// Hand-controller input or movement of this frame hands the menus back to the pointer; without
// the headset's input facade a finger on the screen does. The vendor runtime's own button test
// is left out: the simulated runtime reports only the gamepad, whose press set the flag.
bool KonfigurujJoystickyNastaveni::VstupOvladacuVR() {
    if (VR_Kontroler* k = VR_Kontroler::instance)
        return VR_Kontroler::TouchButton() || k->XROvladac.ZmacknulJsemNeco() || k->XROvladac.PohnulJsemOvladacem();
    return instance && instance->TestDotyku();
}

}  // namespace hra
