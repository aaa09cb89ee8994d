/*
 * Switches the game between play modes, from a button press to the reloaded scene. The viewer
 * choices pass through TestANastav, which asks TestVR first; the cube and switching off go
 * straight to NastavVR. NastavVR stores the mode, then either leaves the loading to
 * NactiScenuInit, reloads by itself after a possible warning, or only recolours the icon. Start
 * brings the menu's look in line with the mode in force and drops a VR mode whose required gamepad
 * is absent.
 */
#include "_Skripty/VR/Menu/VR_Menu.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/platform/device.h"
#include "engine/platform/orientation.h"
#include "engine/store/prefs.h"
#include "engine/render/screen.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using VR = VR_System::VR;
constexpr float kCasDialogu = 6;

bool PouzivamGamepad() {
    return KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad();
}

void ZnovuPodlePlatformy() {
    if (KonfigurujJoystickyNastaveni::instance) KonfigurujJoystickyNastaveni::instance->NastavPodlePlatformy();
}

// False when there is nobody to show it.
bool Dialog(std::string (GUILokalizaceManager::*zprava)() const) {
    if (DialogManager::instance && GUILokalizaceManager::instance)
        DialogManager::instance->ZobrazDialog((GUILokalizaceManager::instance->*zprava)(), kCasDialogu);
    // The result is false even when the dialog was shown, so a failed check can explain itself and
    // return in one statement.
    return false;
}

void Aktivni(eng::GameObject* o, bool stav) {
    if (o) o->SetActive(stav);
}

}  // namespace

void VR_Menu::ProvedGoogleVRTlacitkove() { TestANastav(VR::GoogleVRTlacitkove); }
void VR_Menu::ProvedGoogleVRBezTlacitek() { TestANastav(VR::GoogleVRBezTlacitek); }
void VR_Menu::ProvedKvortaVRTlacitkove() { TestANastav(VR::KvortaVRTlacitkove); }
void VR_Menu::ProvedKvortaVRBezTlacitek() { TestANastav(VR::KvortaVRBezTlacitek); }
void VR_Menu::ProvedPimaxPortalVR() { TestANastav(VR::PimaxPortal); }
void VR_Menu::ProvedMergeCube() { NastavVR(VR::MergeCube); }
void VR_Menu::ProvedVypnutiVR() { NastavVR(VR::Vypnuto); }

void VR_Menu::ProvedZobrazPanelVRsVypinacem() {
    if (VR_System::MamVR()) NastavVR(VR::Vypnuto);
    else if (typyVRPanel && PanelManager::instance) PanelManager::instance->ZobrazPanel(typyVRPanel.get());
}

void VR_Menu::ProvedNastavDefaultniVRsVypinacem() {
    if (VR_System::MamVR()) NastavVR(VR::Vypnuto);
    else if (defaultniVR == VR::MergeCube) NastavVR(VR::MergeCube);
    else TestANastav(defaultniVR);
}

void VR_Menu::ProvedCardboardVR() {
    eng::Log("<color=red>STARE</color>");
    ProvedGoogleVRTlacitkove();
}

void VR_Menu::ProvedBezTlacitekVR() {
    eng::Log("<color=red>STARE</color>");
    ProvedGoogleVRBezTlacitek();
}

void VR_Menu::ProvedMergeVR() { eng::Log("<color=red>STARE</color>"); }

// Every viewer is worn with the phone's left side down.
void VR_Menu::TestANastav(VR typVR) {
    if (TestVR(VROrientace::LandscapeLeft)) NastavVR(typVR);
}

bool VR_Menu::TestVR(VROrientace orientace) {
    // The checks run from gamepad to gyroscope to orientation and stop at the first failure, so
    // the player sees one reason at a time.
    if (vyzadujeOvladac && !PouzivamGamepad()) return Dialog(&GUILokalizaceManager::LokalizacePotrebujesGamepad);
    if (!eng::SystemInfo::supportsGyroscope()) return Dialog(&GUILokalizaceManager::LokalizacePotrebujesGyroscope);
    GUILokalizaceManager* l = GUILokalizaceManager::instance;
    const bool vlevo = orientace == VROrientace::LandscapeLeft;
    using O = eng::DeviceOrientation;
    // For a LandscapeLeft request, a phone held LandscapeLeft passes, Portrait asks for a turn
    // with the text for 90, and LandscapeRight asks with the text for 180. ZpravaOrientace returns
    // false, so showing the message also refuses the mode. Positions not listed, such as lying
    // flat, are refused without a message.
    switch (eng::Orientation::device()) {
        case O::Portrait:
        case O::PortraitUpsideDown:
            return ZpravaOrientace(l ? (vlevo ? l->LokalizaceLandscapeLeft("90") : l->LokalizaceLandscapeRight("90")) : "",
                                   vlastniDialog.potrebujiLandscape.get());
        case O::LandscapeRight:
            return !vlevo || ZpravaOrientace(l ? l->LokalizaceLandscapeLeft("180") : "", vlastniDialog.potrebujiLandscapeOpacny.get());
        case O::LandscapeLeft:
            return vlevo || ZpravaOrientace(l ? l->LokalizaceLandscapeRight("180") : "", vlastniDialog.potrebujiLandscapeOpacny.get());
        default: return false;
    }
}

// In the own window when the scene has one, with the menu's interaction hidden meanwhile.
bool VR_Menu::ZpravaOrientace(const std::string& text, eng::Transform* vlastni) {
    DialogManager* d = DialogManager::instance;
    if (!d || !GUILokalizaceManager::instance) return false;
    if (vlastni) d->ZobrazDialog(text, kCasDialogu, 0, false, {}, true, &vlastni->gameObject(), true);
    else d->ZobrazDialog(text, kCasDialogu);
    return false;
}

void VR_Menu::NastavVR(VR typVR) {
    if (loadingPanel && PanelManager::instance) PanelManager::instance->ZobrazPanel(loadingPanel.get());
    // The mode is set before InitVRScena, the icon, the warning and the joystick setup, so all of
    // these run under the new choice.
    VR_System::_vr = typVR;
    eng::Prefs::SetInt("VRSystem", int(typVR));
    VR_System* system = VR_System::instance;
    // When the VR scene is wanted and already active, NactiScenuInit does the loading; returning
    // here keeps NactiLevel from loading a second time and skips the warning.
    if (system && system->InitVRScena() && eng::SceneManager::GetActiveScene().name == system->nastaveni.scena) {
        if (NactiScenuInit::instance) NactiScenuInit::instance->NactiScenu();
        ZnovuPodlePlatformy();
        return;
    }
    if (nactiScenu) {
        // The placeholder is swapped for the real name because LoadScene finds a scene by name.
        // The field keeps that name for later calls.
        if (jmenoSceny == "<current>") jmenoSceny = eng::SceneManager::GetActiveScene().name;
        StartRoutine(NactiLevel(jmenoSceny));
    } else {
        if (VRIkonka) VRIkonka->SetColor(VR_System::MamVR() ? barvaAktivniho : barvaNeaktivniho_);
        StartRoutine(ZobrazVarovani());
    }
    ZnovuPodlePlatformy();
}

// The name is taken by value because the routine outlives the call that starts it, and its frame
// needs its own copy across the waits.
eng::Routine VR_Menu::NactiLevel(std::string nacitanaScena) {
    // Lets NastavVR finish, joystick setup included, before the warning and the load.
    co_await eng::EndOfFrame{};
    // Holds the load back while the warning is up, 10 seconds by default; with no warning to show
    // it goes on without that wait.
    co_await StartRoutine(ZobrazVarovani());
    eng::SceneManager::LoadScene(nacitanaScena);
}

// An Android build: only the Android texts apply.
eng::Routine VR_Menu::ZobrazVarovani() {
    const Varovani::OS* zaznam = VR_System::MamMergeCube() ? &varovani.MergeCube
                                 : VR_System::MamGoogleVR() ? &varovani.GoogleVR
                                                            : nullptr;
    if (!zaznam) co_return;
    const std::string text = zaznam->aktivniAndroid ? zaznam->android : std::string();
    if (text.empty()) co_return;
    if (DialogManager::instance)
        DialogManager::instance->ZobrazDialog(text, zaznam->casZobrazeni, eng::Screen::height(), false, {}, false, nullptr, true);
    // Lasts as long as the dialog, so the scene change in NactiLevel does not cut the text off.
    co_await eng::WaitRealSeconds{zaznam->casZobrazeni};
    co_await eng::NextFrame{};
}

void VR_Menu::Start() {
    const bool vlastniViewer = VR_System::MamKvortaVR();
    // An active VR mode hides the button unless it is the one MamKvortaVR reports; the device
    // conditions hide it even then.
    if (VRMenuTlacitko &&
        (PlatformyManager::MamShield() || PlatformyManager::MamDesktop() || PlatformyManager::MamTV() ||
         (VR_System::MamVR() && !vlastniViewer) || VR_System::MamStandaloneVR()))
        VRMenuTlacitko->SetActive(false);
    // Leaves before the gamepad check below, so a standalone headset is never switched out of VR
    // for lack of one.
    if (VR_System::MamStandaloneVR()) return;
    if (VRIkonka) {
        // Read before the tint on the next line, otherwise the active colour would be kept as the
        // inactive one.
        barvaNeaktivniho_ = VRIkonka->color();
        if (VR_System::MamVR()) VRIkonka->SetColor(barvaAktivniho);
    }
    Aktivni(VRAktivni.get(), VR_System::MamVR());
    Aktivni(VRNeaktivni.get(), !VR_System::MamVR());
    // TestVR looks for the gamepad only when a mode is chosen, so a stored mode is checked again
    // here, where the gamepad may be gone.
    if (VR_System::MamVR() && vyzadujeOvladac && !PouzivamGamepad()) {
        NastavVR(VR::Vypnuto);
        eng::Log("Nemam gamepad, vypinam VR");
    }
}

}  // namespace hra
