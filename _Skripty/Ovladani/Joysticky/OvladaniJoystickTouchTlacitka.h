#pragma once
// Four on-screen direction buttons as a steering source.
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "engine/core/world.h"

namespace hra {

class OvladaniJoystickTouchTlacitka : public eng::Component {
public:
    struct TlacitkaNastaveni {
        eng::Ref<eng::GameObject> doleva, doprava, nahoru, dolu;
    };

    LerpNastaveni lerp;
    TlacitkaNastaveni tlacitka;
    eng::Vector2 vysledekJoysticku{0, 0};
    bool deaktivaceVolana = false;
    eng::Vector2 cil{0, 0};

    void DolevaAktivace() { cil = {-1, vysledekJoysticku.y}; }
    void DopravaAktivace() { cil = {1, vysledekJoysticku.y}; }
    void NahoruAktivace() { cil = {vysledekJoysticku.x, 1}; }
    void DoluAktivace() { cil = {vysledekJoysticku.x, -1}; }
    void DolevaDeaktivace() { cil = {0, vysledekJoysticku.y}; }
    void DopravaDeaktivace() { cil = {0, vysledekJoysticku.y}; }
    void NahoruDeaktivace() { cil = {vysledekJoysticku.x, 0}; }
    void DoluDeaktivace() { cil = {vysledekJoysticku.x, 0}; }

    using Metoda = void (OvladaniJoystickTouchTlacitka::*)();
    // Appends a press on pointer down and a release on pointer up to the button's event trigger,
    // adding one when it has none.
    void NastavMetody(eng::GameObject& tlacitko, Metoda metodaDown, Metoda metodaUp);

    void Start() override;
    void Update() override;
};

}  // namespace hra
