#pragma once
// The on-screen touch stick: an activation area that takes the pointer, a base and a knob, in
// three behaviours (a fixed base, a base that jumps to the finger, a base that follows it).
// It publishes a raw and a smoothed value; the steering aggregator adds them.
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/handlers.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class OvladaniJoystickTouch_V2 : public eng::Component,
                                 public eng::IPointerDownHandler,
                                 public eng::IDragHandler,
                                 public eng::IPointerUpHandler {
public:
    enum class TypJoysticku { Staticky = 0, Dynamicky = 1, Tapaci = 2 };
    enum class TypOmezeni { Kruhovy = 0, Horizontalni = 1, Vertikalni = 2 };

    struct ZmizeniNastaveni {
        bool aktivni = false;
        float cas = 1;
    };
    struct LerpRychlost {
        float tam = 16;
        float zpet = 5;
    };
    struct PoziceNastaveni {
        bool startovni = false;
        bool pusteni = false;
        eng::Ref<eng::RectTransform> komponenta;
    };
    struct StatickyNastaveni {
        ZmizeniNastaveni zmizeni;
        LerpRychlost lerpRychlost;
    };
    struct DynamickyNastaveni {
        PoziceNastaveni pozice;
        ZmizeniNastaveni zmizeni;
        LerpRychlost lerpRychlost;
    };
    struct TapaciNastaveni {
        ZmizeniNastaveni zmizeni;
        float citlivost = 1;
        float packaZpet = 5;
    };
    struct Komponenty {
        eng::Ref<eng::RectTransform> aktivace, rozsah, packa;
        eng::Ref<eng::GameObject> kruhovy, horizontalni, vertikalni;
    };
    struct Vysledek {
        bool horizontalni = true;
        bool vertikalni = true;
        eng::Vector2 raw{0, 0};
        eng::Vector2 lerp{0, 0};
    };

    TypJoysticku typ = TypJoysticku::Staticky;
    StatickyNastaveni staticky;
    DynamickyNastaveni dynamicky;
    TapaciNastaveni tapaci;
    Komponenty komponenty;
    Vysledek vysledek;
    // The held pointer's record (tap behaviour); its position follows the finger.
    eng::PointerEventData* tapPosledniPozice = nullptr;
    eng::Vector2 tapPozice{0, 0};
    int indexJoysticku = -1;
    eng::Ref<eng::Graphic> grafikaAktivace, grafikaRozsah, grafikaPacka;

    // The pointer events; a missing record raises std::invalid_argument naming "ped".
    void PointerDown(eng::PointerEventData* ped);
    void Drag(eng::PointerEventData* ped);
    void PointerUp(eng::PointerEventData* ped);
    void NastavOmezeniJoysticku(TypOmezeni smer);

    void OnPointerDown(eng::PointerEventData& ped) override { PointerDown(&ped); }
    void OnDrag(eng::PointerEventData& ped) override { Drag(&ped); }
    void OnPointerUp(eng::PointerEventData& ped) override { PointerUp(&ped); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Drzen() const { return indexJoysticku != -1 || tapPosledniPozice; }
    const ZmizeniNastaveni& Zmizeni() const;
    eng::Vector2 Normalizuj(eng::Vector2 bod) const;
    bool BodV(const eng::RectTransform* rt, const eng::PointerEventData& ped, eng::Vector2& bod) const;
    void KrokStaticky(float dt);
    void KrokTapaci(float dt);
    void UmistiPacku(float dt, float rychlost);
    void OmezOsy();
    void Meritko(float m);
    void UmistiNaKomponentu();

    // The tap record lives in this event system while the finger holds it.
    eng::Ref<eng::EventSystem> tapSystem_;
    bool tapZeSystemu_ = false;
};

}  // namespace hra
