#pragma once
// Swipe and tap detector of an interface area: a touch drag past the threshold gives one of four
// directions, a press and release without one a tap. Callers poll the result and reset it when
// they have acted. Swipes are measured from touches only, so a mouse drag gives none.
#include "engine/core/world.h"
#include "engine/ui/handlers.h"

namespace hra {

class GUIDrag : public eng::Component,
                public eng::IPointerDownHandler,
                public eng::IBeginDragHandler,
                public eng::IDragHandler,
                public eng::IPointerUpHandler {
public:
    enum class VyslednaStrana { Zadna = 0, Leva = 1, Prava = 2, Nahoru = 3, Dolu = 4, Tap = 5 };

    // Percent of the screen width, for both axes.
    int prahUrceniStrany = 10;
    bool horizontalniDetekce = true;
    bool vertikalniDetekce = false;
    bool tapDetekce = false;
    VyslednaStrana vyslednaStrana = VyslednaStrana::Zadna;
    eng::Vector2 posun{0};
    int pixelovyPrahUrceniStrany = 0;
    eng::Vector2 zacatekDragu{0};
    eng::Vector2 drag{0};
    bool muzuUrcovat = true;
    bool tapnuto = false;

    void PointerDown();
    void BeginDrag();
    void Drag();
    void PointerUp();
    void ResetVysledku() { vyslednaStrana = VyslednaStrana::Zadna; }

    void Start() override;
    void OnPointerDown(eng::PointerEventData&) override { PointerDown(); }
    void OnBeginDrag(eng::PointerEventData&) override { BeginDrag(); }
    void OnDrag(eng::PointerEventData&) override { Drag(); }
    void OnPointerUp(eng::PointerEventData&) override { PointerUp(); }

private:
    void UrciStranu();
    void Rozhodnuto(VyslednaStrana strana);
};

}  // namespace hra
