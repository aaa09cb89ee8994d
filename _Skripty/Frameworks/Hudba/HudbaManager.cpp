/*
 * Plays tracks from named collections on one audio source and moves on when a track ends.
 * SpustHudbuNovou puts the stored volume on the source, finds the collection and draws a track.
 * When there are several, it starts HlidejKonecSkladby, which calls back with the remembered name
 * once the track is over. A start does nothing while a track plays, so changing the music means
 * calling ZastavHudbu first, which also forgets the name.
 */
#include "_Skripty/Frameworks/Hudba/HudbaManager.h"

#include "engine/core/time.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {
namespace {

// Compared with the source's final volume, so a stored 0.05 with a factor of 0.1 gives 0.005 and
// starts nothing.
constexpr float kTicho = 0.01f;
constexpr int kDalsichPokusu = 10;

}  // namespace

void HudbaManager::Awake() {
    eng::DontDestroyOnLoad(&gameObject());
    instance = this;
    PrvniSpusteni();
}

void HudbaManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HudbaManager::PrvniSpusteni() {
    // The flag keeps the default from overwriting a volume stored earlier, even a stored 0.
    if (eng::Prefs::GetInt("hudbaNastavena") == 1) return;
    eng::Prefs::SetFloat("hudbaHlasitost", defaultniHlasitost);
    eng::Prefs::SetInt("hudbaNastavena", 1);
}

void HudbaManager::NastavHlasitost() {
    if (audioSource) audioSource->SetVolume(eng::Prefs::GetFloat("hudbaHlasitost") * hlasitostNasobic_);
}

// The last collection of that name counts.
const HudbaManager::KolekceSkladeb* HudbaManager::Najdi(const std::string& nazev) const {
    const KolekceSkladeb* nalezena = nullptr;
    for (const KolekceSkladeb& k : kolekceSkladeb)
        if (k.nazev == nazev) nalezena = &k;
    return nalezena;
}

// Never the previous track of the same collection again, unless ten redraws all hit it.
int HudbaManager::VyberSkladbu(const KolekceSkladeb& k) const {
    int pocet = int(k.seznamSkladeb.size());
    int index = eng::Random::Range(0, pocet);
    // Collections are compared by address, so kolekceSkladeb must not be resized once music has
    // played. With two tracks a repeat takes eleven equal draws in a row, about 1 in 2048.
    if (pocet > 1 && &k == predchoziKolekce_)
        for (int i = 0; i < kDalsichPokusu && index == predchoziIndexSkladby_; ++i) index = eng::Random::Range(0, pocet);
    return index;
}

void HudbaManager::SpustHudbuNovou(const std::string& kolekce) {
    if (!audioSource) {
        eng::LogError("<color=red>HM: Chybi audio source</color>");
        return;
    }
    // Must come before the silence check, because ZastavHudbu leaves the source at volume 0. A
    // track already playing gets its new volume here too.
    NastavHlasitost();
    if (audioSource->volume() <= kTicho || audioSource->isPlaying()) return;
    if (!kolekce.empty()) posledniKolekce_ = kolekce;
    const KolekceSkladeb* k = Najdi(kolekce);
    if (!k) {
        eng::LogErrorf("<color=red>HM: Kolekce {} nebyla nalezena !!!</color>", kolekce);
        return;
    }
    if (k->seznamSkladeb.empty()) {
        eng::LogErrorf("<color=red>HM: Kolekce {} nema zadnou skladbu</color>", kolekce);
        return;
    }
    int index = VyberSkladbu(*k);
    predchoziKolekce_ = k;
    predchoziIndexSkladby_ = index;
    const eng::AudioClipPtr& skladba = k->seznamSkladeb[std::size_t(index)];
    bool smycka = k->seznamSkladeb.size() == 1;
    audioSource->SetClip(skladba);
    audioSource->SetLoop(smycka);
    audioSource->Play();
    if (!smycka && skladba) {
        delkaSkladby_ = skladba->length();
        StopRoutine(konecSkladby_);
        konecSkladby_ = StartRoutine(HlidejKonecSkladby());
    }
    eng::Log("HM: Spoustim novou hudbu");
}

void HudbaManager::SpustHudbuNovou() {
    eng::Log("HM: Kolekce nebyla definovana, spoustim nahodnou");
    if (kolekceSkladeb.empty()) {
        eng::LogError("<color=red>HM: Zadna kolekce k nahodnemu vyberu</color>");
        return;
    }
    SpustHudbuNovou(kolekceSkladeb[std::size_t(eng::Random::Range(0, int(kolekceSkladeb.size())))].nazev);
}

void HudbaManager::ZastavHudbu() {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(nullptr);
        audioSource->SetVolume(0);
    }
    // A watcher left running would find the source stopped and try to start the next track.
    StopRoutine(konecSkladby_);
    posledniKolekce_ = "null";
    eng::Log("HM: Zastavuji hudbu");
}

// Real time, so a paused game still moves on to the next track.
eng::Routine HudbaManager::HlidejKonecSkladby() {
    for (float uplynulo = 0; uplynulo <= delkaSkladby_;) {
        co_await eng::NextFrame();
        uplynulo += eng::Time::unscaledDeltaTime();
    }
    // The counted time can run out before the source does, and SpustHudbuNovou refuses to start
    // while it still plays.
    do co_await eng::EndOfFrame();
    while (audioSource && audioSource->isPlaying());
    // Cleared first, because SpustHudbuNovou stops the routine held here, which would be this one.
    konecSkladby_ = {};
    SpustHudbuNovou(posledniKolekce_);
}

}  // namespace hra
