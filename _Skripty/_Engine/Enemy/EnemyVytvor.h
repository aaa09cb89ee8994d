#pragma once
// The spawner that rides ahead of the flying body: while a run flies it puts enemies, traps
// and collectibles at free places ahead, each kind at its own period, and it moves every
// enemy each frame.
#include <cstdint>
#include <utility>
#include <vector>

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Enemy/Enemy.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace hra {

class EnemyVytvor : public eng::Component {
public:
    struct Enemak {
        struct EnemakPM {
            eng::Ref<PollManager> predni;
            eng::Ref<PollManager> bocni;
        };
        // Seconds between enemies, set per mode.
        float cekani = 1;
        EnemakPM pollManager;
    };

    Enemak enemak;
    eng::Ref<eng::Transform> tr;
    // Every enemy that has started; entries of destroyed ones drop out in the frame walk.
    std::vector<eng::Ref<Enemy>> seznamEnemaku;
    // Multiplies the sideways and vertical spread of the position search.
    eng::Vector2 hledaniPozice{1, 1};

    static inline EnemyVytvor* instance = nullptr;

    // Tries of a search and the length of each try's line casts back toward the body.
    static constexpr int pocetPokusu = 500;
    static constexpr float delkaTestu = 58;
    // A period this short turns its spawner off for the run.
    static constexpr float vypnuto = 0.001f;

    void VytvarejEnemy();
    void VytvarejEnemyKonec() { StopAllRoutines(); }
    // A free place ahead; when none is found, the last try's.
    eng::Vector3 HledejPozici();
    const std::vector<eng::Ref<Enemy>>& SeznamEnemaku() const { return seznamEnemaku; }
    eng::Vector2 HledaniPozice() const { return hledaniPozice; }
    void SetHledaniPozice(eng::Vector2 h) { hledaniPozice = h; }
    // Enemies lent from both pools.
    int PocetEnemaku() const;

    // Kept by each enemy: its entry, whether its object may be active, and its end.
    void Prihlas(Enemy& e);
    void NastavAktivni(const Enemy& e, bool aktivni);
    void Zanikl() { zanikly_ = true; }

    void Awake() override { instance = this; }
    void Start() override { tr = &transform(); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    enum class Druh { Enemak, Past, Sbirani };
    struct Vytvareni {
        PollManager* pool = nullptr;
        float cekani = 0;
        // The share of the period by which each wait may be longer or shorter.
        float rozptyl = 0;
    };

    Vytvareni NastaveniDruhu(Druh druh) const;
    eng::Routine Vytvarej(Druh druh);
    eng::Vector3 PrvniPokus() const;
    float VyskaHorizon() const;
    std::pair<eng::Vector3, eng::Vector3> OblastPokusu() const;
    static bool Volno(eng::Vector3 p, eng::LinecastBatch& cary);
    bool MaZaznam(const Enemy& e) const;
    void PohybVsech(float dt);
    void PohybAktivnich(float dt);

    // A bit per entry of seznamEnemaku, set while its enemy's object may be active (a superset:
    // the walk still asks each), so resting pooled enemies cost nothing per frame.
    std::vector<std::uint64_t> aktivni_;
    // An enemy was destroyed since the last walk over every entry: its entry has to go.
    bool zanikly_ = false;
};

}  // namespace hra
