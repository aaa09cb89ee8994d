/*
 * Shared groundwork for components that switch scene objects by conditions. TestPodminky turns a
 * condition number into an answer about platform, headset or control scheme, and Aplikuj carries a
 * decision out on six lists. KlicPocitadla and PocitadloDosazeno keep a persistent run counter,
 * the first naming the entry in the preferences that the second raises.
 */
#include "_Skripty/GUI/Zobrazeni/Pomocne/ZobrazSchovejSpolecne.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra::zobraz {
namespace {

using Typ = KonfigurujJoystickyNastaveni::TypOvladani;

// Without a scheme holder no type matches, so button and touch control can both be false.
bool Schema(Typ typ) {
    auto* k = KonfigurujJoystickyNastaveni::instance;
    return k && k->typOvladani == typ;
}

bool GearVR() { return VR_System::instance && VR_System::instance->RozsireniGearVR(); }

// The conditions the older generation does not know.
bool JenNovejsi(int hodnota) {
    switch (hodnota) {
        case 457: case 486: case 488: case 489: case 525: case 1500: return true;
        default: return false;
    }
}

}  // namespace

// With starsiGenerace set, the numbers in JenNovejsi are refused before any device is asked.
// Numbers with no case end as false, so an unsupported condition is simply not met.
bool TestPodminky(int hodnota, bool starsiGenerace) {
    if (starsiGenerace && JenNovejsi(hodnota)) return false;
    const bool tv = PlatformyManager::MamTV();
    switch (hodnota) {
        case 0: return Schema(Typ::Tlacitkove);
        case 1: return Schema(Typ::Dotykove);
        case 50: return KonfigurujJoystickyNastaveni::instance && KonfigurujJoystickyNastaveni::instance->PouzivamGamepad();
        case 60: return PlatformyManager::MamShield();
        // TV and AndroidTV share one answer.
        case 100: case 200: return tv;
        case 400: return VR_System::MamVR();
        case 410: return VR_System::MamStandaloneVR();
        case 450: return VR_System::MamDaydreamVR();
        case 455: return VR_System::MamPicoVR();
        case 457: return VR_System::MamOculus();
        case 460: return VR_System::MamOculusRift();
        // Gear VR is ruled out first, so 470 and 485 do not hold together.
        case 470: return VR_System::instance && !GearVR() && VR_System::MamOculusGo();
        case 485: return GearVR();
        case 486: return VR_System::MamOculusQuest();
        case 488: return VR_System::MamPimaxPortalVR();
        case 489: return VR_System::MamNoloSonic();
        case 490: return VR_System::MamKvortaVR();
        case 495: return VR_System::MamGoogleVR();
        case 525: return VR_System::MamQuestLike();
        case 550: return VR_System::MamMergeCube();
        case 600: return eng::SystemInfo::supportsGyroscope();
        case 700: return PlatformyManager::MamDesktop();
        case 900: return PlatformyManager::TestPlatformy(PlatformyManager::WebPlatforma::IDNet);
        case 1000: return PlatformyManager::TestPlatformy(PlatformyManager::WebPlatforma::Kongregate);
        case 1050: return PlatformyManager::TestPlatformy(PlatformyManager::WebPlatforma::SuperHry);
        // A TV fails this and 1200 while it meets 100 and 200.
        case 1100: return !tv && eng::SystemInfo::deviceType() == eng::DeviceType::Handheld;
        case 1200: return !tv;
        case 1375: return true;
        default: return false;  // AppleTV, AR, MergeVR, WebGL, iOS, WindowsStore, Editor, ...
    }
}

// The switching-off list of each pair comes second, so an object in both zobraz and schovej ends
// hidden, and a control in both interactivity lists ends disabled. Empty references are skipped.
void Aplikuj(const Seznamy& s) {
    for (const auto& o : s.zobraz)
        if (o) o->SetActive(true);
    for (const auto& o : s.schovej)
        if (o) o->SetActive(false);
    for (const auto& c : s.interaktivuj)
        if (c) c->SetInteractable(true);
    for (const auto& c : s.deinteraktivuj)
        if (c) c->SetInteractable(false);
    for (const auto& a : s.animatorAktivuj)
        if (a) a->SetEnabled(true);
    for (const auto& a : s.animatorDeaktivuj)
        if (a) a->SetEnabled(false);
}

// Only the first object of each list enters the key: "Panel" with "Sipka" first in zobraz and an
// empty schovej gives "Panel_Sipka". Renaming or reordering those objects therefore starts a new
// count, and components with equal names and first objects share one.
std::string KlicPocitadla(const std::string& jmeno, const std::vector<eng::Ref<eng::GameObject>>& zobraz,
                          const std::vector<eng::Ref<eng::GameObject>>& schovej) {
    std::string klic = jmeno;
    for (const auto* seznam : {&zobraz, &schovej}) {
        if (seznam->empty()) continue;
        if (const eng::GameObject* prvni = seznam->front().get()) {
            klic += "_" + prvni->name();
        } else {
            // The key is still usable, but it changes once the reference is filled in.
            eng::LogWarningf("GUIZobrazSchovej: {}: prvni objekt seznamu chybi, klic pocitadla je bez nej", jmeno);
        }
    }
    return klic;
}

// The call itself counts, and the new number is stored before the comparison. With pocet 3 the
// calls return false, false, true, and true from then on, since the number keeps growing. A pocet
// of 1 or less is met on the first call.
bool PocitadloDosazeno(const std::string& klic, int pocet) {
    const int n = eng::Prefs::GetInt(klic, 0) + 1;
    eng::Prefs::SetInt(klic, n);
    return n >= pocet;
}

}  // namespace hra::zobraz
