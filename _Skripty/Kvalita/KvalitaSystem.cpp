/*
 * Chooses the graphics step, keeps it in memory and in the preferences, and sets resolution scale
 * and anti-aliasing. Awake restores the stored step and counts starts for the safe-quality check,
 * Init picks a step from the hardware on the first run and applies it to the scene, and Start
 * restores resolution and anti-aliasing. Choices persist through preference keys, several of which
 * are flags that make a step run once per installation. Pipeline assets in Pilmo, when there are
 * any, receive scale and sample count.
 */
#include "_Skripty/Kvalita/KvalitaSystem.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Kvalita/KvalitaManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace hra {
namespace {

// The three lists are indexed by the numeric value of a row's requirement, so each enumerator used
// there must lie in 0 to 3.
constexpr int kMHz[] = {1000, 1400, 2000, 2400};
constexpr int kJadra[] = {1, 2, 4, 8};
constexpr int kRamMB[] = {900, 1400, 2000, 2400};

struct Rozliseni {
    int stupen;
    const char* log;
    float scale;
    // The size is used just for the warning logged when there is no pipeline asset; otherwise the
    // scale is what gets applied.
    int sirka, vyska;  // 0: the size of the first frame
};
constexpr Rozliseni kRozliseni[] = {
    {0, "KS: 100%", 1.f, 0, 0},       {-1, "KS: 80%", 0.8f, 1920, 1080}, {-2, "KS: 70%", 0.7f, 1280, 720},
    {-3, "KS: 60%", 0.6f, 1024, 576}, {-4, "KS: 50%", 0.5f, 800, 450},
};

// Out-of-range levels fall to the nearest end: -1 gives 1 sample and 5 gives 8.
int VzorkyUrovne(int uroven) { return uroven <= 0 ? 1 : uroven == 1 ? 2 : uroven == 2 ? 4 : 8; }

bool Splnuje(const KvalitaSystem::DefaultniGrafika& r, int mhz, int jadra, int ram) {
    // A frequency of 0 passes, so a device that reports none is judged by cores and memory alone.
    // All limits are inclusive.
    return (mhz == 0 || mhz >= kMHz[int(r.pozadavkyCPU)]) && jadra >= kJadra[int(r.pozadavkyCPUJadra)] &&
           ram >= kRamMB[int(r.pozadavkyRAM)];
}

}  // namespace

void KvalitaSystem::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
    // Holds the highest step, not the number of rows: four rows give 3 and an empty table gives
    // -1, hence the 0 in the maximum below.
    pocetStupnuGrafiky_ = int(defaultniGrafika.size()) - 1;
    int ulozeny = eng::Prefs::GetInt("grafika");
    // The headset's count is included because Start adopts it later. With 3 from the table and 5
    // from the headset, a stored 5 is kept.
    int nejvyssi = std::max({pocetStupnuGrafiky_, PocetStupnuHeadsetu(), 0});
    // Without a table the count says nothing yet.
    if (ulozeny < 0 || (ulozeny > nejvyssi && !defaultniGrafika.empty())) {
        eng::LogErrorf("<color=red>KvalitaSystem: ulozeny stupen {} je mimo 0..{}</color>", ulozeny, nejvyssi);
        ulozeny = std::clamp(ulozeny, 0, nejvyssi);
    }
    SetStupenGrafiky(ulozeny);
    // Runs after the stored step is restored, so that its drop to 0 is not overwritten.
    TestBezpecneKvality();
}

// Own first-frame work, after `Init` from the system manager.
void KvalitaSystem::Start() {
    // Read before any resolution step is applied, since NastavRozliseni reports this size for step
    // 0.
    rozliseniPuvodniSirka_ = eng::Screen::width();
    rozliseniPuvodniVyska_ = eng::Screen::height();
    if (int r = eng::Prefs::GetInt("grafikaRozliseni"); r < 0) NastavRozliseni(r);
    if (antialiasing.aktivni) {
        // Writes the level that the next call reads, so the order matters.
        VychoziAA();
        NastavManualniAA();
    }
    if (int pocet = PocetStupnuHeadsetu(); pocet > 0) pocetStupnuGrafiky_ = pocet;
}

// Once per installation, the anti-aliasing level of this headset.
void KvalitaSystem::VychoziAA() const {
    // Once the flag is set, later starts leave the level alone and the player's own choice
    // survives.
    if (eng::Prefs::GetInt("grafika_manualniAA_defaultNastaveno") == 1) return;
    using V = VR_System;
    const AntialiasingNastaveni& a = antialiasing;
    bool gear = V::instance && V::instance->RozsireniGearVR();
    AntialiasingNastaveni::Antialiasing uroven = a.ostatni;
    // The first matching headset wins, and one that matches none keeps ostatni.
    if (V::MamOculusGo()) uroven = gear ? a.oculusGear : a.oculusGo;
    else if (V::MamOculusRift()) uroven = a.oculusRift;
    else if (V::MamOculusQuest()) uroven = a.oculusQuest;
    else if (V::MamPicoVR()) uroven = a.picoVR;
    else if (V::MamDaydreamVR()) uroven = a.daydreamVR;
    else if (V::MamPimaxPortalVR())
        uroven = eng::SystemInfo::deviceName().find("Pimax Crystal") != std::string::npos ? a.pimaxCrystalVR : a.pimaxPortalVR;
    else if (V::MamNoloSonic()) uroven = a.noloSonicVR;
    eng::Prefs::SetInt("grafika_manualniAA", int(uroven));
    eng::Prefs::SetInt("grafika_manualniAA_defaultNastaveno", 1);
}

int KvalitaSystem::PocetStupnuHeadsetu() const {
    using V = VR_System;
    const PocetStupnuNastaveni& p = pocetStupnuOverride;
    if (V::MamOculusGo()) return V::instance && V::instance->RozsireniGearVR() ? p.oculusGear : p.oculusGO;
    if (V::MamOculusRift()) return p.oculusRift;
    if (V::MamOculusQuest()) return p.oculusQuest;
    if (V::MamPicoVR()) return p.picoVR;
    if (V::MamDaydreamVR()) return p.daydreamVR;
    if (V::MamPimaxPortalVR()) return p.pimaxPortalVR;
    if (V::MamNoloSonic()) return p.noloSonicVR;
    // Zero means no headset count applies, and callers then keep the one from the table.
    return 0;
}

void KvalitaSystem::NastavRozliseni(int stupen) {
    for (const Rozliseni& r : kRozliseni) {
        // A step outside 0 to -4 matches no row, so the scale stays as it was and just the closing
        // log line is written.
        if (r.stupen != stupen) continue;
        eng::Log(r.log);
        if (!Pilmo.empty()) NastavPilmoRenderScale(r.scale);
        else eng::LogWarningf("KvalitaSystem: okno nemeni rozliseni ({} x {} se nenastavi)",
                              r.sirka ? r.sirka : rozliseniPuvodniSirka_, r.sirka ? r.vyska : rozliseniPuvodniVyska_);
    }
    eng::Logf("KvalitaSystem: Rozliseni [ {} x {} ]", eng::Screen::width(), eng::Screen::height());
}

std::string KvalitaSystem::TextRozliseni() const {
    // The first asset stands for all of them, as they are given the same scale. A 1920 x 1080
    // window at 0.7 reads 1344 x 756; rounding keeps a product just below a whole number from
    // losing a pixel.
    float scale = Pilmo.empty() || !Pilmo.front() ? 1.f : Pilmo.front()->renderScale();
    return fmt::format("{} x {}", int(std::lround(float(eng::Screen::width()) * scale)),
                       int(std::lround(float(eng::Screen::height()) * scale)));
}

void KvalitaSystem::NastavManualniAA() { NastavVzorky(VzorkyUrovne(eng::Prefs::GetInt("grafika_manualniAA"))); }

void KvalitaSystem::NastavVzorky(int vzorky) {
    // Off is written differently on the two paths: 1 sample for a pipeline asset, 0 for the
    // engine's quality settings.
    if (!Pilmo.empty()) NastavPilmoAA(std::max(vzorky, 1));
    else eng::QualitySettings::SetAntiAliasing(vzorky <= 1 ? 0 : vzorky);
}

void KvalitaSystem::NastavPilmoRenderScale(float hodnota) {
    for (eng::RenderPipelineAsset* a : Pilmo)
        if (a) a->SetRenderScale(hodnota);
}

void KvalitaSystem::NastavPilmoAA(int hodnota) {
    for (eng::RenderPipelineAsset* a : Pilmo)
        if (a) a->SetMsaaSampleCount(hodnota);
}

void KvalitaSystem::SetStupenGrafiky(int stupen) {
    // Memory and preferences change together, without a range check, so callers must pass a valid
    // step. The scene does not change until NastavGrafiku runs.
    grafika_ = stupen;
    eng::Prefs::SetInt("grafika", stupen);
}

void KvalitaSystem::TestBezpecneKvality() {
    // The presence of the key decides, not its value.
    if (!bezpecnaKvalita.aktivni || eng::Prefs::HasKey("bezpecnaKvalita_prosla")) return;
    int pocet = eng::Prefs::GetInt("bezpecnaKvalita_pocetSpusteni");
    // The counter grows with each start until BezpecnaKvalitaProsla is called. With pocetNezdaru
    // at 3, three unconfirmed starts store 1, 2 and 3, and the fourth drops the quality.
    if (pocet >= bezpecnaKvalita.pocetNezdaru) {
        DialogManager* dialogy = eng::FindObjectOfType<DialogManager>();
        if (dialogy && GUILokalizaceManager::instance)
            dialogy->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceBezpecnaKvalitaSnizeno(), 4, 300, false,
                                  nullptr, true, nullptr, false);
        SetStupenGrafiky(0);
        eng::Prefs::SetInt("grafika_manualniAA", 0);
        // Ends the check for good, so the player can raise the quality again without another drop.
        eng::Prefs::SetInt("bezpecnaKvalita_prosla", 1);
        eng::Log("KvalitaSystem: Nastal nejaky problem, snizuji kvalitu na minimum");
    }
    eng::Prefs::SetInt("bezpecnaKvalita_pocetSpusteni", pocet + 1);
}

void KvalitaSystem::Init() {
    // The engine reports Android, so the desktop and Apple tables stay unused.
    PrvniSpusteni();
    _ozmoQualitySettings = ozmoQualitySettings;
    if (KvalitaManager* manager = eng::FindObjectOfType<KvalitaManager>()) manager->NastavGrafiku(-1);
    _init = true;
}

int KvalitaSystem::VyberRadek(const std::vector<DefaultniGrafika>& tabulka, int mhz, int jadra, int ram) {
    int vybrany = 0;
    for (int i = 0; i < int(tabulka.size()); ++i) {
        // Stops at the first row the device fails, so rows must run from weakest to strongest. A
        // nedetekuj row must still be met but is not picked: if rows 0 to 2 pass and row 2 is
        // marked, the result is 1. Failing row 0 still gives 0.
        if (!Splnuje(tabulka[i], mhz, jadra, ram)) break;
        if (!tabulka[i].nedetekuj) vybrany = i;
    }
    return vybrany;
}

void KvalitaSystem::PrvniSpusteni() {
    if (eng::Prefs::GetInt("prvniSpusteni_grafika") == 1) return;
    int mhz = eng::SystemInfo::processorFrequency();
    int jadra = eng::SystemInfo::processorCount();
    int ram = eng::SystemInfo::systemMemorySize();
    eng::Logf("KvalitaSystem CPU: {}", mhz);
    eng::Logf("KvalitaSystem CPU Jadra: {}", jadra);
    eng::Logf("KvalitaSystem RAM: {}", ram);
    // The hardware picks a row, the platform range may move it, and OmezRadek brings it back into
    // the table. The stored step is that row's mobilniGrafika, while the log below prints the
    // index.
    int index = OmezRozsahem(VyberRadek(defaultniGrafika, mhz, jadra, ram));
    int radek = OmezRadek(index);
    SetStupenGrafiky(defaultniGrafika.empty() ? 0 : defaultniGrafika[std::size_t(radek)].mobilniGrafika);
    eng::Logf("KvalitaSystem: Nastavuji defaultni grafiku, stupen: {}", index);
    eng::Prefs::SetInt("prvniSpusteni_grafika", 1);
}

// The platform's range of the table index; an index above the maximum becomes maximum - 1,
// like an index equal to it stays (the maximum counts as exclusive for both).
int KvalitaSystem::OmezRozsahem(int index) const {
    using V = VR_System;
    // A pointer to member lets one platform choice read the same field from both minimum and
    // maximum.
    const int RozsahKvality::*pole = nullptr;
    // The order decides when several tests hold: desktop comes first, then shield and TV, then the
    // headsets.
    if (PlatformyManager::MamDesktop()) pole = V::MamOculusRift() ? &RozsahKvality::oculusRift : &RozsahKvality::desktop;
    else if (PlatformyManager::MamShield()) pole = &RozsahKvality::shield;
    else if (PlatformyManager::MamTV()) pole = &RozsahKvality::androidTV;
    else if (V::MamOculusGo()) pole = &RozsahKvality::oculusGO;
    else if (V::MamOculusRift()) pole = &RozsahKvality::oculusRift;
    else if (V::MamPicoVR()) pole = &RozsahKvality::picoVR;
    else if (V::MamDaydreamVR()) pole = &RozsahKvality::daydreamVR;
    else if (V::MamOculusQuest()) pole = &RozsahKvality::oculusQuest;
    else if (V::MamNoloSonic()) pole = &RozsahKvality::noloSonicVR;
    else if (V::MamPimaxPortalVR()) pole = &RozsahKvality::pimaxVR;
    if (!pole) return index;
    int m = minimum.*pole, M = maximum.*pole;
    // Equal bounds fix the index whatever the hardware gave: 2 and 2 always yield 2.
    if (m == M || index < m) return m;
    if (index > M) return M - 1;
    return index;
}

// A platform range beyond the table takes its last row.
int KvalitaSystem::OmezRadek(int index) const {
    int posledni = int(defaultniGrafika.size()) - 1;
    // An empty table leaves here too, because the clamp below would get an upper bound of -1,
    // which std::clamp does not allow. The caller then uses step 0 without reading a row.
    if (defaultniGrafika.empty() || (index >= 0 && index <= posledni)) return std::max(index, 0);
    eng::LogErrorf("<color=red>KvalitaSystem: radek {} neni v tabulce (0..{})</color>", index, posledni);
    return std::clamp(index, 0, posledni);
}

bool KvalitaSystem::TestProvadeniBenchmarku() {
    if (!benchmark.aktivni || eng::Prefs::GetInt("benchmarkProveden") == 1 || PlatformyManager::MamShield() ||
        PlatformyManager::MamTV())
        return false;
    VR_System* vr = VR_System::instance;
    // This test also changes state: the forced debug headset is switched off before
    // DebugVynucenaVR is asked below.
    if (vr) vr->debug.vynucena = VR_System::DebugVynucena::Vypnuto;
    bool vrBezi = VR_System::MamVR() || (vr && vr->isPresent()) || (vr && vr->DebugVynucenaVR());
    if (vrBezi && !benchmark.VR) return false;
    // When MamOculusGo holds, the benchmark is allowed only with the RozsireniGearVR extension; a
    // missing VR_System counts as not having it.
    return !(VR_System::MamOculusGo() && !(vr && vr->RozsireniGearVR()));
}

void KvalitaSystem::ProvedBenchmark() {
    // Stored before the scene loads, so a benchmark that is cut short is not started again.
    eng::Prefs::SetInt("benchmarkProveden", 1);
    eng::SceneManager::LoadScene(benchmark.scena);
}

// Confirms that this start went well; from then on TestBezpecneKvality returns at once and counts
// no more starts.
void KvalitaSystem::BezpecnaKvalitaProsla() { eng::Prefs::SetInt("bezpecnaKvalita_prosla", 1); }

}  // namespace hra
