/*
 * Holds the VR mode for the whole run on an object that survives scene loads, and starts, stops
 * and recentres XR for it. Init settles the mode and remembers the screen orientation, then
 * NactiInitVR decides whether the application goes on at once, warns about a missing gyroscope or
 * opens the introductory scene. VR_Nastaveni later calls StartXR, StopXR, XRRecenter and
 * OmezOrientaci as each scene needs them. A failed start ends in VynuceneVypnutiVR, which clears
 * the mode and reloads the scene without VR.
 */
#include "_Skripty/VR/VR_System.h"

#include <algorithm>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/System/PlatformyManager.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The common mask for controllers held in a hand; NactiOvladace adds Left or Right to it to sort
// them by side.
constexpr std::uint32_t kDoRuky = eng::xr::HeldInHand | eng::xr::Controller;

}  // namespace

const char* VRNazev(VR_System::VR mode) {
    switch (mode) {
        case VR_System::VR::Vypnuto: return "Vypnuto";
        case VR_System::VR::GoogleVRTlacitkove: return "GoogleVRTlacitkove";
        case VR_System::VR::GoogleVRBezTlacitek: return "GoogleVRBezTlacitek";
        case VR_System::VR::MergeCube: return "MergeCube";
        case VR_System::VR::KvortaVRTlacitkove: return "KvortaVRTlacitkove";
        case VR_System::VR::KvortaVRBezTlacitek: return "KvortaVRBezTlacitek";
        case VR_System::VR::DaydreamVR: return "DaydreamVR";
        case VR_System::VR::OculusRift: return "OculusRift";
        case VR_System::VR::OculusGo: return "OculusGo";
        case VR_System::VR::OculusQuest: return "OculusQuest";
        case VR_System::VR::PicoVR: return "PicoVR";
        case VR_System::VR::PimaxPortal: return "PimaxPortal";
        case VR_System::VR::NoloSonic: return "NoloSonic";
    }
    // Reached when the number matches no enumerator, which a mode cast from a stored integer can
    // be.
    return "Neznamy";
}

void VR_System::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
    NactiOvladace();
}

void VR_System::OnEnable() {
    // The handler captures this, so the returned handle is kept and OnDisable removes the
    // listener; otherwise a scene load could call into a destroyed object.
    sceneListener_ = eng::SceneManager::sceneLoaded().AddListener(
        [this](eng::Scene, eng::LoadSceneMode) { PoNacteniSceny(); });
    deviceListener_ = eng::xr::XR::deviceConnected().AddListener([this](eng::xr::InputDevice) { NactiOvladace(); });
}

void VR_System::OnDisable() {
    eng::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    eng::xr::XR::deviceConnected().RemoveListener(deviceListener_);
}

void VR_System::Init() {
    debug = DebugNastaveni{};
    naklonVertikalniOffset = eng::Prefs::GetInt(naklonVertikalniOffsetKey);
    // Only the state matching autoOrientace_ is saved, and OmezOrientaci(false) restores by the
    // same flag. This has to run before the first lock, or the locked orientation would be
    // remembered as the original.
    if (autoOrientace_) {
        const eng::AutoRotation& a = eng::Orientation::autoRotation();
        puvodniAutoOrientace_ = {a.toLandscapeLeft, a.toLandscapeRight, a.toPortrait, a.toPortraitUpsideDown};
    } else {
        puvodniOrientace_ = eng::Orientation::current();
    }
    eng::Log("VR System: Oculus Quest je vynuceno");
    // The value is written and read straight back, so _vr becomes OculusQuest whatever mode was
    // stored before.
    eng::Prefs::SetInt("VRSystem", int(VR::OculusQuest));
    _vr = VR(eng::Prefs::GetInt("VRSystem"));
    NastavVRLogo();
}

void VR_System::NastavVRLogo() {
    if (objekty.empty()) return;
    // Everything is hidden before anything is shown, because an object may be listed in several
    // records and a later one would hide it again.
    for (auto& o : objekty)
        for (auto& z : o.zobraz)
            if (z) z->SetActive(false);
    auto vybrany = std::find_if(objekty.begin(), objekty.end(), [](const ObjektyNastaveni& o) {
        return std::find(o.typVR.begin(), o.typVR.end(), _vr) != o.typVR.end();
    });
    // A record without types is the fallback, used only when no record names the mode. Its place
    // in the list does not matter, unlike in VR_Nastaveni::VratIndexAktivniVR.
    if (vybrany == objekty.end())
        vybrany = std::find_if(objekty.begin(), objekty.end(), [](const ObjektyNastaveni& o) { return o.typVR.empty(); });
    if (vybrany == objekty.end()) return;
    for (auto& z : vybrany->zobraz)
        if (z) z->SetActive(true);
    // New copies are made on each call, with no search for existing ones.
    for (auto& t : vybrany->instance)
        if (t) eng::Instantiate(*t);
}

void VR_System::NactiOvladace() {
    eng::xr::XR::GetDevices(vsechnaZarizeni_);
    for (const auto& d : vsechnaZarizeni_)
        eng::Logf("VR System: Nalezene zarizeni | {} | {}", d.name, eng::xr::CharacteristicsText(d.characteristics));
    eng::xr::XR::GetDevicesWithCharacteristics(kDoRuky, ovladaceDoRuky_);
    for (const auto& d : ovladaceDoRuky_)
        eng::Logf("VR System: Ovladac do ruky | {} | {}", d.name, eng::xr::CharacteristicsText(d.characteristics));
    eng::xr::XR::GetDevicesWithCharacteristics(kDoRuky | eng::xr::Left, ovladacLevy_);
    eng::xr::XR::GetDevicesWithCharacteristics(kDoRuky | eng::xr::Right, ovladacPravy_);
}

void VR_System::PoNacteniSceny() {
    if (!DialogManager::instance || !GUILokalizaceManager::instance || !nastaveni.initVRScena) return;
    if (eng::SceneManager::GetActiveScene().name != nastaveni.scena) return;
    // The flag lives in the preferences, so "first time" spans runs of the application: the first
    // visit to the introductory scene just sets it, and later visits show the troubleshooting
    // dialog.
    if (eng::Prefs::GetInt("InitVR_ZobrazenoJednou") == 1) {
        DialogManager::instance->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceTroubleVR(), 10, 500, false,
                                              nullptr, true, nullptr, false);
        eng::Log("Init VR neni poprve, zobrazuji varovani");
    } else {
        eng::Prefs::SetInt("InitVR_ZobrazenoJednou", 1);
        eng::Log("Init VR poprve");
    }
}

void VR_System::NactiInitVR() {
    // True at most until the warning has been shown once, since the branch below stores
    // vrNemamGyroHlaska.
    bool bezGyra = eng::Prefs::GetInt("vrNemamGyroHlaska") == 0 && !eng::SystemInfo::supportsGyroscope() &&
                   !eng::Application::isEditor() && !PlatformyManager::MamTV() && !PlatformyManager::MamShield() &&
                   nastaveni.dialogBezVR;
    // The order matters: a standalone headset goes straight on, before the gyroscope warning and
    // the introductory scene are considered.
    if (MamStandaloneVR()) {
        PokracujPo(0);
    } else if (debug.dialogBezVR || bezGyra) {
        eng::Prefs::SetInt("vrNemamGyroHlaska", 1);
        if (DialogManager::instance && GUILokalizaceManager::instance)
            DialogManager::instance->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceVarovaniBezGyra(), 10,
                                                  eng::Screen::height(), false, nullptr, true, nullptr, false);
        // The wait leaves time to read the message before NactiScenu moves on.
        PokracujPo(12);
    } else if (nastaveni.initVRScena && (debug.initVRScena || MuzuNacistInitVR())) {
        // The one branch that does not lead to PokracujPo: the introductory scene is loaded
        // instead.
        NactiSamotnou(nastaveni.scena);
    } else if (nastaveni.initVRScena && MamVR()) {
        StartRoutine(OrientaceRutina());
    } else {
        PokracujPo(0);
    }
    LogNactenehoZarizeni();
}

bool VR_System::MuzuNacistInitVR() const {
    bool windowsStore = false;  // never on this platform
    return !PlatformyManager::MamDesktop() && !PlatformyManager::MamTV() && !PlatformyManager::MamShield() &&
           (eng::SystemInfo::supportsGyroscope() || eng::Application::isEditor()) && !windowsStore &&
           eng::Prefs::GetInt("InitVR_Zobrazeno") != 1;
}

void VR_System::LogNactenehoZarizeni() const {
    eng::Logf("VR System [Loaded device name]: {}", eng::xr::XR::loadedDeviceName());
}

void VR_System::NactiSamotnou(const std::string& scena) { eng::SceneManager::LoadScene(scena); }

void VR_System::PokracujPo(double sekundy) { StartRoutine(PokracujRutina(sekundy)); }

eng::Routine VR_System::PokracujRutina(double sekundy) {
    // Real seconds pass even when game time is stopped. The manager is looked up after the wait,
    // as it may not be the same one by then.
    co_await eng::WaitRealSeconds(sekundy);
    if (NactiScenuInit::instance) NactiScenuInit::instance->NactiScenu();
}

eng::Routine VR_System::OrientaceRutina() {
    co_await eng::WaitRealSeconds(1);
    // The orientation is locked after one second and the application goes on two seconds later, so
    // the screen has turned before the next scene loads.
    OmezOrientaci(true);
    co_await eng::WaitRealSeconds(2);
    PokracujPo(0);
}

eng::Routine VR_System::StartXR() {
    if (eng::Application::isEditor()) co_return;
    eng::Log("Initializing XR...");
    eng::xr::XR::InitializeLoader();
    co_await eng::WaitUntil([] { return eng::xr::XR::isInitializationComplete(); });
    // Initialization also counts as complete when it failed, so the missing loader is what reveals
    // the failure. The subsystems must not be started without one.
    if (!eng::xr::XR::activeLoader()) {
        eng::LogError("Initializing XR Failed.");
        if (DialogManager::instance && GUILokalizaceManager::instance)
            DialogManager::instance->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceNeniPodporovanVRMode("VR"));
        VynuceneVypnutiVR();
        co_return;
    }
    eng::Log("XR initialized.");
    eng::Log("Starting XR...");
    eng::xr::XR::StartSubsystems();
    eng::Log("XR started.");
}

void VR_System::StopXR(bool setRestart) {
    if (XRAktivni()) {
        eng::Log("Stopping XR...");
        // The reverse of StartXR: the subsystems stop while their loader still exists, and the
        // loader goes last.
        eng::xr::XR::StopSubsystems();
        eng::Log("XR stopped.");
        eng::Log("Deinitializing XR...");
        eng::xr::XR::DeinitializeLoader();
        eng::Log("XR deinitialized.");
    }
    // The MamVR test prevents endless reloading: VR_Nastaveni calls StopXR(true) in scenes running
    // with the mode Vypnuto, and each call would otherwise load the scene again.
    if (setRestart && MamVR()) VynuceneVypnutiVR();
}

void VR_System::VynuceneVypnutiVR() {
    // The mode is cleared before the reload so that the Start methods of the fresh scene already
    // see VR switched off. Resetting recenterProbehl lets a later activation recentre again.
    _vr = VR::Vypnuto;
    eng::Prefs::DeleteKey("VRSystem");
    if (KonfigurujJoystickyNastaveni::instance) KonfigurujJoystickyNastaveni::instance->NastavPodlePlatformy();
    recenterProbehl = false;
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

void VR_System::XRRecenter(bool vynut) {
    // Recentring happens once until VynuceneVypnutiVR clears the flag, unless vynut forces it;
    // otherwise every scene change would turn the player's view.
    if (recenterProbehl && !vynut) return;
    for (auto& subsystem : eng::xr::XR::inputSubsystems()) {
        subsystem.TryRecenter();
        eng::Logf("Recenter: {}", subsystem.text);
    }
    recenterProbehl = true;
    eng::Log("VR Nastaveni: Delam XR recenter");
}

void VR_System::OmezOrientaci(bool stav) {
    // A reference to the engine's own settings, so the assignments below take effect directly.
    eng::AutoRotation& a = eng::Orientation::autoRotation();
    if (stav) {
        if (autoOrientace_) a = {false, false, false, false};
        eng::Orientation::Set(eng::ScreenOrientation::LandscapeLeft);
        eng::Log("VRSystem: Landscape Left");
        return;
    }
    if (!autoOrientace_) {
        eng::Orientation::Set(puvodniOrientace_);
        return;
    }
    // Returns to free rotation, limited to the directions that Init found allowed.
    eng::Orientation::Set(eng::ScreenOrientation::AutoRotation);
    a = {puvodniAutoOrientace_.autorotateToLandscapeLeft, puvodniAutoOrientace_.autorotateToLandscapeRight,
         puvodniAutoOrientace_.autorotateToPortrait, puvodniAutoOrientace_.autorotateToPortraitUpsideDown};
}

void VR_System::UlozZobrazeniInitVR() { eng::Prefs::SetInt("InitVR_Zobrazeno", 1); }

bool VR_System::XRAktivni() const { return eng::xr::XR::isInitializationComplete(); }

// Asks whether the display is running, while XRAktivni above only tells that initialization has
// finished.
bool VR_System::isPresent() const { return eng::xr::XR::displayRunning(); }

bool VR_System::MamXRZarizeni(std::uint32_t characteristics) const {
    // Queries the devices afresh, so the answer does not depend on when NactiOvladace last ran.
    std::vector<eng::xr::InputDevice> found;
    eng::xr::XR::GetDevicesWithCharacteristics(characteristics, found);
    return !found.empty();
}

bool VR_System::RozsireniGearVR() {
    // The call also clears the forced debug mode, so it is more than a query; the answer is false
    // every time.
    debug.vynucena = DebugVynucena::Vypnuto;
    return false;
}

}  // namespace hra
