#pragma once
// Moves or scales one interface rectangle every frame along a sine wave or two looping
// curves, for hints that bob or pulse. Scaled game time unless `unscaledTime` is set.
#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace eng {
class RectTransform;
}

namespace hra {

class GUIAnimaceTransform : public eng::Component {
public:
    enum class TypAnimace { Horizontalni = 0, Vertikalni = 1, Scale = 2, Krivky = 3 };

    bool aktivni = true;
    bool unscaledTime = false;
    bool vratTranslate = false;
    bool vratScale = false;
    TypAnimace typAnimace = TypAnimace::Horizontalni;
    float rychlostAnimace = 6;
    float rozsahAnimace = 1;
    eng::AnimationCurve krivkaX;
    eng::AnimationCurve krivkaY;
    float offsetHodnoty = 0;
    float offsetAnimace = 0;

    void Aktivni(bool hodnota) { aktivni = hodnota; }

    void Start() override;
    void Update() override;

private:
    float sinHodnota_ = 0;
    float cas_ = 0;
    float pocitadloKrivky_ = 0;
    float delkaKrivky_ = 1;
    eng::Vector3 puvodniVelikost_{1};
    eng::Vector2 puvodniPozice_{0};
    eng::Ref<eng::RectTransform> rect_;
};

}  // namespace hra
