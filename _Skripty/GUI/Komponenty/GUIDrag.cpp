#include "_Skripty/GUI/Komponenty/GUIDrag.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace hra {

void GUIDrag::Start() {
    // In whole numbers: a tenth of 1080 is 108, which float steps would make 107.
    pixelovyPrahUrceniStrany = prahUrceniStrany * eng::Screen::width() / 100;
}

void GUIDrag::PointerDown() {
    if (tapDetekce) tapnuto = true;
}

void GUIDrag::BeginDrag() {
    muzuUrcovat = true;
    if (eng::Input::touchCount() > 0) zacatekDragu = eng::Input::GetTouch(0).position;
}

void GUIDrag::Drag() {
    if (!muzuUrcovat) return;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        drag = eng::Input::GetTouch(i).position;
        posun = drag - zacatekDragu;
        if (tapDetekce) tapnuto = true;
    }
    UrciStranu();
}

// The vertical test runs second and may overwrite a horizontal result of the same event.
void GUIDrag::UrciStranu() {
    const float prah = float(pixelovyPrahUrceniStrany);
    if (horizontalniDetekce) {
        if (posun.x > prah) Rozhodnuto(VyslednaStrana::Prava);
        else if (posun.x < -prah) Rozhodnuto(VyslednaStrana::Leva);
    }
    if (vertikalniDetekce) {
        if (posun.y > prah) Rozhodnuto(VyslednaStrana::Nahoru);
        else if (posun.y < -prah) Rozhodnuto(VyslednaStrana::Dolu);
    }
}

// One drag gives at most one swipe and no tap.
void GUIDrag::Rozhodnuto(VyslednaStrana strana) {
    vyslednaStrana = strana;
    muzuUrcovat = false;
    tapnuto = false;
}

void GUIDrag::PointerUp() {
    if (tapnuto) vyslednaStrana = VyslednaStrana::Tap;
    tapnuto = false;
    posun = eng::Vector2(0);
}

}  // namespace hra
