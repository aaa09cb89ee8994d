/*
 * Holds the settings for the steering sources and the shared result vysledekJoysticku. Other
 * components reach it through the static instance: the older touch stick reads deaktivuj there to
 * hold an axis at its start, and the marker reads the result. Both test instance for null first,
 * because there may be no live aggregator. The result is open to writing as well, through
 * SetVysledekJoysticku.
 */
#pragma once
// Sums every steering source into the one two-axis value the game reads, each axis
// clamped to -1..1 on its own.
#include "engine/core/world.h"

namespace hra {

class OvladaniJoystickTouch_V2;
class OvladaniJoystickTouchTlacitka;
class OvladaniJoystickKlavesy;
class OvladaniJoystickMys;
class OvladaniGyro;

class OvladaniJoystick : public eng::Component {
public:
    struct DebugNastaveni {
        bool nezobrazujUpozorneni = false;
    };
    struct DeaktivujNastaveni {
        bool X = false;
        bool Y = false;
    };
    struct Osy {
        bool vysledekX = false;
        bool vysledekY = false;
        bool vysledekZ = false;
    };
    struct Vlivy {
        Osy vstupX;
        Osy vstupY;
    };
    struct GyroscopeNastaveni {
        Vlivy vlivy;
        eng::Ref<OvladaniGyro> ovladaniGyro;
    };
    struct TouchNastaveni {
        eng::Ref<OvladaniJoystickTouch_V2> raw;
        eng::Ref<OvladaniJoystickTouch_V2> lerp;
        eng::Ref<OvladaniJoystickTouchTlacitka> tlacitka;
    };
    struct OvladaniTyp {
        eng::Ref<OvladaniJoystickKlavesy> klavesy;
        eng::Ref<OvladaniJoystickMys> mys;
    };

    DebugNastaveni debug;
    DeaktivujNastaveni deaktivuj;
    Vlivy VROvladani;
    Vlivy VRPozicovani;
    GyroscopeNastaveni gyroscope;
    TouchNastaveni touch;
    OvladaniTyp ovladaniJoystick;
    eng::Vector2 vysledekJoysticku{0, 0};

    static inline OvladaniJoystick* instance = nullptr;

    eng::Vector2 VysledekJoysticku() const { return vysledekJoysticku; }
    void SetVysledekJoysticku(eng::Vector2 v) { vysledekJoysticku = v; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        // Only the registered object clears the pointer, so destroying a second aggregator does
        // not cut readers off from the one still in use.
        if (instance == this) instance = nullptr;
    }

private:
    void PridejAbsolutni();
};

}  // namespace hra
