/*
 * Switches between the panels listed in panely and applies what belongs to the one shown: pause,
 * focus, cursor, extra objects, sound and hooks. The public calls stop any waiting switch and go
 * to Prepni, directly or through the delayed routine Pozdeji; Prepni finds the record and Aktivuj
 * applies it. soucasny_ and minuly_ are indexes into panely for the current and the previous
 * record, and focus, sound and the way back all depend on them. Update watches for the back input
 * and triggers the current panel's escape action.
 */
#include "_Skripty/Panely/PanelManager.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Managery/KurzorManager.h"
#include "_Skripty/Metody/MetodyManager.h"
#include "_Skripty/Panely/SubPanel.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/platform/application.h"
#include "engine/platform/cursor.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/util/log.h"

namespace hra {
namespace {

void Vyber(eng::GameObject* go) {
    if (eng::EventSystem* es = eng::EventSystem::current()) es->SetSelectedGameObject(go);
}

// A focus button needs its substitute when it is inactive or not interactable.
bool NahradniTlacitko(eng::GameObject* tlacitko) {
    // No button means no substitute, and the caller then selects null, which clears the selection.
    // A button without a Selectable counts as usable.
    if (!tlacitko) return false;
    if (!tlacitko->activeInHierarchy()) return true;
    auto* s = tlacitko->GetComponent<eng::Selectable>();
    return s && !s->IsInteractable();
}

bool EscapeStisknuto() {
    eng::Keyboard* k = eng::Keyboard::current();
    return k && k->down(eng::Key::Escape);
}

}  // namespace

void PanelManager::ZobrazPanel(eng::GameObject* jakyPanel) {
    // A delayed switch still waiting would otherwise fire later and replace the panel shown now.
    StopAllRoutines();
    Prepni(jakyPanel, true, false);
}

void PanelManager::ZobrazPanel(const std::string& jakyPanel) { ZobrazPanel(NajdiPanelPodleJmena(jakyPanel)); }

void PanelManager::ZobrazPanel(eng::GameObject* jakyPanel, float cas) {
    StopAllRoutines();
    StartRoutine(Pozdeji(jakyPanel, cas, false));
}

void PanelManager::ZobrazPanel(const std::string& jakyPanel, float cas) {
    ZobrazPanel(NajdiPanelPodleJmena(jakyPanel), cas);
}

void PanelManager::ZobrazPanelExit(eng::GameObject* jakyPanel) {
    StopAllRoutines();
    Prepni(jakyPanel, true, true);
}

void PanelManager::ZobrazPanelExit(eng::GameObject* jakyPanel, float cas) {
    StopAllRoutines();
    StartRoutine(Pozdeji(jakyPanel, cas, true));
}

// The panel is taken as a Ref by value, so the routine keeps its own copy across the wait. Prepni
// handles the case where it holds nothing by then.
eng::Routine PanelManager::Pozdeji(eng::Ref<eng::GameObject> panel, float cas, bool exitFocus) {
    // A delay of 0.05 just waits for the end of the frame; 0.5 waits half a second of real time,
    // which matters because a pausing panel sets the time scale to 0.
    if (cas < 0.1f) co_await eng::EndOfFrame{};
    else co_await eng::WaitRealSeconds(cas);
    Prepni(panel.get(), true, exitFocus);
}

void PanelManager::ZobrazMinulyPanel(bool highlightExit) {
    Panely* minuly = Zaznam(minuly_);
    if (!minuly) {
        eng::Log("<color=red>PanelManager: Zadny minuly panel nebyl nastaven!</color>");
        return;
    }
    StopAllRoutines();
    Prepni(minuly->panel.get(), true, highlightExit);
}

void PanelManager::ZobrazSubPanel(eng::GameObject* jakyPanel, eng::GameObject* subPanel) {
    // Goes first so that the panel is already switched on when its SubPanel runs. A null panel is
    // only logged there, hence the check that follows.
    ZobrazPanel(jakyPanel);
    if (jakyPanel)
        if (auto* s = jakyPanel->GetComponent<SubPanel>()) s->Proved(subPanel);
}

void PanelManager::ZobrazSubPanel(eng::GameObject* jakyPanel, const std::string& subPanel) {
    ZobrazPanel(jakyPanel);
    if (jakyPanel)
        if (auto* s = jakyPanel->GetComponent<SubPanel>()) s->Proved(subPanel);
}

void PanelManager::ZobrazPrvniPanel(bool vynut) {
    // Without vynut the first panel appears only when no panel is current, so a panel already
    // chosen is kept. It is shown without a sound.
    if (prvniPanel && (soucasny_ < 0 || vynut)) Prepni(prvniPanel.get(), false, false);
}

eng::GameObject* PanelManager::NajdiPanelPodleJmena(const std::string& jmeno) const {
    if (jmeno.empty()) eng::Log("<color=red>PanelManager: Nebylo zadano jmeno panelu</color>");
    for (const Panely& p : panely)
        if (p.panel && p.panel->name() == jmeno) return p.panel.get();
    eng::Logf("<color=red>PanelManager: Panel {} nebyl nalezen</color>", jmeno);
    return nullptr;
}

void PanelManager::Prepni(eng::GameObject* jakyPanel, bool zvuk, bool exitFocus) {
    if (!jakyPanel) {
        eng::Log("<color=red>PanelManager: Zadny panel nebyl prepnut</color>");
        return;
    }
    // One pass hides and shows in list order. Say B of A, B, C is being shown and its hook
    // switches to C: the inner call hides B and makes C current, and the flag then stops this loop
    // from hiding C. Before the activation soucasny_ still names the old panel, which must be
    // hidden, so the index alone is not enough.
    bool aktivovan = false;
    for (int i = 0; i < int(panely.size()); ++i) {
        if (panely[i].panel.get() == jakyPanel) {
            Aktivuj(i, zvuk, exitFocus);
            aktivovan = true;
        // A hook of the shown panel may have switched on to a later one: that one stays shown.
        } else if (panely[i].panel && !(aktivovan && i == soucasny_)) {
            panely[i].panel->SetActive(false);
        }
    }
    // Compared by name, not by object. MuzuZobrazitPanel answers false until this has been set.
    if (prvniPanel && prvniPanel->name() == jakyPanel->name()) prvniPanelZobrazen_ = true;
}

void PanelManager::Aktivuj(int index, bool zvuk, bool exitFocus) {
    // Both indexes change before anything else runs, so a switch made from a hook sees this panel
    // as the previous one.
    minuly_ = soucasny_;
    soucasny_ = index;
    // Hooks below may switch again; read the record by index each time.
    panely[index].panel->SetActive(true);
    Pauza(panely[index]);
    if (VR_System::MamVR()) {
        if (VR_Kamera::instance) VR_Kamera::instance->ZobrazKurzor(!panely[index].VR.schovejKurzor);
        if (!panely[index].VR.GUITransformace.empty() && VR_Nastaveni::instance)
            VR_Nastaveni::instance->NastavVRGui(panely[index].VR.GUITransformace);
    }
    Fokus(panely[index], zvuk, exitFocus);
    Kurzor(panely[index]);
    Objekty(panely[index]);
    // Hooks run after pause, focus, cursor and objects are set, so this call does not overwrite
    // what they change there.
    if (panely[index].metody.HasSceneListeners()) panely[index].metody.Invoke();
    if (panely[index].metodaZobrazPanel) panely[index].metodaZobrazPanel();
}

void PanelManager::Pauza(const Panely& zaznam) {
    // Any other setting leaves the time scale as it is. In both cases the callback runs before the
    // time scale changes.
    if (zaznam.pauza == Panely::Pauza::Aktivace) {
        if (metodaPauzaAktivace) metodaPauzaAktivace();
        eng::Time::SetTimeScale(0);
    } else if (zaznam.pauza == Panely::Pauza::Deaktivace) {
        if (metodaPauzaDeaktivace) metodaPauzaDeaktivace();
        eng::Time::SetTimeScale(1);
    }
}

void PanelManager::Fokus(const Panely& zaznam, bool zvuk, bool exitFocus) {
    if (!zaznam.GUIVyber.vyber) {
        Vyber(nullptr);
        if (VR_System::MamVR() && VR_Kamera::instance) VR_Kamera::instance->ZrusSelectableVybrane();
        Zvuk(zvuk, false);
    } else if (exitFocus) {
        // Aktivuj has already moved the indexes, so minuly_ is the panel being left, and its
        // vyberExit decides where the focus lands. With no previous panel there is neither a
        // selection nor a sound.
        if (Panely* minuly = Zaznam(minuly_)) {
            HighlightTlacitka(*minuly, true);
            Zvuk(zvuk, true);
        }
    } else {
        HighlightTlacitka(zaznam, false);
        Zvuk(zvuk, false);
    }
}

void PanelManager::HighlightTlacitka(const Panely& zaznam, bool exitHighlight) {
    // In VR without the classic gamepad nothing stays selected; both the event system's choice and
    // the camera's own are cleared.
    if (VR_System::MamVR() && !KonfigurujJoystickyNastaveni::PouzivamGamepadVRKlasicky()) {
        Vyber(nullptr);
        if (VR_Kamera::instance) VR_Kamera::instance->ZrusSelectableVybrane();
        return;
    }
    if (!eng::EventSystem::current() || !zaznam.GUIVyber.vyber) return;
    const Panely::VyberGUI& v = zaznam.GUIVyber;
    if (exitHighlight) {
        if (!NahradniTlacitko(v.vyberExit.get())) Vyber(v.vyberExit.get());
        else if (v.vyberExitNahradni) Vyber(v.vyberExitNahradni.get());
        else eng::Logf("<color=red>Nahradni Exit tlacitko nebylo nastaveno, ale je volano! </color>{}", zaznam.JmenoPanelu());
        return;
    }
    // The main button comes first, then its substitute. A missing substitute is logged only when
    // buttons are used for control, unlike in the exit case above.
    if (!NahradniTlacitko(v.vyber.get())) Vyber(v.vyber.get());
    else if (v.vyberNahradni) Vyber(v.vyberNahradni.get());
    else if (KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani())
        eng::Logf("<color=red>Nahradni tlacitko nebylo nastaveno, ale je volano! </color>{}", zaznam.JmenoPanelu());
}

void PanelManager::Kurzor(const Panely& zaznam) {
    // In VR the pointer is handled by VR_Kamera in Aktivuj, so the desktop cursor is left alone.
    if (VR_System::MamVR() || !KurzorManager::instance) return;
    KurzorManager::instance->SetAktivace(!zaznam.schovejKurzor);
    eng::Cursor::SetLockState(zaznam.schovejKurzor ? eng::CursorLockMode::Locked : eng::CursorLockMode::None);
    eng::Cursor::SetVisible(!zaznam.schovejKurzor);
}

void PanelManager::Objekty(const Panely& zaznam) {
    // Both lists of the other panels are switched off before this panel's own lists are applied,
    // so an object shared by two panels ends up as the shown one wants it. The record is
    // recognised by address, so it must be an element of panely.
    if (zaznam.zobrazSchovej.ostatniSchovej)
        for (const Panely& jiny : panely) {
            if (&jiny == &zaznam) continue;
            for (auto& o : jiny.zobrazSchovej.zobraz)
                if (o) o->SetActive(false);
            for (auto& o : jiny.zobrazSchovej.schovej)
                if (o) o->SetActive(false);
        }
    for (auto& o : zaznam.zobrazSchovej.zobraz)
        if (o) o->SetActive(true);
    for (auto& o : zaznam.zobrazSchovej.schovej)
        if (o) o->SetActive(false);
}

void PanelManager::Zvuk(bool zvuk, bool exit) {
    // The sound settings come from the panel now shown, even when the focus came from the one
    // being left. Its own clip wins; without one the shared clip from audio plays.
    Panely* s = Zaznam(soucasny_);
    if (!zvuk || !s || s->zvuk.deaktivace || !audio.source) return;
    const eng::AudioClipPtr& vlastni = exit ? s->zvuk.vyberExit : s->zvuk.vyber;
    const eng::AudioClipPtr& globalni = exit ? audio.highlightExit : audio.highlight;
    if (vlastni) audio.source->PlayOneShot(vlastni);
    else if (globalni) audio.source->PlayOneShot(globalni);
}

void PanelManager::ZobrazEscapePanel() {
    Panely* s = Zaznam(soucasny_);
    // An open dialog blocks the back action, as does a panel with muzuEscape off.
    if (DialogOknoJeZobrazeno() || !s || !s->muzuEscape) return;
    // Copied before the click, because the button's listeners may switch panels or change the
    // record that s points to.
    eng::Ref<MetodyManager> metody = s->escapeMetody;
    if (s->escapeButton) s->escapeButton->onClick.Invoke();
    if (metody) metody->Proved();
}

void PanelManager::NastavEscapePanel(const std::string& jmeno, bool stav) {
    if (jmeno.empty()) {
        eng::Log("<color=red>PanelManager: Nebylo zadano jmeno panelu zruseni escape</color>");
        return;
    }
    // All records with this name are changed, not just the first; the log appears only when none
    // matched.
    bool nalezen = false;
    for (Panely& p : panely)
        if (p.JmenoPanelu() == jmeno) {
            p.muzuEscape = stav;
            nalezen = true;
        }
    if (!nalezen) eng::Logf("<color=red>PanelManager: Panel zruseni escape {} nebyl nalezen</color>", jmeno);
}

namespace {
void Prirad(PanelManager::Panely& p, PanelManager::Panely::MetodaZobrazPanel metoda, bool pridej) {
    if (pridej && p.metodaZobrazPanel) {
        // The old method is moved into a wrapper that calls it first, so adding A and then B runs
        // A, B. Without pridej the new method replaces the old one, and an empty one clears it.
        auto predtim = std::move(p.metodaZobrazPanel);
        p.metodaZobrazPanel = [predtim = std::move(predtim), metoda = std::move(metoda)] {
            predtim();
            if (metoda) metoda();
        };
    } else {
        p.metodaZobrazPanel = std::move(metoda);
    }
}
}  // namespace

void PanelManager::NastavMetoduPriZobrazeni(Panely::MetodaZobrazPanel metoda, bool pridej) {
    // Each record gets its own copy here; the overloads for a single panel can move the method
    // because they stop at the first match.
    for (Panely& p : panely) Prirad(p, metoda, pridej);
}

void PanelManager::NastavMetoduPriZobrazeni(eng::GameObject* panel, Panely::MetodaZobrazPanel metoda, bool pridej) {
    for (Panely& p : panely)
        if (p.panel.get() == panel) {
            Prirad(p, std::move(metoda), pridej);
            return;
        }
    eng::Logf("<color=red>PanelManager: Panel {} nebyl nalezen. Metoda neprirazena</color>", panel ? panel->name() : "");
}

void PanelManager::NastavMetoduPriZobrazeni(const std::string& jmeno, Panely::MetodaZobrazPanel metoda, bool pridej) {
    for (Panely& p : panely)
        if (p.JmenoPanelu() == jmeno) {
            Prirad(p, std::move(metoda), pridej);
            return;
        }
    eng::Logf("<color=red>PanelManager: Panel {} nebyl nalezen. Metoda neprirazena</color>", jmeno);
}

void PanelManager::SchovejPanely() {
    // Hides only the panel objects: the indexes, the time scale and the cursor stay as the last
    // shown panel left them.
    for (Panely& p : panely)
        if (p.panel) p.panel->SetActive(false);
}

bool PanelManager::MuzuZobrazitPanel() const {
    return prvniPanelZobrazen_.value_or(false) && LevelManager::instance &&
           LevelManager::instance->ZobrazujiGratulaci() == false;
}

void PanelManager::Update() { ZpetVstup(); }

void PanelManager::ZpetVstup() {
    if (!VR_System::MamVR()) {
        eng::Gamepad* pad = eng::Gamepad::current();
        if (EscapeStisknuto() || (pad && pad->down(eng::GamepadButton::East))) ZobrazEscapePanel();
        return;
    }
    Panely* s = Zaznam(soucasny_);
    if (!s || !VR_Kamera::instance) return;
    // These devices use the controller's back button, and the return keeps them away from the
    // Escape handling at the end, which stops XR.
    if (VR_System::MamStandaloneVR() || VR_System::MamPimaxPortalVR()) {
        if (VR_Kontroler::instance && VR_Kontroler::instance->StisknutiVRTlacitkaZpet()) ZobrazEscapePanel();
        if (VR_System::MamDaydreamVR() && EscapeStisknuto()) eng::Application::Quit();
        return;
    }
    // On other headsets a press counts as back only if the panel asks for it, while Escape leaves
    // VR instead of going back a panel.
    if (s->VR.tlacitkoJeEscapeButton && VR_Kamera::instance->StisknutiVRTlacitkaDolu()) ZobrazEscapePanel();
    if (EscapeStisknuto() && VR_System::instance) VR_System::instance->StopXR(true);
}

}  // namespace hra
