#pragma once
// Steering from a two-axis input action (arrow keys, WASD, a gamepad stick).
#include "engine/core/world.h"
#include "engine/input/input_action.h"

namespace hra {

struct LerpNastaveni {
    bool aktivni = false;
    float tam = 2;
    float zpet = 2;
};

// Moves value toward target by clamp01(rate x frame time); the rate is `tam` toward a
// deflected target and `zpet` toward rest.
eng::Vector2 PosunKCili(eng::Vector2 hodnota, eng::Vector2 cil, const LerpNastaveni& lerp);

class OvladaniJoystickKlavesy : public eng::Component {
public:
    LerpNastaveni lerp;
    eng::InputAction2D klavesy;
    eng::Vector2 vysledekJoysticku{0, 0};
    eng::Vector2 cil{0, 0};

    void OnMove(eng::Vector2 hodnota);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

// The mouse source: its per-frame step is empty, so its value stays (0, 0).
class OvladaniJoystickMys : public eng::Component {
public:
    struct Debug {
        bool vynut = false;
        bool zakaz = false;
    };
    struct LerpRychlost {
        float tam = 16;
        float zpet = 5;
    };
    Debug debug;
    eng::Vector2 nasobic{1, 1};
    bool virtualniJoystick = true;
    float aktivacniPosun = 0.1f;
    float casDeaktivace = 2;
    LerpRychlost lerpRychlost;
    eng::Vector2 vysledekJoysticku{0, 0};

    void Start() override;

private:
    int sirkaObrazu_ = 0;
    int vyskaObrazu_ = 0;
};

}  // namespace hra
