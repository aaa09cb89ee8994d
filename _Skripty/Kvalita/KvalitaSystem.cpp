#include "_Skripty/Kvalita/KvalitaSystem.h"

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr int kMHz[] = {1000, 1400, 2000, 2400};
constexpr int kJadra[] = {1, 2, 4, 8};
constexpr int kRamMB[] = {900, 1400, 2000, 2400};

bool Splnuje(const KvalitaSystem::DefaultniGrafika& r, int mhz, int jadra, int ram) {
    return (mhz == 0 || mhz >= kMHz[int(r.pozadavkyCPU)]) && jadra >= kJadra[int(r.pozadavkyCPUJadra)] &&
           ram >= kRamMB[int(r.pozadavkyRAM)];
}

}  // namespace

void KvalitaSystem::Awake() {
    instance = this;
    eng::DontDestroyOnLoad(&gameObject());
    SetStupenGrafiky(eng::Prefs::GetInt("grafika"));
    pocetStupnuGrafiky_ = int(defaultniGrafika.size()) - 1;
    TestBezpecneKvality();
}

void KvalitaSystem::SetStupenGrafiky(int stupen) {
    grafika_ = stupen;
    eng::Prefs::SetInt("grafika", stupen);
}

void KvalitaSystem::TestBezpecneKvality() {
    if (!bezpecnaKvalita.aktivni || eng::Prefs::HasKey("bezpecnaKvalita_prosla")) return;
    int pocet = eng::Prefs::GetInt("bezpecnaKvalita_pocetSpusteni");
    if (pocet >= bezpecnaKvalita.pocetNezdaru) {
        DialogManager* dialogy = eng::FindObjectOfType<DialogManager>();
        if (dialogy && GUILokalizaceManager::instance)
            dialogy->ZobrazDialog(GUILokalizaceManager::instance->LokalizaceBezpecnaKvalitaSnizeno(), 4, 300, false,
                                  nullptr, true, nullptr, false);
        SetStupenGrafiky(0);
        eng::Prefs::SetInt("grafika_manualniAA", 0);
        eng::Prefs::SetInt("bezpecnaKvalita_prosla", 1);
        eng::Log("KvalitaSystem: Nastal nejaky problem, snizuji kvalitu na minimum");
    }
    eng::Prefs::SetInt("bezpecnaKvalita_pocetSpusteni", pocet + 1);
}

void KvalitaSystem::Init() {
    PrvniSpusteni();
    _ozmoQualitySettings = ozmoQualitySettings;
    _init = true;
}

int KvalitaSystem::VyberRadek(const std::vector<DefaultniGrafika>& tabulka, int mhz, int jadra, int ram) {
    int vybrany = 0;
    for (int i = 0; i < int(tabulka.size()); ++i) {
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
    int index = OmezRozsahem(VyberRadek(defaultniGrafika, mhz, jadra, ram));
    bool platny = index >= 0 && index < int(defaultniGrafika.size());
    if (!defaultniGrafika.empty() && !platny)
        eng::LogErrorf("<color=red>KvalitaSystem: radek {} neni v tabulce</color>", index);
    SetStupenGrafiky(platny ? defaultniGrafika[index].mobilniGrafika : 0);
    eng::Logf("KvalitaSystem: Nastavuji defaultni grafiku, stupen: {}", index);
    eng::Prefs::SetInt("prvniSpusteni_grafika", 1);
}

// The platform's range of the table index; an index above the maximum becomes maximum - 1,
// like an index equal to it stays (the maximum counts as exclusive for both).
int KvalitaSystem::OmezRozsahem(int index) const {
    using V = VR_System;
    const int RozsahKvality::*pole = nullptr;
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
    if (m == M || index < m) return m;
    if (index > M) return M - 1;
    return index;
}

bool KvalitaSystem::TestProvadeniBenchmarku() {
    if (!benchmark.aktivni || eng::Prefs::GetInt("benchmarkProveden") == 1 || PlatformyManager::MamShield() ||
        PlatformyManager::MamTV())
        return false;
    VR_System* vr = VR_System::instance;
    if (vr) vr->debug.vynucena = VR_System::DebugVynucena::Vypnuto;
    bool vrBezi = VR_System::MamVR() || (vr && vr->isPresent()) || (vr && vr->DebugVynucenaVR());
    if (vrBezi && !benchmark.VR) return false;
    return !(VR_System::MamOculusGo() && !(vr && vr->RozsireniGearVR()));
}

void KvalitaSystem::ProvedBenchmark() {
    eng::Prefs::SetInt("benchmarkProveden", 1);
    eng::SceneManager::LoadScene(benchmark.scena);
}

void KvalitaSystem::BezpecnaKvalitaProsla() { eng::Prefs::SetInt("bezpecnaKvalita_prosla", 1); }

}  // namespace hra
