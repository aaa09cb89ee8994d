#include "_Skripty/_Engine/Engine/EngineGarage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoSchopnosti.h"
#include "_Skripty/_Engine/Litatko/LitatkoStrileni.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Strana = GUIDrag::VyslednaStrana;

int Posunuto() { return eng::Prefs::GetInt(EngineGarage::kKlicPosunuto, 0); }

void Zvedni(GUIZvetsujHodnotu* bar, float hodnota) {
    if (bar) bar->cisloMaximum = std::max(bar->cisloMaximum, hodnota);
}

// How far a hover record swings: the spread of its curve's keys; 0 when it is off.
float Stabilita(const Litatko::Levitace& levitace) {
    if (!levitace.aktivni) return 0;
    float nejvyssi = -10;
    float nejnizsi = 10;
    for (const auto& k : levitace.krivka.keys) {
        nejvyssi = std::max(nejvyssi, k.value);
        nejnizsi = std::min(nejnizsi, k.value);
    }
    return std::abs(nejvyssi) + std::abs(nejnizsi);
}

}  // namespace

void EngineGarage::Awake() {
    instance = this;
    if (!collider) collider = GetComponent<eng::Collider>();
    std::vector<Litatko*> litatka = eng::FindObjectsOfType<Litatko>();
    SpocitejRadu(litatka);
    ObnovVyber(litatka);
}

// Each mode's block starts at its first machine in the row, which stands along x; further
// machines of a mode may stand after all the others. A mode without a machine starts where the
// next one does.
void EngineGarage::SpocitejRadu(const std::vector<Litatko*>& litatka) {
    std::vector<const Litatko*> rada(litatka.begin(), litatka.end());
    std::stable_sort(rada.begin(), rada.end(), [](const Litatko* a, const Litatko* b) {
        return a->transform().localPosition().x < b->transform().localPosition().x;
    });
    std::array<int, 9> zacatky;
    zacatky.fill(-1);
    for (std::size_t i = 0; i < rada.size(); ++i) {
        ZvedniMaxima(*rada[i]);
        int typ = int(rada[i]->typ);
        if (typ >= 0 && typ < int(zacatky.size()) && zacatky[std::size_t(typ)] < 0) zacatky[std::size_t(typ)] = int(i);
    }
    for (std::size_t t = zacatky.size(); t-- > 0;)
        if (zacatky[t] < 0) zacatky[t] = t + 1 == zacatky.size() ? int(rada.size()) : zacatky[t + 1];
    litatkoMadness = zacatky[1];
    litatkoDestroyer = zacatky[2];
    litatkoAttacker = zacatky[3];
    litatkoCanon = zacatky[4];
    litatkoHorizon = zacatky[5];
    litatkoDefender = zacatky[6];
    litatkoKOTH = zacatky[7];
    litatkoMoS = zacatky[8];
}

void EngineGarage::ZvedniMaxima(const Litatko& l) {
    Zvedni(zvetsujSpeed.get(), l.rychlost.let);
    if (const LitatkoStrileni* zbran = l.komponenty.strileni.get()) Zvedni(zvetsujCooling.get(), zbran->prehrati.cas);
    if (const LitatkoSchopnosti* s = l.komponenty.schopnosti.get())
        Zvedni(zvetsujTurbo.get(), s->TurboSoucet() * turboUkazatelNasobic);
}

void EngineGarage::Start() {
    if (VR_System::MamMergeCube()) ZobrazRodice(zvetsujHandling.get(), false);
}

// The saved selection stands in the trigger before the first physics step sees the row, and
// each machine takes its glide target from where it stands on its first frame. An index
// beyond the row (a row that has shrunk since it was saved) is brought back onto it, so a
// machine always stands in the trigger.
void EngineGarage::ObnovVyber(const std::vector<Litatko*>& litatka) {
    int ulozeny = Posunuto();
    int posunuto = std::clamp(ulozeny, 0, std::max(0, int(litatka.size()) - 1));
    if (posunuto != ulozeny) {
        eng::LogWarningf("EngineGarage: posunuto {} lezi mimo radu {} stroju, beru {}", ulozeny, litatka.size(), posunuto);
        eng::Prefs::SetInt(kKlicPosunuto, posunuto);
    }
    const float posun = float(rozestupLitatek * posunuto);
    for (Litatko* l : litatka) {
        eng::Vector3 p = l->transform().position();
        l->transform().SetPosition({p.x - posun, p.y, p.z});
    }
}

// The first update follows every machine's first frame.
void EngineGarage::Update() {
    if (pripraveno_) return;
    pripraveno_ = true;
    // The trigger saw the parked machine in the first physics step, before the machine's own
    // first frame switched its effects off.
    if (Litatko* l = Engine::soucasneLitatko.get()) l->NastavAnimace(true);
    if (!cekaSkok_) return;
    cekaSkok_ = false;
    Skoc(skok_[0], skok_[1], skok_[2]);
}

void EngineGarage::ZmenaLitatka() {
    Engine* e = Engine::instance;
    if (!e || !e->muzuStart || e->startHry) return;
    GUIDrag* drag = e->UI.GUIDragVyberLitatka.get();
    Strana strana = drag ? drag->vyslednaStrana : Strana::Zadna;
    if (strana == Strana::Zadna && !gamepadPosunLevy && !gamepadPosunPravy) return;
    int i = Posunuto();
    int n = int(e->litatka.size());
    if (i < n - 1 && (strana == Strana::Leva || gamepadPosunLevy)) Krok(+1);
    if (i > 0 && (strana == Strana::Prava || gamepadPosunPravy)) Krok(-1);
    if (drag) drag->ResetVysledku();
}

// The row glides by one spacing against the step, so the next machine comes into the trigger.
void EngineGarage::Krok(int smer) {
    eng::Prefs::SetInt(kKlicPosunuto, Posunuto() + smer);
    for (const eng::Ref<Litatko>& l : Engine::instance->litatka)
        if (l) l->kamPosunout -= float(smer * rozestupLitatek);
}

void EngineGarage::GamepadPosunLevy() {
    gamepadPosunLevy = true;
    ZmenaLitatka();
    gamepadPosunLevy = false;
}

void EngineGarage::GamepadPosunPravy() {
    gamepadPosunPravy = true;
    ZmenaLitatka();
    gamepadPosunPravy = false;
}

void EngineGarage::Posun(int novyPosun) {
    if (novyPosun > 0)
        for (int i = 0; i < novyPosun; ++i) GamepadPosunLevy();
    else
        for (int i = 0; i < -novyPosun; ++i) GamepadPosunPravy();
}

// A machine that has not taken its place yet would lose the glide, so a jump asked before
// the first update waits for it.
void EngineGarage::Skoc(int od, int doIndexu, int cil) {
    if (!pripraveno_) {
        cekaSkok_ = true;
        skok_[0] = od;
        skok_[1] = doIndexu;
        skok_[2] = cil;
        return;
    }
    int i = Posunuto();
    if (i >= od && i < doIndexu) return;
    Posun(cil - i);
}

void EngineGarage::Garage() {
    eng::Log("<color=red>PREDELEJ GARAZ</color>");
    if (EngineArkady::instance) EngineArkady::instance->NavratDoGaraze();
}

void EngineGarage::ZobrazRodice(GUIZvetsujHodnotu* bar, bool zobraz) {
    eng::Transform* rodic = bar ? bar->transform().parent() : nullptr;
    if (rodic) rodic->gameObject().SetActive(zobraz);
}

void EngineGarage::NastavUkazatele() {
    const Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return;
    if (zvetsujSpeed) zvetsujSpeed->cislo = l->rychlost.let;
    const LitatkoStrileni* zbran = l->komponenty.strileni.get();
    ZobrazRodice(zvetsujCooling.get(), zbran != nullptr);
    if (zbran && zvetsujCooling) zvetsujCooling->cislo = zbran->prehrati.cas;
    const LitatkoSchopnosti* schopnosti = l->komponenty.schopnosti.get();
    bool turbo = schopnosti && schopnosti->turbo.aktivni;
    ZobrazRodice(zvetsujTurbo.get(), turbo);
    if (turbo && zvetsujTurbo) zvetsujTurbo->cislo = schopnosti->TurboSoucet();
    // No hover shows 100; two curves that together span 2 units show 0.
    float rozkmit = Stabilita(l->levitaceVyskova) + Stabilita(l->levitaceDopredna);
    if (zvetsujStability) zvetsujStability->cislo = eng::Clamp01((rozkmit - 2) * -0.5f) * 100;
    if (zvetsujHandling) zvetsujHandling->cislo = l->rychlost.zataceni;
}

Litatko* EngineGarage::LitatkoVTriggeru(eng::Collider& other) const {
    if (EngineMise::hrajuMise || !other.CompareTag("Player")) return nullptr;
    return other.GetComponentInParent<Litatko>();
}

void EngineGarage::OnTriggerEnter(eng::Collider& other) {
    Litatko* litatko = LitatkoVTriggeru(other);
    if (!litatko) return;
    Engine::soucasneLitatko = litatko;
    Engine::mode = litatko->typ;
    litatko->NastavAnimace(true);
    NastavUkazatele();
    if (Engine::playAgainArcade) StartRoutine(PlayAgainCekej());
}

void EngineGarage::OnTriggerExit(eng::Collider& other) {
    if (Litatko* litatko = LitatkoVTriggeru(other)) litatko->NastavAnimace(false);
}

eng::Routine EngineGarage::PlayAgainCekej() {
    if (collider) collider->SetEnabled(false);
    co_await eng::EndOfFrame{};
    if (PanelManager::instance) PanelManager::instance->ZobrazPanel(std::string("Ingame"));
    if (Engine::instance) Engine::instance->Play();
}

eng::Routine EngineGarage::PosouvejPopisky() {
    auto bezi = [] { return Engine::instance && !Engine::instance->startHry && !Engine::instance->konecHry; };
    while (bezi() && popisky.zdroj && popisky.offset) {
        eng::Vector3 p = popisky.offset->position();
        popisky.offset->SetPosition({popisky.zdroj->position().x, p.y, p.z});
        co_await eng::NextFrame{};
    }
    if (!popisky.offset) co_return;
    eng::Transform* rada = popisky.offset->parent() ? popisky.offset->parent() : popisky.offset.get();
    rada->SetParent(nullptr, true);
    eng::Destroy(&rada->gameObject(), 4);
}

}  // namespace hra
