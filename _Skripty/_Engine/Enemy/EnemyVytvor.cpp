#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "_Skripty/_Engine/Enemy/Enemy.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/physics/physics.h"
#include "engine/util/random.h"

namespace hra {
namespace {

using Mode = Engine::Mode;
constexpr float u = Engine::nasobicVelikost;

}  // namespace

void EnemyVytvor::VytvarejEnemy() {
    StartRoutine(Vytvarej(Druh::Enemak));
    StartRoutine(Vytvarej(Druh::Past));
    StartRoutine(Vytvarej(Druh::Sbirani));
}

// Looked up anew at each spawn: the run's set-up may change the periods and pools.
EnemyVytvor::Vytvareni EnemyVytvor::NastaveniDruhu(Druh druh) const {
    const EnginePast* past = EnginePast::instance;
    switch (druh) {
        case Druh::Enemak: return {enemak.pollManager.predni.get(), enemak.cekani, 0.1f};
        case Druh::Past: return past ? Vytvareni{past->past.pollManager.get(), past->past.cekani, 0.5f} : Vytvareni{};
        case Druh::Sbirani:
            return past ? Vytvareni{past->sbirani.pollManager.get(), past->sbirani.cekani, 0.5f} : Vytvareni{};
    }
    return {};
}

// Scaled time: spawning pauses with the game. Defender gives the player a moment first.
eng::Routine EnemyVytvor::Vytvarej(Druh druh) {
    if (Engine::mode == Mode::Defender) co_await eng::WaitSeconds(druh == Druh::Enemak ? 2.f : 1.f);
    if (NastaveniDruhu(druh).cekani <= vypnuto) co_return;
    while (true) {
        Vytvareni n = NastaveniDruhu(druh);
        eng::Vector3 p = HledejPozici();
        if (n.pool && p != eng::Vector3(0)) n.pool->InstantiatePoll(p - eng::Vector3(0, 0, 1), eng::Euler(-90, 180, 0));
        co_await eng::WaitSeconds(n.cekani + eng::Random::Range(-n.rozptyl, n.rozptyl) * n.cekani);
    }
}

// The first try is where the machine flies, the others spread about the spawner; a try is
// free when nothing lies on the lines from its centre, sides and top back toward the body.
// Nothing a try reads moves during the search.
eng::Vector3 EnemyVytvor::HledejPozici() {
    auto [od, po] = OblastPokusu();
    eng::LinecastBatch cary(od, po);
    eng::Vector3 p = PrvniPokus();
    if (Volno(p, cary)) return p;
    const eng::Vector3 s = transform().position();
    const eng::Vector2 rozptyl = 5 * u * hledaniPozice;
    const bool horizon = Engine::mode == Mode::Horizon;
    const float vyskaHorizon = horizon ? VyskaHorizon() : 0.f;
    for (int i = 1; i < pocetPokusu; ++i) {
        float x = s.x + eng::Random::Range(-rozptyl.x, rozptyl.x);
        float y = horizon ? vyskaHorizon : s.y + eng::Random::Range(-rozptyl.y, rozptyl.y);
        p = {x, y, s.z};
        if (Volno(p, cary)) return p;
    }
    return p;
}

eng::Vector3 EnemyVytvor::PrvniPokus() const {
    eng::Vector3 s = transform().position();
    const Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return s;
    eng::Vector3 m = l->transform().position();
    return {m.x, m.y, s.z};
}

float EnemyVytvor::VyskaHorizon() const {
    const Litatko* l = Engine::soucasneLitatko.get();
    return transform().position().y + (l ? l->transform().position().y : 0.f);
}

// The box that holds every try's lines: the spread about the spawner, the first try and
// Horizon's height, widened by the lines' offsets. It draws no random number.
std::pair<eng::Vector3, eng::Vector3> EnemyVytvor::OblastPokusu() const {
    eng::Vector3 s = transform().position();
    eng::Vector3 rozptyl(5 * u * std::fabs(hledaniPozice.x), 5 * u * std::fabs(hledaniPozice.y), 0);
    eng::Vector3 od = glm::min(s - rozptyl, PrvniPokus()), po = glm::max(s + rozptyl, PrvniPokus());
    if (Engine::mode == Mode::Horizon) {
        od.y = std::min(od.y, VyskaHorizon());
        po.y = std::max(po.y, VyskaHorizon());
    }
    return {od - eng::Vector3(u, 0, delkaTestu * u), po + eng::Vector3(u, u, 0)};
}

bool EnemyVytvor::Volno(eng::Vector3 p, eng::LinecastBatch& cary) {
    const eng::Vector3 body[] = {p, p - eng::Vector3(u, 0, 0), p + eng::Vector3(u, 0, 0), p + eng::Vector3(0, 0.5f * u, 0),
                                 p + eng::Vector3(0, u, 0)};
    const eng::Vector3 zpet(0, 0, -delkaTestu * u);
    for (const eng::Vector3& b : body)
        if (cary.Linecast(b, b + zpet)) return false;
    return true;
}

void EnemyVytvor::Prihlas(Enemy& e) {
    e.poradi_ = int(seznamEnemaku.size());
    seznamEnemaku.emplace_back(&e);
    if (aktivni_.size() * 64 < seznamEnemaku.size()) aktivni_.push_back(0);
    NastavAktivni(e, e.gameObject().activeInHierarchy());
}

bool EnemyVytvor::MaZaznam(const Enemy& e) const {
    return e.poradi_ >= 0 && std::size_t(e.poradi_) < seznamEnemaku.size() && seznamEnemaku[std::size_t(e.poradi_)].get() == &e;
}

void EnemyVytvor::NastavAktivni(const Enemy& e, bool aktivni) {
    if (!MaZaznam(e)) return;
    std::uint64_t bit = std::uint64_t(1) << (e.poradi_ % 64);
    std::uint64_t& slovo = aktivni_[std::size_t(e.poradi_ / 64)];
    slovo = aktivni ? slovo | bit : slovo & ~bit;
}

void EnemyVytvor::Update() {
    float dt = eng::Time::deltaTime();
    if (zanikly_) PohybVsech(dt);
    else PohybAktivnich(dt);
}

// Entries of enemies destroyed elsewhere (the eraser) are dropped in place; resting enemies
// in their pools do not move.
void EnemyVytvor::PohybVsech(float dt) {
    zanikly_ = false;
    std::fill(aktivni_.begin(), aktivni_.end(), 0);
    std::size_t zustava = 0;
    for (std::size_t i = 0; i < seznamEnemaku.size(); ++i) {
        Enemy* e = seznamEnemaku[i].get();
        if (!e) continue;
        bool aktivni = e->gameObject().activeInHierarchy();
        if (aktivni) e->Pohyb(dt);
        if (zustava != i) seznamEnemaku[zustava] = std::move(seznamEnemaku[i]);
        e->poradi_ = int(zustava);
        if (aktivni) aktivni_[zustava / 64] |= std::uint64_t(1) << (zustava % 64);
        ++zustava;
    }
    seznamEnemaku.resize(zustava);
}

// Every entry is alive here; the bits name those that may be flying, in the list's order.
void EnemyVytvor::PohybAktivnich(float dt) {
    for (std::size_t k = 0; k < aktivni_.size(); ++k)
        for (std::uint64_t slovo = aktivni_[k]; slovo; slovo &= slovo - 1) {
            Enemy* e = seznamEnemaku[k * 64 + std::size_t(std::countr_zero(slovo))].get();
            if (e && e->gameObject().activeInHierarchy()) e->Pohyb(dt);
        }
}

int EnemyVytvor::PocetEnemaku() const {
    int n = 0;
    for (const eng::Ref<PollManager>& pool : {enemak.pollManager.predni, enemak.pollManager.bocni})
        if (pool) n += pool->pocetPujcenych();
    return n;
}

}  // namespace hra
