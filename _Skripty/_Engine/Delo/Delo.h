#pragma once
// A cannon standing in a segment of the corridor. While it is more than 10 units ahead of the
// machine it aims smoothly just above and ahead of it, fires a burst of one to five shells a
// tenth of a second apart, pauses and aims again. Segments come from a pool: a cannon stands
// while its segment is placed, and while one stands the world origin is not shifted.
#include "_Skripty/Zvuk/Zvuk.h"
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace hra {

class Delo : public eng::Component {
public:
    eng::Ref<eng::Transform> strelaPozice;
    eng::Ref<Zvuk> zvukDelo;
    // The barrel's recoil over 0..1, a shift along its own z each frame.
    eng::AnimationCurve krivkaPosunu;
    eng::Vector3 novaPozice{0};
    eng::Vector3 novaPoziceLerp{0};

    // The latest cannon placed; none once it is back in its pool.
    static inline Delo* instance = nullptr;

    static constexpr float rychlostMireni = 20;
    static constexpr float dosah = 10;

    eng::Routine Rotuj();
    eng::Routine AnimaceStrely();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
    void Update() override;

private:
    void Vystrel();
};

}  // namespace hra
