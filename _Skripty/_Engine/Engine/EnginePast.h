#pragma once
// The traps and collectibles of the corridor. Least form: the active trap effect that the
// flight step reads; the spawners and effects come with the traps.
#include "engine/core/world.h"

namespace hra {

class EnginePast : public eng::Component {
public:
    enum class Typ { Vypnuto = 0, PretocHorizontalne = 1, PretocVertikalne = 2, Lebka = 3, RychlyLet = 4 };

    // A spawner of traps or collectibles; its period is set per mode.
    struct Vytvareni {
        float cekani = 0;
    };

    Typ aktivniPast = Typ::Vypnuto;
    Vytvareni past;
    Vytvareni sbirani;

    bool PretocJoystickHorizontalne() const { return aktivniPast == Typ::PretocHorizontalne; }
    bool PretocJoystickVertikalne() const { return aktivniPast == Typ::PretocVertikalne; }
    bool RychlyLet() const { return aktivniPast == Typ::RychlyLet; }

    static inline EnginePast* instance = nullptr;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
