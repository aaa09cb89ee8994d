/*
 * Turns raw screen touches into a stick value and moves the knob to match. Start measures the
 * screen, the touch area and the radius, and Update does nothing until that has succeeded. Each
 * frame KrokTouch then turns the touches into the target cil_ and the knob offset posun_, and
 * KrokHodnota moves the value and the knob toward them; the Tapaci type runs KrokTapaci instead.
 * prst_ names the finger that drives the stick, while ovladam_ and vracim_ separate holding from
 * the glide back to rest.
 */
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch.h"

#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"

namespace hra {
namespace {

eng::Graphic* Obrazek(const eng::Ref<eng::RectTransform>& rt) { return rt ? rt->GetComponent<eng::Graphic>() : nullptr; }

void Posun(eng::RectTransform* rt, eng::Vector2 kam) {
    if (rt) rt->SetPosition({kam.x, kam.y, rt->position().z});
}

eng::Vector2 Pozice(const eng::RectTransform* rt) { return rt ? eng::Vector2(rt->position()) : eng::Vector2(0); }

bool Konci(const eng::Touch& t) { return t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled; }

}  // namespace

void OvladaniJoystickTouch::Start() {
    sirka_ = float(eng::Screen::width());
    vyska_ = float(eng::Screen::height());
    // Percentages become fractions that VOblasti multiplies by the screen size: 70 gives 0.7, so
    // on a screen 1000 pixels wide a touch must begin at x below about 700.
    oblastX_ = procentaHorizontalne * 0.01f;
    oblastY_ = procentaVertikalne * 0.01f;
    zasahy_.reserve(8);
    switch (typJoysticku) {
        case TypJoysticku::Dynamicky:
            Zobraz(joystickDynamickyZacatek.get(), false);
            Zobraz(joystickPacka.get(), false);
            obrazekZacatek_ = Obrazek(joystickDynamickyZacatek);
            obrazekPacka_ = Obrazek(joystickPacka);
            if (joystickStatickyPodklad) joystickStatickyPodklad->gameObject().SetActive(false);
            break;
        case TypJoysticku::Tapaci:
            obrazekPacka_ = Obrazek(joystickPacka);
            break;
        case TypJoysticku::Staticky:
            // A static stick has no centre without its base. Returning here leaves nastaven_
            // false, so Update stays idle and the radius stays 0.
            if (!joystickStatickyPodklad) {
                eng::Log("<color=red>Pro staticky joystick je potreba podklad</color>");
                return;
            }
            start_ = Pozice(joystickStatickyPodklad.get());
            Posun(joystickPacka.get(), start_);
            if (joystickDynamickyZacatek) joystickDynamickyZacatek->gameObject().SetActive(false);
            break;
    }
    // The percentage describes the diameter, hence the half: 20 percent of a width of 1000 is 200
    // pixels, which gives a radius of 100.
    rozsah_ = rozsahTyp == RozsahTyp::Procenta ? sirka_ * rozsahJoysticku / 100 * 0.5f : rozsahJoysticku;
    nastaven_ = true;
}

void OvladaniJoystickTouch::Zobraz(eng::RectTransform* rt, bool zobraz) {
    // Hiding by scale keeps the object active, so it can be shown again by setting the scale back
    // to 1.
    if (rt) rt->SetLocalScale(eng::Vector3(zobraz ? 1.f : 0.f));
}

void OvladaniJoystickTouch::Update() {
    if (!nastaven_) return;
    if (eng::Time::timeScale() == 0) {
        Pauza();
        return;
    }
    if (VR_System::MamVR()) return;
    // What was shown before the pause comes back with the play.
    if (pauza_) {
        pauza_ = false;
        // The pause scaled the knob to 0 for all types. A static knob always returns, a Tapaci
        // knob only while a finger holds it, and a dynamic one while it is held or gliding back.
        bool knofl = typJoysticku == TypJoysticku::Staticky || (typJoysticku == TypJoysticku::Tapaci ? prst_ != -1 : ovladam_ || vracim_);
        Zobraz(joystickPacka.get(), knofl);
        if (typJoysticku == TypJoysticku::Dynamicky) Zobraz(joystickDynamickyZacatek.get(), ovladam_ || vracim_);
    }
    float dt = eng::Time::deltaTime();
    if (typJoysticku == TypJoysticku::Tapaci) {
        KrokTapaci(dt);
        return;
    }
    int pocet = eng::Input::touchCount();
    for (int i = 0; i < pocet; ++i) KrokTouch(eng::Input::GetTouch(i));
    // With no touches left the finger is forgotten and the target is the centre, so the value
    // heads for zero even if the end of the touch was not seen.
    if (pocet == 0) {
        prst_ = -1;
        cil_ = posun_ = {0, 0};
    }
    KrokHodnota(dt);
}

void OvladaniJoystickTouch::Pauza() {
    pauza_ = true;
    Zobraz(joystickDynamickyZacatek.get(), false);
    Zobraz(joystickPacka.get(), false);
}

void OvladaniJoystickTouch::KrokTouch(const eng::Touch& t) {
    bool zacal = t.phase == eng::TouchPhase::Began;
    if (zacal && VOblasti(t.position)) zapnuto_ = true;
    if (zapnuto_ && zacal) {
        ovladam_ = true;
        vracim_ = false;
        if (prst_ == -1) Zacni(t);
        if (typJoysticku == TypJoysticku::Staticky) NastavCil(t.position);
    }
    // Past this point only the driving finger counts, and only after its first frame, which the
    // block above has already handled.
    if (t.fingerId != prst_ || zacal) return;
    if (Konci(t)) {
        vracim_ = true;
        ovladam_ = zapnuto_ = false;
    } else if (t.phase == eng::TouchPhase::Moved) {
        NastavCil(t.position);
    }
}

void OvladaniJoystickTouch::Zacni(const eng::Touch& t) {
    prst_ = t.fingerId;
    // Only the dynamic stick takes the finger's position as its centre; the static one keeps the
    // start_ that Start read from the base.
    if (typJoysticku != TypJoysticku::Dynamicky) return;
    start_ = t.position;
    cil_ = posun_ = {0, 0};
    for (eng::RectTransform* rt : {joystickDynamickyZacatek.get(), joystickPacka.get()}) {
        Zobraz(rt, true);
        Posun(rt, start_);
    }
}

// An axis the aggregator switches off stays at the start.
void OvladaniJoystickTouch::NastavCil(eng::Vector2 dotyk) {
    eng::Vector2 posun = dotyk - start_;
    if (OvladaniJoystick* agg = OvladaniJoystick::instance) {
        if (agg->deaktivuj.X) posun.x = 0;
        if (agg->deaktivuj.Y) posun.y = 0;
    }
    // With a radius of 100, a finger 150 pixels to the right gives posun_ (100, 0) and cil_ (1,
    // 0); at 50 pixels cil_ is (0.5, 0). A radius of 0 gives no deflection instead of a division
    // by zero.
    posun_ = eng::ClampMagnitude(posun, rozsah_);
    cil_ = rozsah_ > 0 ? posun_ / rozsah_ : eng::Vector2(0);
}

void OvladaniJoystickTouch::KrokHodnota(float dt) {
    eng::RectTransform* packa = joystickPacka.get();
    if (ovladam_) {
        // Each frame covers a share of the remaining gap: at a rate of 16 and a frame of 0.02 s
        // that is 0.32 of it. rawAxis skips the smoothing.
        vysledekJoysticku = rawAxis ? cil_ : eng::Lerp(vysledekJoysticku, cil_, dt * lerpRychlost.tam);
        eng::Vector2 kam = start_ + posun_;
        Posun(packa, vysledekAnimujPacku ? eng::Lerp(Pozice(packa), kam, dt * lerpRychlost.tam) : kam);
        if (zmizeniJoysticku == ZmizeniJoysticku::Alfa)
            for (eng::Graphic* g : {obrazekZacatek_.get(), obrazekPacka_.get()})
                if (g) g->CrossFadeAlpha(1, 0, true);
        return;
    }
    if (!vracim_) return;
    vysledekJoysticku = rawAxis ? eng::Vector2(0) : eng::Lerp(vysledekJoysticku, eng::Vector2(0), dt * lerpRychlost.zpet);
    Posun(packa, eng::Lerp(Pozice(packa), start_, dt * lerpRychlost.zpet));
    // The glide shrinks the value without landing on zero, so a length under 0.001 counts as
    // arrived; the value is then set to exactly zero and the return ends.
    if (glm::length(vysledekJoysticku) >= 0.001f) return;
    if (typJoysticku == TypJoysticku::Dynamicky) {
        if (zmizeniJoysticku == ZmizeniJoysticku::Alfa) {
            for (eng::Graphic* g : {obrazekZacatek_.get(), obrazekPacka_.get()})
                if (g) g->CrossFadeAlpha(0, casAlfa, true);
        } else {
            Zobraz(joystickDynamickyZacatek.get(), false);
            Zobraz(packa, false);
        }
    }
    vracim_ = false;
    vysledekJoysticku = {0, 0};
}

// The follow point is kept in screen widths, both coordinates.
void OvladaniJoystickTouch::KrokTapaci(float dt) {
    eng::RectTransform* packa = joystickPacka.get();
    int pocet = eng::Input::touchCount();
    for (int i = 0; i < pocet; ++i) {
        eng::Touch t = eng::Input::GetTouch(i);
        eng::Vector2 q = sirka_ > 0 ? t.position / sirka_ : eng::Vector2(0);
        if (t.phase == eng::TouchPhase::Began) {
            if (NadRozhranim(t.position)) return;
            Zobraz(packa, true);
            if (zmizeniJoysticku == ZmizeniJoysticku::Alfa && obrazekPacka_) obrazekPacka_->CrossFadeAlpha(1, 0, true);
            Posun(packa, t.position);
            prst_ = t.fingerId;
            tapBod_ = q;
        } else if (t.fingerId == prst_ && Konci(t)) {
            if (zmizeniJoysticku == ZmizeniJoysticku::Alfa && obrazekPacka_) obrazekPacka_->CrossFadeAlpha(0, casAlfa, true);
            else Zobraz(packa, false);
            prst_ = -1;
            cil_ = {0, 0};
        } else if (t.fingerId == prst_) {
            // The follow point chases the finger and the gap between them is the value. With a
            // frame of 0.02 s it closes a fifth of the gap, so a finger that jumps by 0.1 and
            // stops gives 0.08, then 0.064, each times tapaciCitlivost.
            tapBod_ = eng::Lerp(tapBod_, q, dt * 10);
            cil_ = (q - tapBod_) * tapaciCitlivost;
            Posun(packa, t.position);
        }
    }
    vysledekJoysticku = cil_;
}

bool OvladaniJoystickTouch::NadRozhranim(eng::Vector2 pozice) {
    eng::ui::RaycastScreen(pozice, zasahy_);
    return !zasahy_.empty();
}

}  // namespace hra
