/*
 * Offsets one rectangle from the pose that Start captured, by a sine of the clock or by two
 * looping curves. Update computes from that rest pose each frame rather than from the last
 * position, so errors do not add up. Without a RectTransform nothing is animated, scale included.
 */
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"

#include <algorithm>
#include <cmath>

#include "_Skripty/GUI/Animace/GUIAnimaceSpolecne.h"
#include "engine/ui/rect_transform.h"

namespace hra {

void GUIAnimaceTransform::Start() {
    rect_ = dynamic_cast<eng::RectTransform*>(&transform());
    if (rect_) puvodniPozice_ = rect_->anchoredPosition();
    puvodniVelikost_ = transform().localScale();
    // offsetAnimace is a starting curve time here, but a phase in radians for the sine.
    pocitadloKrivky_ = offsetAnimace;
    if (typAnimace == TypAnimace::Krivky) delkaKrivky_ = std::max(DelkaKrivky(krivkaX), DelkaKrivky(krivkaY));
}

void GUIAnimaceTransform::Update() {
    if (!rect_) return;
    if (!aktivni) {
        if (vratTranslate) rect_->SetAnchoredPosition(puvodniPozice_);
        if (vratScale) transform().SetLocalScale(puvodniVelikost_);
        return;
    }
    cas_ = unscaledTime ? eng::Time::realtimeSinceStartup() : eng::Time::time();
    // With offsetHodnoty 5 and rozsahAnimace 10 the value swings between -5 and 15.
    sinHodnota_ = offsetHodnoty + rozsahAnimace * std::sin(cas_ * rychlostAnimace + offsetAnimace);
    switch (typAnimace) {
        case TypAnimace::Horizontalni: rect_->SetAnchoredPosition(puvodniPozice_ + eng::Vector2(sinHodnota_, 0)); break;
        case TypAnimace::Vertikalni: rect_->SetAnchoredPosition(puvodniPozice_ + eng::Vector2(0, sinHodnota_)); break;
        case TypAnimace::Scale:
            transform().SetLocalScale({puvodniVelikost_.x + sinHodnota_, puvodniVelikost_.y + sinHodnota_, puvodniVelikost_.z});
            break;
        case TypAnimace::Krivky: {
            float dt = unscaledTime ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
            pocitadloKrivky_ += dt * rychlostAnimace;
            // Restarts at 0, dropping the overshoot; the starting offset applies to the first
            // pass.
            if (pocitadloKrivky_ >= delkaKrivky_) pocitadloKrivky_ = 0;
            rect_->SetAnchoredPosition(puvodniPozice_ + eng::Vector2(krivkaX.Evaluate(pocitadloKrivky_) * rozsahAnimace,
                                                                     krivkaY.Evaluate(pocitadloKrivky_) * rozsahAnimace));
            break;
        }
    }
}

}  // namespace hra
