#pragma once
// Lights for the Lit and Transparent shaders: directional (its transform's +z is the direction
// the light travels) or point (falling off to nothing at its range). A light lights only the
// renderers whose layer is in its culling mask. Per camera, up to 4 directional lights and up to
// QualitySettings::pixelLightCount() point lights (the nearest) are applied.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/math.h"
#include "engine/render/layers.h"

namespace eng {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    Light() = default;
    Light(const Light& o);
    ~Light() override;

    LightType type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = std::max(i, 0.f); }
    float range() const { return range_; }
    void SetRange(float r) { range_ = std::max(r, 0.f); }
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderServer;
    LightType type_ = LightType::Directional;
    Color color_ = Color::white();
    float intensity_ = 1.f;
    float range_ = 10.f;
    std::uint32_t cullingMask_ = LayerMask::kEverything;
    int slot_ = -1;
};

}  // namespace eng
