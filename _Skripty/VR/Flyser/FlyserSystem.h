#pragma once
// An accessory on which the hand controller is mounted at a fixed place: where it sits and the
// camera pitch offset that tilts the headset view. Kept across scene loads as a root object.
#include "engine/core/world.h"

namespace hra {

class FlyserSystem : public eng::Component {
public:
    enum class PoziceOvladaceEnum { Vypnuto = 0, Prava = 1, Leva = 2, Stredni = 3 };

    static inline FlyserSystem* instance = nullptr;

    float OffsetKamera() const { return offsetKamera_; }
    void SetOffsetKamera(float stupne);
    PoziceOvladaceEnum PoziceOvladace() const { return poziceOvladace_; }
    void SetPoziceOvladace(PoziceOvladaceEnum pozice);
    bool Aktivni() const { return poziceOvladace_ != PoziceOvladaceEnum::Vypnuto; }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static constexpr const char* kOffsetDefaultNastaven = "Flyser_nastaveni_DefaultNastaven";
    static constexpr const char* kOffsetHodnota = "Flyser_nastaveni_OffsetHodnota";
    float offsetKamera_ = 0;
    PoziceOvladaceEnum poziceOvladace_ = PoziceOvladaceEnum::Vypnuto;
};

}  // namespace hra
