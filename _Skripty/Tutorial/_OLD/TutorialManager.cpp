/*
 * Walks an ordered table of conditions to choose one page, shows it and records in the preferences
 * that it was seen. SpustTutorial first hides the pages, then either shows the choice or, when
 * there is none or it needs no showing, goes straight to OpustTutorial. Leaving resets the
 * TutorialVypnuti components, brings up the panel that follows and sets tutorialOpusten, whether a
 * caller or the timed routine asks for it.
 */
#include "_Skripty/Tutorial/_OLD/TutorialManager.h"

#include "_Skripty/GUI/Zobrazeni/ZobrazenoJednou.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Tutorial/Pomocne/TutorialVypnuti.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

using Schema = KonfigurujJoystickyNastaveni;

void TutorialManager::Start() {
    debug.autoSpust = false;
    debug.zobraz = false;
    if (autoSpust) SpustTutorial(0, true);
}

std::string TutorialManager::Klic(const eng::GameObject& stranka) const {
    return gameObject().name() + "_" + stranka.name() + "_tutorial";
}

eng::GameObject* TutorialManager::VyberStranku() {
    debug.autoSpust = false;
    debug.zobraz = false;
    // The first row whose condition holds and whose page is set wins, so the broad VR row must
    // stay below the device rows and ostatni at the end. An unset page passes the turn on: with a
    // gamepad in use and ovladac empty, desktop is tried next.
    const std::pair<const Stranka*, bool> poradi[] = {
        {&mergeCube, VR_System::MamMergeCube()},
        {&VRGamepad, VR_System::MamVR() && Schema::PouzivamGamepadVRKlasicky()},
        {&VRDaydream, VR_System::MamDaydreamVR()},
        {&VROculusGO, VR_System::MamOculusGo()},
        {&VROculusRift, VR_System::MamOculusRift()},
        {&VROculusQuest, VR_System::MamQuestLike()},
        {&VRPico, VR_System::MamPicoVR()},
        {&VR, VR_System::MamVR()},
        // The game is not built for tvOS: the Apple TV page is never chosen.
        {&ovladac, Schema::MamTlacitkoveOvladani() && Schema::instance->PouzivamGamepad()},
        {&desktop, Schema::MamTlacitkoveOvladani()},
        {&mobil, Schema::MamDotykoveOvladani()},
        {&ostatni, true},
    };
    for (const auto& [stranka, plati] : poradi)
        if (plati && *stranka) return stranka->get();
    if (Schema::MamTlacitkoveOvladani())
        eng::Log("<color=red>TM: V tlacitkovem ovladani zadny panel nesplnil podminku, nastav alespon Ostatni! (Null objekt)</color>");
    else
        eng::Log("<color=red>TM: Zadny panel nesplnil podminku, nastav alespon Ostatni! (Null objekt)</color>");
    return nullptr;
}

bool TutorialManager::SpustTutorial(float cas, bool vynut) {
    tutorialOpusten = false;
    casZobrazeni = cas;
    for (Stranka* s : {&mergeCube, &VRGamepad, &VRDaydream, &VROculusGO, &VROculusRift, &VROculusQuest, &VRPico, &VR,
                       &appleTV, &ovladac, &desktop, &mobil, &ostatni})
        if (*s) (*s)->SetActive(false);
    eng::GameObject* stranka = VyberStranku();
    const std::string klic = stranka ? Klic(*stranka) : std::string();
    // A recorded key or VseUzZobrazeno stops only an unforced start. casZobrazeni still holds cas
    // here, so the panel that follows is shown with the caller's time; after a shown page it is 0.
    if (!stranka || (!vynut && (eng::Prefs::GetInt(klic) != 0 || VseUzZobrazeno()))) {
        OpustTutorial();
        return false;
    }
    if (panelTutorial && panelManager) panelManager->ZobrazPanel(panelTutorial.get(), casZobrazeni);
    stranka->SetActive(true);
    // Recorded on showing, not on leaving, so a tutorial cut off midway still counts as seen.
    eng::Prefs::SetInt(klic, 1);
    casZobrazeni = 0;
    if (autoVypnuti.aktivni) {
        // A timer left from an earlier start would close the new page too soon.
        StopRoutine(automatickeOpusteni_);
        automatickeOpusteni_ = StartRoutine(AutomatickeOpusteni());
    }
    return true;
}

void TutorialManager::OpustTutorial() {
    eng::Log("TM: Opoustim tutorial");
    for (TutorialVypnuti* v : eng::FindObjectsOfType<TutorialVypnuti>()) v->Resetuj();
    if (autoVypnuti.aktivni) StopRoutine(automatickeOpusteni_);
    const PanelManager::Panely* soucasny = panelManager ? panelManager->SoucasnyPanel() : nullptr;
    // Leaving twice does not show the following panel again while it is the current one.
    if (panelManager && panelPoTutorialu && !(soucasny && soucasny->panel.get() == panelPoTutorialu.get()))
        panelManager->ZobrazPanel(panelPoTutorialu.get(), casZobrazeni);
    tutorialOpusten = true;
}

eng::Routine TutorialManager::AutomatickeOpusteni() {
    co_await eng::WaitRealSeconds(autoVypnuti.cas);
    OpustTutorial();
}

}  // namespace hra
