#pragma once
// Scales an overlay canvas with the screen: a constant factor, or by how the screen compares
// with a reference resolution, blending the width and height ratios (0 = width, 1 = height)
// in log space so that halving one axis and doubling the other cancel out.
#include "engine/core/component.h"
#include "engine/math/math.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public Component {
public:
    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    // Used by ConstantPixelSize.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFor(Vector2 screenSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refit();

    ScaleMode mode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1;
    Vector2 referenceResolution_{800, 600};
    float match_ = 0;
};

}  // namespace eng
