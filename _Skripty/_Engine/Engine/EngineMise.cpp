/*
 * Runs a mission from its start to its result screen. SpustMisi finds the mission of the current
 * level, applies its machine, environment and spawner periods, then starts one routine that labels
 * the cockpit display and another that polls the goal counter. Reaching the goal sets levelSplnen
 * and ends the run through Engine::KonecHryMetoda, which during a mission calls back into
 * LevelNesplnenTest; a crash arrives there with the flag still unset. Separately, ZobrazLitatka
 * moves the common parent of the machines in and out of view.
 */
#include "_Skripty/_Engine/Engine/EngineMise.h"

#include <algorithm>
#include <cmath>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/Level/LevelSystem.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/Hangar.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/util/format.h"
#include "engine/util/log.h"

namespace hra {
namespace {

using Typ = MiseNastaveni::Typ;

constexpr float kVyskaPryc = -7;
// Used in two ways by Let: units per second on the way out, and the share of the remaining
// distance covered per second on the way in.
constexpr float kRychlostLetu = 12;

bool Kabina() {
    GUIToggleNastaveni* t = ChovaniKamery::instance ? ChovaniKamery::instance->komponenty.toggleKabina.get() : nullptr;
    return t && t->VratToggleNastaveni();
}

void Ukaz(const eng::Ref<eng::GameObject>& o, bool stav) {
    if (o) o->SetActive(stav);
}

}  // namespace

const eng::Sprite& EngineMise::Grafika::Pro(Typ typ) const {
    switch (typ) {
        case Typ::Objekty: return objekty;
        case Typ::Enemak: return enemak;
        case Typ::Past: return past;
        case Typ::Sbirani: return sbirani;
        default: return body;
    }
}

void EngineMise::Awake() {
    instance = this;
    // The missions are collected in level order, but a level without a button or a mission adds no
    // entry, so a position in miseNastaveni need not equal the level index.
    if (auto* lm = GetComponent<LevelManager>())
        for (const LevelManager::Level& l : lm->level)
            for (MiseNastaveni* m : eng::FindObjectsOfType<MiseNastaveni>(true))
                if (l.levelSpousteni && m->levelSpousteni.get() == l.levelSpousteni.get()) miseNastaveni.push_back(m);
    if (auto* pm = eng::FindObjectOfType<PanelManager>(true))
        for (PanelManager::Panely& p : pm->panely)
            if (p.JmenoPanelu() == "Mise nebo Arkady") p.metody.AddListener([this] { ZobrazLitatka(true); });
    for (const Barva& b : barvy) NastavBarvuPodkladu(b.podklad, b.barva);
}

void EngineMise::Start() {
    for (const auto& ref : miseNastaveni) {
        MiseNastaveni* m = ref.get();
        // The machine's mode doubles as the index into barvy, with -1 for a missing mission or
        // machine. There are seven colours, so a mode numbered 7 or higher leaves the image as it
        // is.
        int mod = m && m->litatko ? int(m->litatko->typ) : -1;
        if (m && m->podklad && mod >= 0 && mod < int(barvy.size())) m->podklad->SetColor(barvy[mod].barva);
    }
}

void EngineMise::NastavBarvuPodkladu(const std::vector<eng::Ref<eng::Image>>& obrazky, eng::Color barva) {
    for (const auto& o : obrazky)
        if (o) o->SetColor(barva);
}

// Elapsed time, so a smaller result is better: Splneno subtracts it from the time limit.
float EngineMise::MiseSkore() const { return eng::Time::time() - zacatekMiseCas; }

// A goal of kind Body is measured by the whole score, that is distance plus bonus points; the
// other kinds read their own statistic.
int EngineMise::Citac(Typ typ) {
    Engine* e = Engine::instance;
    if (!e) return 0;
    switch (typ) {
        case Typ::Objekty: return e->statistika.objekty;
        case Typ::Enemak: return e->statistika.enemy;
        case Typ::Past: return e->statistika.past;
        case Typ::Sbirani: return e->statistika.sbirani;
        default: return e->skore;
    }
}

void EngineMise::SpustMisi() {
    LevelManager* lm = LevelManager::instance;
    LevelSystem* ls = LevelSystem::instance;
    // Without a LevelSystem the first level is taken. The return below comes before any state is
    // changed, as does the one for a level without a usable mission.
    int index = ls ? ls->SoucasnyLevelIndex() : 0;
    if (!lm || index >= int(lm->level.size())) return;
    LevelSpousteni_V2* tlacitko = lm->level[index].levelSpousteni.get();
    // Matched by the button and not by index: if level 0 has no mission, the mission of level 1
    // sits at position 0.
    auto mise = std::find_if(miseNastaveni.begin(), miseNastaveni.end(),
                             [tlacitko](const eng::Ref<MiseNastaveni>& m) { return m && m->levelSpousteni.get() == tlacitko; });
    if (mise == miseNastaveni.end() || !(*mise)->litatko) {
        eng::LogWarningf("EngineMise: level {} nema misi", index);
        return;
    }
    MiseNastaveni& m = **mise;
    // Must be set before the fly-in is requested, because Let reads it to choose between the jump
    // and the flight.
    testKabiny = true;
    ZobrazLitatka(true);
    NastavLitatkoMise(m);
    soucasnaMise = &m;
    if (EnemyVytvor::instance) EnemyVytvor::instance->enemak.cekani = m.enemakCekani;
    if (EnginePast::instance) {
        EnginePast::instance->past.cekani = m.pastCekani;
        EnginePast::instance->sbirani.cekani = m.sbiraniCekani;
    }
    // One handle per goal kind. Restarting the same kind first stops its earlier test, so two
    // routines never watch one counter for the same goal.
    eng::RoutineHandle& test = testy_[int(m.typ)];
    StopRoutine(test);
    test = StartRoutine(TestCile(m.typ, m.hodnota));
    StartRoutine(PopisCile(m.typ, m.hodnota));
    zacatekMiseCas = eng::Time::time();
    if (Hangar::instance) Hangar::instance->NastavMisi(m);
}

// Playing a mission unlocks its machine for the arcade too.
void EngineMise::NastavLitatkoMise(MiseNastaveni& m) {
    // Used below without a null test; SpustMisi has already turned away a mission without a
    // machine.
    Litatko* l = m.litatko.get();
    Engine::soucasneLitatko = l;
    eng::Vector3 p = l->transform().position();
    l->transform().SetPosition({0, p.y, p.z});
    if (Engine* e = Engine::instance)
        for (const auto& ref : e->litatka)
            if (ref && ref.get() != l) ref->gameObject().SetActive(false);
    // The mode follows the machine, and Engine::FixedUpdate picks the way of flying from it.
    Engine::mode = l->typ;
    l->NastavAnimace(true);
    if (auto* koupeni = l->GetComponent<LitatkoKoupeni>()) koupeni->ZiskejLitatko();
    if (EngineProstredi::instance && m.prostredi) EngineProstredi::instance->SetSoucasneProstredi(m.prostredi.get());
}

eng::Routine EngineMise::PopisCile(Typ typ, int hodnota) {
    // The cockpit may not exist yet when the mission starts, and its fields are written right
    // after this wait.
    co_await eng::WaitUntil([] { return EngineKokpit::instance != nullptr; });
    EngineKokpit::MiseNastaveni& k = EngineKokpit::instance->mise;
    if (k.ukol) k.ukol->SetText(std::to_string(hodnota));
    if (k.grafika) k.grafika->SetSprite(grafika.Pro(typ));
    // This maximum is also what TestCile counts down from and what the failure screen copies.
    if (k.progress) k.progress->cisloMaximum = float(hodnota);
    EngineKokpit::instance->MiseViditelnost(true);
    EngineKokpit::instance->ArkadyViditelnost(false);
}

// After game over the counters can still move (a shot lands after the crash): such a count
// must not turn a failed mission into a completed one.
eng::Routine EngineMise::TestCile(Typ typ, int hodnota) {
    co_await eng::WaitUntil([] { return EngineKokpit::instance != nullptr; });
    // The wait sits in the loop header, so the continue below also passes through it. With the
    // wait at the end of the body, a missing cockpit or a finished run would spin here without
    // giving up the frame.
    for (;; co_await eng::NextFrame{}) {
        EngineKokpit* kokpit = EngineKokpit::instance;
        Engine* e = Engine::instance;
        if (!kokpit || !e || e->konecHry) continue;
        int cislo = Citac(typ);
        GUIZvetsujHodnotu* progress = kokpit->mise.progress.get();
        if (progress) progress->cislo = float(cislo);
        float maximum = progress ? progress->cisloMaximum : float(hodnota);
        if (kokpit->mise.ukol) kokpit->mise.ukol->SetText(eng::ToString(maximum - float(cislo)));
        // Tested with "at least" because a count can jump over the goal between two frames: with a
        // goal of 500, a score going from 498 to 503 still completes the mission.
        if (cislo >= hodnota) {
            LevelSplnen();
            co_return;
        }
    }
}

void EngineMise::Update() {
    if (!hrajuMise || !soucasnaMise || !EngineKokpit::instance) return;
    if (LevelMety* mety = EngineKokpit::instance->ostatni.levelMety.get()) mety->ManualniAktualizace(MiseSkore());
}

void EngineMise::LevelSplnen() {
    // Set before the call below, since KonecHryMetoda reaches LevelNesplnenTest before it returns
    // and the flag decides which result is shown.
    levelSplnen = true;
    if (Engine::instance) Engine::instance->KonecHryMetoda();
}

void EngineMise::LevelNesplnenTest() {
    if (levelSplnen) Splneno();
    else Nesplneno();
}

// The glide on after a completed mission needs a body of the machine's own, which the
// machines lack: the body stops as after a crash.
void EngineMise::Splneno() {
    // Read once, so the in-game result, the saved score and the remaining time all use the same
    // value.
    float t = MiseSkore();
    if (LevelSpousteniIngame::instance) LevelSpousteniIngame::instance->LevelSplnen(t);
    LevelSystem* ls = LevelSystem::instance;
    if (ls) ls->UlozSkore(t);
    LevelSystem::Level* l = ls ? ls->SoucasnyLevel() : nullptr;
    // A goal table of fewer than three tiers has no time limit to show.
    bool limit = l && l->mety.stupne.size() >= 3;
    // The third tier is the limit. With a limit of 60, a time of 47.6 leaves 12.4, shown as 12 in
    // green; a time of 63.2 gives -3.2, shown as -3 in red.
    float zbyva = limit ? l->mety.stupne[2].skore - t : 0;
    if (komponenty.zbyvaCasStopky) {
        komponenty.zbyvaCasStopky->gameObject().SetActive(limit);
        komponenty.zbyvaCasStopky->SetColor(zbyva >= 0 ? eng::Color{0, 1, 0, 1} : eng::Color{1, 0, 0, 1});
    }
    if (komponenty.zbyvaCas) {
        komponenty.zbyvaCas->gameObject().SetActive(limit);
        komponenty.zbyvaCas->SetText(std::to_string(long(std::lround(zbyva))));
    }
    Ukaz(komponenty.textComplete, true);
    Ukaz(komponenty.textFailed, false);
    Ukaz(komponenty.tryAgainTlacitko, false);
    if (komponenty.progress) komponenty.progress->gameObject().SetActive(false);
    if (komponenty.ukolIkonka) komponenty.ukolIkonka->gameObject().SetActive(false);
}

void EngineMise::Nesplneno() {
    Ukaz(komponenty.textComplete, false);
    Ukaz(komponenty.textFailed, true);
    Ukaz(komponenty.tryAgainTlacitko, true);
    if (komponenty.zbyvaCasStopky) komponenty.zbyvaCasStopky->gameObject().SetActive(false);
    if (komponenty.zbyvaCas) komponenty.zbyvaCas->gameObject().SetActive(false);
    EngineKokpit* kokpit = EngineKokpit::instance;
    // TestCile stops updating this bar once the run has ended, so it still holds the last count
    // from the flight.
    GUIZvetsujHodnotu* zKokpitu = kokpit ? kokpit->mise.progress.get() : nullptr;
    bool ukaz = zKokpitu != nullptr;
    if (GUIZvetsujHodnotu_V2* p = komponenty.progress.get()) {
        p->gameObject().SetActive(ukaz);
        if (ukaz) {
            float hodnota = soucasnaMise ? float(soucasnaMise->hodnota) : 0;
            p->rychlost = {hodnota, hodnota};
            p->rozsah.maximum = zKokpitu->cisloMaximum;
            p->NastavCislo(zKokpitu->cislo);
        }
    }
    if (eng::Image* ikonka = komponenty.ukolIkonka.get()) {
        // ukaz is true only when the cockpit exists, so testing it first keeps the pointer from
        // being followed when null.
        ikonka->gameObject().SetActive(ukaz && kokpit->mise.grafika);
        if (ukaz && kokpit->mise.grafika) ikonka->SetSprite(kokpit->mise.grafika->sprite());
    }
}

// The opposite routine is stopped first, otherwise both would write the same height in turn. Let
// starts from the current height, so a flight turned back at -3 goes on from -3. Asking again for
// the direction already set does nothing.
void EngineMise::ZobrazLitatka(bool stav) {
    Smer& tento = stav ? letTam_ : letPryc_;
    Smer& druhy = stav ? letPryc_ : letTam_;
    StopRoutine(druhy.handle);
    druhy.nastaven = false;
    if (tento.nastaven) return;
    tento.nastaven = true;
    tento.handle = StartRoutine(Let(stav));
}

// Fly in eases toward its height, fly away moves at a steady pace; in the cockpit view of a
// started mission both jump there after one frame.
eng::Routine EngineMise::Let(bool tam) {
    Engine* e = Engine::instance;
    eng::Transform* rodic = e ? e->komponenty.litatkaParent.get() : nullptr;
    if (!rodic) co_return;
    float cil = tam ? 0 : kVyskaPryc;
    // Renderers go on before the way in and off only after the way out, so the movement itself
    // stays visible.
    if (tam) Zmizeni(true);
    auto vyska = [rodic] { return rodic->localPosition().y; };
    auto nastav = [rodic](float y) {
        eng::Vector3 p = rodic->localPosition();
        rodic->SetLocalPosition({p.x, y, p.z});
    };
    if (Kabina() && testKabiny) {
        co_await eng::NextFrame{};
    } else {
        // The easing only creeps closer to its target, so the loop ends within 0.01 of it and the
        // last step sets the exact height.
        while (tam ? vyska() < cil - 0.01f : vyska() > cil + 0.01f) {
            float dt = eng::Time::deltaTime();
            float y = vyska();
            // At a frame time of 0.02 the share is 0.24, so the first step from -7 covers 1.68 and
            // lands at -5.32. The clamp keeps a frame longer than a twelfth of a second from
            // overshooting. On the way out the same frame moves a fixed 0.24, and max stops it at
            // the target.
            if (tam) y += (cil - y) * std::clamp(dt * kRychlostLetu, 0.f, 1.f);
            else y = std::max(cil, y - dt * kRychlostLetu);
            nastav(y);
            co_await eng::NextFrame{};
        }
    }
    nastav(cil);
    if (!tam) Zmizeni(false);
}

// Contrary to the name, true switches the renderers on and false switches them off. The objects'
// active state is left alone, so the choice made in NastavLitatkoMise survives.
void EngineMise::Zmizeni(bool stav) {
    Engine* e = Engine::instance;
    if (!e) return;
    for (const auto& l : e->litatka)
        if (l)
            for (eng::Renderer* r : l->gameObject().GetComponentsInChildren<eng::Renderer>(true)) r->SetEnabled(stav);
}

void EngineMise::VseDohrano() {
    if (Hangar::instance) Hangar::instance->Dohrano();
}

}  // namespace hra
