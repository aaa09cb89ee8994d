#pragma once
// The trap effects and the spawn settings of traps and collectibles. A trap taken switches on
// one effect for 5 s of game time (a new trap restarts it); the flight step, the machine and
// the cockpit's trap panel read it.
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"
#include "engine/core/world.h"

namespace hra {

class EnginePast : public eng::Component {
public:
    enum class Typ { Vypnuto = 0, PretocHorizontalne = 1, PretocVertikalne = 2, Lebka = 3, RychlyLet = 4 };

    // A spawner of traps or collectibles: its pool and its period, set per mode.
    struct Vytvareni {
        eng::Ref<PollManager> pollManager;
        float cekani = 1;
    };

    Vytvareni past;
    Vytvareni sbirani;
    eng::Ref<EngineAchievementy> engineAchievementy;
    Typ aktivniPast = Typ::Vypnuto;

    static constexpr float delkaPasti = 5;

    bool PretocJoystickHorizontalne() const { return aktivniPast == Typ::PretocHorizontalne; }
    bool PretocJoystickVertikalne() const { return aktivniPast == Typ::PretocVertikalne; }
    bool RychlyLet() const { return aktivniPast == Typ::RychlyLet; }

    // Vypnuto draws one of the four effects.
    void AktivujNahodnouPast(Typ konkretniPast);
    // Shows the cockpit's trap panel with its fill at pastCas / pastCasPocatecni.
    void AnimaceIkonky(float pastCas, float pastCasPocatecni);

    static inline EnginePast* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    Typ VylosujPast() const;
    void UkazIkonku(Typ typ);
    eng::Routine Past(Typ typ);

    eng::RoutineHandle past_;
};

}  // namespace hra
