#pragma once
// The flight game's achievement rules of an Explorer run: at its end the score thresholds, the
// traps taken over all runs, the machines flown and a 5 s stretch without steering unlock their
// achievements by name through the achievement keeper.
#include <string>

#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "engine/core/world.h"

namespace hra {

class EngineAchievementy : public eng::Component {
public:
    static constexpr float kNoMoveCas = 5;

    float noMovePocitadlo = 0;
    // Active "Player"-tagged objects at creation.
    int celkovyPocetLitatek = 0;
    bool noMoveSplnen = false;
    // Nothing in the game makes it rain.
    bool destSplnen = false;
    eng::Vector2 predchoziPozice{0};
    eng::Ref<AchievementyManager_V2> am;
    eng::Ref<eng::Transform> engineTr;
    // Traps taken over all runs; every trap taken adds one.
    int pocetPasti = 0;

    void AktivujKontrolu() { NoMoveKontrola(); }
    // Watches the flying body for a stretch without sideways or vertical movement.
    void NoMoveKontrola();
    // The end-of-run tests of an Explorer run.
    void AchKonecLevelu();
    void PocetPastiAchievement();
    void ZiskaneBodyAchievement();
    void PocetLitatekAchievement();

    void Awake() override;
    void Start() override;

private:
    eng::Routine NoMove();
    void Splnen(const char* nazev);

    eng::RoutineHandle kontrola_;
};

}  // namespace hra
