/*
 * Works out how much a canvas is scaled for a given screen size. A setter that accepts its value
 * stores it and then has the Canvas on the same object fit itself again, as enabling and disabling
 * do. ScaleFor only reads the stored values.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/ui/canvas.h"
#include "engine/util/log.h"

namespace eng {

void CanvasScaler::OnEnable() { Refit(); }
void CanvasScaler::OnDisable() { Refit(); }

void CanvasScaler::Refit() {
    if (Canvas* c = GetComponent<Canvas>()) c->FitToScreen();
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    mode_ = mode;
    Refit();
}

void CanvasScaler::SetScaleFactor(float factor) {
    // Negated so that NaN, which fails the comparison, is refused too.
    if (!(factor > 0)) {
        LogErrorf("CanvasScaler on \"{}\": scale factor {} refused, it must be above 0", name(), factor);
        return;
    }
    scaleFactor_ = factor;
    Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0 && resolution.y > 0)) {
        LogErrorf("CanvasScaler on \"{}\": reference resolution {}x{} refused", name(), resolution.x, resolution.y);
        return;
    }
    referenceResolution_ = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    match_ = Clamp01(match);
    Refit();
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
    float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // A 1600x600 screen against 800x600 gives logs 1 and 0; match 0.5 blends them to 0.5, a scale
    // of about 1.41.
    return std::exp2(LerpUnclamped(logWidth, logHeight, match_));
}

}  // namespace eng
