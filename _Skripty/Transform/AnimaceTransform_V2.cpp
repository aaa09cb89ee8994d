/*
 * Two generations of a transform animator share the helpers for time step, coordinate space and
 * ping-pong weight. Awake settles the random spin direction and the starting point; Update then
 * turns elapsed time into a weight, sends it through a curve and blends between two points. In the
 * newer class OnEnable resets the weights, so enabling the component again replays the animation.
 */
#include "_Skripty/Transform/AnimaceTransform_V2.h"

#include "engine/core/time.h"
#include "engine/util/random.h"

namespace hra {
namespace {

bool HodMinci() { return eng::Random::value() >= 0.5f; }

float CasSnimku(bool animujPriPauze) { return animujPriPauze ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime(); }

void PolozNa(eng::Transform& t, AnimaceTransform_V2::TypProstoru prostor, eng::Vector3 bod) {
    if (prostor == AnimaceTransform_V2::TypProstoru::Local) t.SetLocalPosition(bod);
    else t.SetPosition(bod);
}

// The weight runs 0 -> 1 -> 0 over two units of the clock.
float PingPongVaha(float hodiny) { return eng::PingPong(hodiny, 1); }

}  // namespace

void AnimaceTransform_V2::Awake() {
    tr_ = transformace ? transformace.get() : &transform();
    // Each ticked axis gets its own throw. The sign is flipped in the setting itself, so Update
    // needs no further test.
    float* osy[] = {&rotace.rotace.x, &rotace.rotace.y, &rotace.rotace.z};
    bool strany[] = {rotace.nahodnaStrana.X, rotace.nahodnaStrana.Y, rotace.nahodnaStrana.Z};
    for (int i = 0; i < 3; ++i)
        if (strany[i] && HodMinci()) *osy[i] = -*osy[i];
    if (pozice.posun == TypPosunu::Jednou) vahaPozice_ = pozice.offset;
    if (pozice.aktivni) NastavOffsetPozici();
}

void AnimaceTransform_V2::OnEnable() { NastavPocatecni(); }

void AnimaceTransform_V2::NastavPocatecni() {
    pingPongHodnota_ = 0;
    vahaVelikost_ = 0;
    vahaPozice_ = pozice.posun == TypPosunu::Jednou ? pozice.offset : 0;
    // An empty curve has no first key to read, so the size is then left alone.
    if (tr_ && velikost.aktivni && velikost.krivka.length() > 0)
        tr_->SetLocalScale(eng::Vector3(velikost.krivka.keys.front().value));
}

// The reset itself happens in OnEnable. A component that was disabled before the call ends up
// enabled.
void AnimaceTransform_V2::Proved() {
    SetEnabled(false);
    SetEnabled(true);
}

// Uses the offset directly as the share of the way, without the curve: 0.25 lands a quarter of the
// way from A to B.
void AnimaceTransform_V2::NastavOffsetPozici() {
    if (tr_) PolozNa(*tr_, pozice.prostor, pozice.A + (pozice.B - pozice.A) * eng::Clamp01(pozice.offset));
}

void AnimaceTransform_V2::NastavPozici(float vaha) {
    // Clamped after the curve, so a curve that overshoots cannot carry the object beyond A or B.
    float d = eng::Clamp01(pozice.prubeh.Evaluate(vaha));
    PolozNa(*tr_, pozice.prostor, pozice.A + (pozice.B - pozice.A) * d);
}

void AnimaceTransform_V2::Posun(float dt) {
    if (pozice.posun == TypPosunu::Jednou) {
        // Stops at 1: from weight 0 at speed 0.1 the move takes ten seconds, then the object is
        // held at the end.
        vahaPozice_ = eng::Clamp01(vahaPozice_ + dt * pozice.rychlost);
    } else {
        // The clock itself is never folded; the offset only shifts its phase. Clock 0.9 with
        // offset 0.3 makes 1.2, which folds to weight 0.8 on the way back.
        pingPongHodnota_ += dt * pozice.rychlost;
        vahaPozice_ = PingPongVaha(pingPongHodnota_ + pozice.offset);
    }
    NastavPozici(vahaPozice_);
}

void AnimaceTransform_V2::Update() {
    // Clearing aktivni freezes the animation with its weights kept, unlike a disable and enable,
    // which starts it over.
    if (!aktivni || !tr_) return;
    deltaTimePouzity_ = CasSnimku(animujPriPauze);
    const float dt = deltaTimePouzity_;
    if (pozice.aktivni) Posun(dt);
    if (rotace.aktivni) tr_->Rotate(rotace.rotace * dt, eng::Space::Self);
    if (velikost.aktivni) {
        vahaVelikost_ += dt * velikost.rychlost;
        tr_->SetLocalScale(eng::Vector3(velikost.krivka.Evaluate(vahaVelikost_)));
    }
}

void AnimaceTransform::Awake() {
    if (nahodnaStrana && HodMinci()) rychlostOtaceni = -rychlostOtaceni;
    if (typPosunu == TypPosunu::Jednou) vaha_ = offsetPosunu;
    if (typPosunu != TypPosunu::Vypnuto && offsetNastav)
        transform().SetPosition(poziceA + (poziceB - poziceA) * eng::Clamp01(offsetPosunu));
}

void AnimaceTransform::NastavPozici(float vaha) {
    float d = eng::Clamp01(prubehPozice.Evaluate(vaha));
    PolozNa(transform(), typProstoru, poziceA + (poziceB - poziceA) * d);
}

void AnimaceTransform::Update() {
    deltaTimePouzity_ = CasSnimku(animujPriPauze);
    const float dt = deltaTimePouzity_;
    if (typPosunu == TypPosunu::Jednou) {
        vaha_ = eng::Clamp01(vaha_ + dt * rychlostPosunu);
        NastavPozici(vaha_);
    } else if (typPosunu == TypPosunu::PingPong) {
        pingPongHodnota_ += dt * rychlostPosunu;
        vaha_ = PingPongVaha(pingPongHodnota_ + offsetPosunu);
        NastavPozici(vaha_);
    }
    // One step serves the chosen axes: speed 200 over 0.02 s gives 4. The turns are made one after
    // another about the object's own axes, so with several axes the order X, Y, Z affects the
    // result.
    const float uhel = dt * rychlostOtaceni;
    if (rotX) transform().Rotate({uhel, 0, 0}, eng::Space::Self);
    if (rotY) transform().Rotate({0, uhel, 0}, eng::Space::Self);
    if (rotZ) transform().Rotate({0, 0, uhel}, eng::Space::Self);
}

}  // namespace hra
