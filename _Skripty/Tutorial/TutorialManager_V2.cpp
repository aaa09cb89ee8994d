/*
 * Picks one tutorial page for the current headset or control scheme, shows it unless it was seen
 * before, and leaves it by timer or press. ProvedSpustTutorial hides the pages, VyberStranku
 * chooses one, and ZobrazStranku shows it and records it in the prefs. Showing can start two
 * routines, the automatic leave and the wait for a press; both end in ProvedOpustTutorial, which
 * stops the pair and brings up the follow-up panel.
 */
#include "_Skripty/Tutorial/TutorialManager_V2.h"

#include "_Skripty/GUI/Zobrazeni/ZobrazenoJednou.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/mouse.h"
#include "engine/input/touch.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Schema = KonfigurujJoystickyNastaveni;

bool GamepadVR() { return VR_System::MamVR() && Schema::PouzivamGamepadVRKlasicky(); }

bool StiskGamepaduVR() {
    using T = VR_Kontroler::TypStisknuti;
    if (VR_Kontroler::GamepadA(T::Dolu) || VR_Kontroler::GamepadX(T::Dolu) || VR_Kontroler::GamepadB(T::Dolu) ||
        VR_Kontroler::GamepadY(T::Dolu))
        return true;
    // Both index queries run each frame: each keeps its own edge.
    VR_Kontroler* k = VR_Kontroler::instance;
    const bool primary = k && k->GamepadPrimaryIndexDolu();
    const bool secondary = k && k->GamepadSecondaryIndexDolu();
    return primary || secondary || VR_Kontroler::GamepadPrimaryShoulder() || VR_Kontroler::GamepadSecondaryShoulder();
}

// Works without a settings instance or a mouse; whichever is absent just counts as not pressed.
bool StiskMimoVR() {
    const Schema* schema = Schema::instance;
    if (schema && (schema->TestStiskuTlacitka() || schema->TestDotykuBegan())) return true;
    const eng::Mouse* mys = eng::Mouse::current();
    return mys && mys->down(eng::MouseButton::Left);
}

}  // namespace

bool TutorialStiskOpusteni() {
    // Tested before plain VR, which is also true in this case; with a classic gamepad in use only
    // its own buttons count.
    if (GamepadVR()) return StiskGamepaduVR();
    if (VR_System::MamVR())
        return (VR_Kamera::instance && VR_Kamera::instance->StisknutiVRTlacitkaDolu()) || StiskMistoVR();
    return StiskMimoVR();
}

void TutorialManager_V2::Awake() {
    eng::Touchscreen::EnableExtendedSupport();
    // Remembers the enable, so OnDestroy disables only what was enabled here, and only once.
    dotykZapnut_ = true;
}

void TutorialManager_V2::OnDestroy() {
    if (dotykZapnut_) eng::Touchscreen::DisableExtendedSupport();
    dotykZapnut_ = false;
}

void TutorialManager_V2::Start() {
    debug.autoSpust = false;
    debug.zobraz = false;
    // Forced, so the page appears even if the prefs already mark it as seen.
    if (autoSpust) ProvedSpustTutorial(0, true);
}

// Joins both object names: manager "Uvod" and page "Mobil" give "Uvod_Mobil_tutorial". Renaming
// either object changes the key, and the earlier record no longer applies.
std::string TutorialManager_V2::Klic(const eng::GameObject& stranka) const {
    return gameObject().name() + "_" + stranka.name() + "_tutorial";
}

TutorialManager_V2::TutorialNastaveni& TutorialManager_V2::VyberStranku() {
    debug.autoSpust = false;
    debug.zobraz = false;
    PlatformyNastaveni& p = platformy;
    // The first match wins. The gamepad page therefore replaces a headset's own page, and the
    // general VR page must stay below the named headsets or it would hide theirs.
    if (VR_System::MamMergeCube()) return p.mergeCube;
    if (GamepadVR()) return p.VR.gamepad;
    if (VR_System::MamDaydreamVR()) return p.VR.daydream;
    if (VR_System::MamOculusGo()) return p.VR.oculusGO;
    if (VR_System::MamOculusRift()) return p.VR.oculusRift;
    if (VR_System::MamOculusQuest()) return p.VR.oculusQuest;
    if (VR_System::MamPimaxPortalVR()) return p.VR.pimaxPortal;
    if (VR_System::MamNoloSonic()) return p.VR.noloSonic;
    if (VR_System::MamPicoVR()) return p.VR.pico;
    if (VR_System::MamVR()) return p.VR.normalni;
    // The Apple TV page is never chosen: the game is not built for tvOS.
    if (Schema::MamTlacitkoveOvladani()) {
        if (Schema::instance->PouzivamGamepad()) return p.ovladac;
        if (PlatformyManager::MamDesktop()) return p.desktop;
        return p.ostatni;
    }
    if (Schema::MamDotykoveOvladani()) return p.mobil;
    return p.ostatni;
}

bool TutorialManager_V2::ProvedSpustTutorial(float cas, bool vynut) {
    tutorialOpusten = false;
    casZobrazeni = cas;
    // Hiding comes before the choice, so a page left from an earlier run does not stay up beside
    // the new one. Pages without a UI are skipped.
    auto schovej = [](TutorialNastaveni& s) {
        if (s.UI) s.UI->SetActive(false);
    };
    PlatformyNastaveni& p = platformy;
    for (TutorialNastaveni* s : {&p.mergeCube, &p.VR.gamepad, &p.VR.oculusGO, &p.VR.oculusRift, &p.VR.oculusQuest,
                                 &p.VR.pimaxPortal, &p.VR.pico, &p.VR.daydream, &p.VR.noloSonic, &p.VR.normalni,
                                 &p.appleTV, &p.ovladac, &p.desktop, &p.mobil, &p.ostatni})
        schovej(*s);
    const bool zobrazeno = ZobrazStranku(VyberStranku(), vynut);
    // A page that is missing or already seen counts as left at once, so the follow-up panel still
    // gets its turn.
    if (!zobrazeno) ProvedOpustTutorial();
    return zobrazeno;
}

bool TutorialManager_V2::ZobrazStranku(TutorialNastaveni& stranka, bool vynut) {
    // Even a forced start fails without a UI; vynut only skips the seen-before tests below.
    if (!stranka.UI) return false;
    const std::string klic = Klic(*stranka.UI);
    if (!vynut && (eng::Prefs::GetInt(klic) != 0 || VseUzZobrazeno())) return false;
    if (panel.tutorial && panel.panelManager) panel.panelManager->ZobrazPanel(panel.tutorial.get(), casZobrazeni);
    stranka.UI->SetActive(true);
    zobrazenaStranka_ = stranka.UI->name();
    if (vypnutiInterakci.aktivni) {
        // On a restart the former wait would otherwise run on beside the new one and could close
        // the page before its minimum time.
        StopRoutine(interakce_);
        interakce_ = StartRoutine(VypnutiInterakci());
    }
    // Recorded on showing, not on leaving, so a tutorial broken off midway also counts as seen.
    eng::Prefs::SetInt(klic, 1);
    // The given time is used up by the tutorial panel, so leaving later passes 0. If no page was
    // shown, this line is not reached and the time goes to the follow-up panel instead.
    casZobrazeni = 0;
    if (stranka.autoVypnuti.aktivni) {
        // Stops the earlier countdown, which would otherwise close the new page on the old
        // schedule.
        StopRoutine(automatickeOpusteni_);
        automatickeOpusteni_ = StartRoutine(AutomatickeOpusteni(stranka.autoVypnuti.cas));
    }
    return true;
}

void TutorialManager_V2::ProvedOpustTutorial() {
    eng::Log("TM: Opoustim tutorial");
    StopRoutine(automatickeOpusteni_);
    // A press after an automatic leave would show the follow-up panel again over the player's choice.
    StopRoutine(interakce_);
    PanelManager* pm = panel.panelManager.get();
    const PanelManager::Panely* soucasny = pm ? pm->SoucasnyPanel() : nullptr;
    // Skipped when the follow-up panel is already the current one. Without a panel manager only
    // the state below is updated.
    if (pm && panel.opustTutorial && !(soucasny && soucasny->panel.get() == panel.opustTutorial.get()))
        pm->ZobrazPanel(panel.opustTutorial.get(), casZobrazeni);
    zobrazenaStranka_.clear();
    tutorialOpusten = true;
}

eng::Routine TutorialManager_V2::AutomatickeOpusteni(float cas) {
    co_await eng::WaitRealSeconds(cas);
    ProvedOpustTutorial();
}

eng::Routine TutorialManager_V2::VypnutiInterakci() {
    // Presses are not polled until the minimum time has passed.
    co_await eng::WaitRealSeconds(vypnutiInterakci.minimalniCas);
    co_await eng::WaitUntil([] { return TutorialStiskOpusteni(); });
    ProvedOpustTutorial();
}

}  // namespace hra
