#pragma once
// The garage: every machine of the scene stands in one row along x, sorted by type, and the
// row steps one machine at a time by swipe, gamepad or mode buttons. The machine parked in
// the trigger becomes the current machine and its type the game mode; five bars show its
// properties and a row of name labels follows the machines until the run starts. The
// selection is kept in "posunuto".
#include <vector>

#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace hra {

class Litatko;

class EngineGarage : public eng::Component {
public:
    struct Popisky {
        eng::Ref<eng::Transform> offset;
        eng::Ref<eng::Transform> zdroj;
        eng::Ref<GUIAnimaceZobrazeni> zobrazeniIN;
        eng::Ref<GUIAnimaceZobrazeni> zobrazeniOUT;
    };

    eng::Ref<GUIZvetsujHodnotu> zvetsujSpeed;
    eng::Ref<GUIZvetsujHodnotu> zvetsujHandling;
    eng::Ref<GUIZvetsujHodnotu> zvetsujStability;
    eng::Ref<GUIZvetsujHodnotu> zvetsujCooling;
    eng::Ref<GUIZvetsujHodnotu> zvetsujTurbo;
    eng::Ref<eng::Collider> collider;
    Popisky popisky;
    // Row index of the first machine of each type.
    int litatkoMadness = 0;
    int litatkoDestroyer = 0;
    int litatkoAttacker = 0;
    int litatkoCanon = 0;
    int litatkoHorizon = 0;
    int litatkoDefender = 0;
    int litatkoKOTH = 0;
    int litatkoMoS = 0;
    int rozestupLitatek = 5;
    float turboUkazatelNasobic = 1;
    bool gamepadPosunLevy = false;
    bool gamepadPosunPravy = false;

    static inline EngineGarage* instance = nullptr;
    static constexpr const char* kKlicPosunuto = "posunuto";

    void ZmenaLitatka();
    // To the next machine (the row glides left) and to the previous one.
    void GamepadPosunLevy();
    void GamepadPosunPravy();
    void Posun(int novyPosun);

    void ModeClassic() { Skoc(0, litatkoMadness, 0); }
    void ModeSpeedMadness() { Skoc(litatkoMadness, litatkoDestroyer, litatkoMadness); }
    void ModeDestroyer() { Skoc(litatkoDestroyer, litatkoAttacker, litatkoDestroyer); }
    void ModeAttacker() { Skoc(litatkoAttacker, litatkoCanon, litatkoAttacker); }
    void ModeCanon() { Skoc(litatkoCanon, litatkoHorizon, litatkoCanon); }
    void ModeHorizon() { Skoc(litatkoHorizon, litatkoDefender, litatkoHorizon); }
    void ModeDefender() { Skoc(litatkoDefender, litatkoKOTH, litatkoDefender); }
    void ModeKingOfTheHill() { Skoc(litatkoKOTH, litatkoMoS, litatkoKOTH); }
    void ModeMasterOfSpeed() { Skoc(litatkoMoS, litatkoMoS + 1, litatkoMoS); }

    void Garage();
    void NastavUkazatele();

    // The label row follows its source until a run starts or ends, then goes.
    eng::Routine PosouvejPopisky();
    eng::Routine PlayAgainCekej();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void SpocitejRadu(const std::vector<Litatko*>& litatka);
    void ZvedniMaxima(const Litatko& l);
    void ObnovVyber(const std::vector<Litatko*>& litatka);
    // A jump to the block [od, do) of a type, at its first index `cil`.
    void Skoc(int od, int doIndexu, int cil);
    void Krok(int smer);
    Litatko* LitatkoVTriggeru(eng::Collider& other) const;
    static void ZobrazRodice(GUIZvetsujHodnotu* bar, bool zobraz);

    // A jump glides the machines, which take their place on their first frame: one asked
    // before the first update (an event started at scene start) waits for it.
    bool pripraveno_ = false;
    bool cekaSkok_ = false;
    int skok_[3] = {0, 0, 0};
};

}  // namespace hra
