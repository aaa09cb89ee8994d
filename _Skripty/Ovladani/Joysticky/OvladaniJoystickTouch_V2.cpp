/*
 * Converts pointer events on the activation area into a raw stick value, and each frame into a
 * smoothed value and a knob position. PointerDown takes the pointer and passes on to Drag, which
 * measures the finger against the base; PointerUp sets the raw value back to zero. Update runs the
 * step for the chosen behaviour and then OmezOsy, which has to come last because it clears what
 * the step wrote to a disabled axis. Drzen tells holding from release and so picks the rates.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/input/touch.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace hra {
namespace {

eng::PointerEventData& Zaznam(eng::PointerEventData* ped) {
    if (!ped) throw std::invalid_argument("Value cannot be null. Parameter name: ped");
    return *ped;
}

void Alfa(eng::Graphic* g, float alfa, float cas) {
    if (g) g->CrossFadeAlpha(alfa, cas, true);
}

}  // namespace

void OvladaniJoystickTouch_V2::Awake() {
    auto graf = [](const eng::Ref<eng::RectTransform>& rt) { return rt ? rt->GetComponent<eng::Graphic>() : nullptr; };
    grafikaAktivace = graf(komponenty.aktivace);
    grafikaRozsah = graf(komponenty.rozsah);
    grafikaPacka = graf(komponenty.packa);
    // Only the area takes the finger; the base and knob move under it.
    if (grafikaAktivace) grafikaAktivace->SetRaycastTarget(true);
    if (grafikaRozsah) grafikaRozsah->SetRaycastTarget(false);
    if (grafikaPacka) grafikaPacka->SetRaycastTarget(false);
    if (typ == TypJoysticku::Dynamicky && dynamicky.pozice.startovni) UmistiNaKomponentu();
}

void OvladaniJoystickTouch_V2::OnEnable() { eng::Touchscreen::EnableExtendedSupport(); }
void OvladaniJoystickTouch_V2::OnDisable() { eng::Touchscreen::DisableExtendedSupport(); }

void OvladaniJoystickTouch_V2::UmistiNaKomponentu() {
    if (komponenty.rozsah && dynamicky.pozice.komponenta)
        komponenty.rozsah->SetPosition(dynamicky.pozice.komponenta->position());
}

bool OvladaniJoystickTouch_V2::BodV(const eng::RectTransform* rt, const eng::PointerEventData& ped,
                                   eng::Vector2& bod) const {
    // False means there is no rectangle or the point could not be converted; callers then keep
    // their previous value.
    return rt && ped.LocalPoint(*rt, bod);
}

void OvladaniJoystickTouch_V2::PointerDown(eng::PointerEventData* ped) {
    eng::PointerEventData& e = Zaznam(ped);
    // The stick follows the finger from its first movement.
    e.useDragThreshold = false;
    indexJoysticku = e.pointerId;
    eng::Vector2 bod;
    // The base has to move before Drag, which measures the finger relative to it; moving it
    // afterwards would leave a raw value taken from the old place.
    if (typ != TypJoysticku::Staticky && komponenty.rozsah && BodV(komponenty.aktivace.get(), e, bod))
        komponenty.rozsah->SetAnchoredPosition(bod);
    Drag(ped);
    Alfa(grafikaRozsah.get(), 1, 0);
    Alfa(grafikaPacka.get(), 1, 0);
}

void OvladaniJoystickTouch_V2::Drag(eng::PointerEventData* ped) {
    eng::PointerEventData& e = Zaznam(ped);
    eng::Vector2 bod;
    if (typ == TypJoysticku::Tapaci) {
        // Here the event only notes the finger's place and its record. KrokTapaci does the
        // measuring every frame, since the base moves even when the finger sends no new event.
        if (BodV(komponenty.aktivace.get(), e, bod)) tapPozice = bod;
        tapPosledniPozice = &e;
        tapSystem_ = e.eventSystem;
        // Remembers that the record came with an event system, so that an empty tapSystem_ later
        // means the system is gone and not that there was none.
        tapZeSystemu_ = e.eventSystem != nullptr;
        return;
    }
    if (BodV(komponenty.rozsah.get(), e, bod)) vysledek.raw = Normalizuj(bod);
}

void OvladaniJoystickTouch_V2::PointerUp(eng::PointerEventData* ped) {
    Zaznam(ped);
    // Drzen is true while either the record or the index is set, so both must be cleared for the
    // stick to count as released.
    tapPosledniPozice = nullptr;
    tapSystem_ = nullptr;
    indexJoysticku = -1;
    if (typ == TypJoysticku::Dynamicky && dynamicky.pozice.pusteni) UmistiNaKomponentu();
    vysledek.raw = {0, 0};
    const ZmizeniNastaveni& z = Zmizeni();
    if (!z.aktivni) return;
    Alfa(grafikaRozsah.get(), 0, z.cas);
    Alfa(grafikaPacka.get(), 0, z.cas);
}

void OvladaniJoystickTouch_V2::NastavOmezeniJoysticku(TypOmezeni smer) {
    // A value outside the three known limits changes nothing, neither the axes nor the graphics.
    if (smer != TypOmezeni::Kruhovy && smer != TypOmezeni::Horizontalni && smer != TypOmezeni::Vertikalni) return;
    vysledek.horizontalni = smer != TypOmezeni::Vertikalni;
    vysledek.vertikalni = smer != TypOmezeni::Horizontalni;
    auto zapni = [](const eng::Ref<eng::GameObject>& go, bool stav) {
        if (go) go->SetActive(stav);
    };
    zapni(komponenty.kruhovy, smer == TypOmezeni::Kruhovy);
    zapni(komponenty.horizontalni, smer == TypOmezeni::Horizontalni);
    zapni(komponenty.vertikalni, smer == TypOmezeni::Vertikalni);
}

const OvladaniJoystickTouch_V2::ZmizeniNastaveni& OvladaniJoystickTouch_V2::Zmizeni() const {
    switch (typ) {
        case TypJoysticku::Dynamicky: return dynamicky.zmizeni;
        case TypJoysticku::Tapaci: return tapaci.zmizeni;
        default: return staticky.zmizeni;
    }
}

// The base's edge is 1 with its pivot centred; nothing is longer than 1.
eng::Vector2 OvladaniJoystickTouch_V2::Normalizuj(eng::Vector2 bod) const {
    if (!komponenty.rozsah) return {0, 0};
    eng::Vector2 velikost = komponenty.rozsah->rect().size();
    // On a base 200 wide, a point 50 from the pivot gives 50 / 200 * 2 = 0.5. A point at 150 gives
    // 1.5, which is shortened to length 1. A side of zero size yields 0 instead of a division by
    // zero.
    eng::Vector2 v(velikost.x != 0 ? bod.x / velikost.x * 2 : 0, velikost.y != 0 ? bod.y / velikost.y * 2 : 0);
    return glm::dot(v, v) > 1 ? eng::Normalized(v) : v;
}

void OvladaniJoystickTouch_V2::Meritko(float m) {
    for (const auto* rt : {&komponenty.aktivace, &komponenty.rozsah, &komponenty.packa})
        if (*rt) (*rt)->SetLocalScale(eng::Vector3(m));
}

void OvladaniJoystickTouch_V2::Update() {
    // Scaling to 0 hides the stick during a pause with its objects still active. The early return
    // leaves vysledek as it was until time runs again.
    if (eng::Time::timeScale() == 0) {
        Meritko(0);
        return;
    }
    Meritko(1);
    float dt = eng::Time::deltaTime();
    if (typ == TypJoysticku::Tapaci) KrokTapaci(dt);
    else KrokStaticky(dt);
    OmezOsy();
}

void OvladaniJoystickTouch_V2::KrokStaticky(float dt) {
    const LerpRychlost& r = typ == TypJoysticku::Dynamicky ? dynamicky.lerpRychlost : staticky.lerpRychlost;
    // At a rate of 16 and a frame of 0.02 s, a held stick covers 0.32 of the gap to raw per frame;
    // after release a rate of 5 covers 0.1.
    vysledek.lerp = eng::Lerp(vysledek.lerp, vysledek.raw, dt * (Drzen() ? r.tam : r.zpet));
    UmistiPacku(dt, r.zpet);
}

// The base keeps following the finger, so a finger held still drives the value back to 0.
void OvladaniJoystickTouch_V2::KrokTapaci(float dt) {
    // The record is a plain pointer and does not outlive its event system, so it is dropped before
    // the read below could follow it.
    if (tapPosledniPozice && tapZeSystemu_ && !tapSystem_) tapPosledniPozice = nullptr;
    if (Drzen()) {
        eng::Vector2 bod;
        // The value is measured before the base moves, so it shows the finger's lead over the base
        // in this frame.
        if (tapPosledniPozice && BodV(komponenty.rozsah.get(), *tapPosledniPozice, bod)) vysledek.raw = Normalizuj(bod);
        if (komponenty.rozsah)
            komponenty.rozsah->SetAnchoredPosition(
                eng::Lerp(komponenty.rozsah->anchoredPosition(), tapPozice, dt * tapaci.citlivost));
    }
    vysledek.lerp = vysledek.raw;
    UmistiPacku(dt, tapaci.packaZpet);
}

void OvladaniJoystickTouch_V2::UmistiPacku(float dt, float rychlost) {
    if (!komponenty.packa || !komponenty.rozsah) return;
    eng::Vector2 velikost = komponenty.rozsah->rect().size();
    // The reverse of Normalizuj: a raw value of 0.5 on a base 200 wide puts the knob 50 from the
    // centre.
    eng::Vector2 cil(vysledek.raw.x * velikost.x * 0.5f, vysledek.raw.y * velikost.y * 0.5f);
    eng::RectTransform& packa = *komponenty.packa;
    // A held knob sits exactly at the raw value; a released one glides to the centre.
    packa.SetAnchoredPosition(Drzen() ? cil : eng::Lerp(packa.anchoredPosition(), cil, dt * rychlost));
}

void OvladaniJoystickTouch_V2::OmezOsy() {
    if (vysledek.horizontalni && vysledek.vertikalni) return;
    eng::RectTransform* packa = komponenty.packa.get();
    eng::Vector2 p = packa ? packa->anchoredPosition() : eng::Vector2(0);
    // Clears raw, smoothed value and knob together, so the disabled axis shows no deflection in
    // any of them.
    if (!vysledek.horizontalni) p.x = vysledek.lerp.x = vysledek.raw.x = 0;
    if (!vysledek.vertikalni) p.y = vysledek.lerp.y = vysledek.raw.y = 0;
    if (packa) packa->SetAnchoredPosition(p);
}

}  // namespace hra
