#pragma once
// Anything drawn on a canvas: a colour, the renderer's own alpha and tint multiplied into it
// (fades and colour transitions use those, so they never rebuild geometry), and whether
// pointers hit it. One graphic per object; its geometry is rebuilt only when marked dirty or
// when its rectangle changed.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/geometry.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/own_routine.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

class Canvas;
class RectTransform;
class Texture2D;

namespace ui {
class CanvasDrawer;
}

// What a graphic samples: the white texel, the glyph atlas, or a texture.
struct UiTexture {
    enum class Kind : std::uint8_t { White, GlyphAtlas, Texture };
    Kind kind = Kind::White;
    const Texture2D* texture = nullptr;
    bool operator==(const UiTexture&) const = default;
};

class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& o);

    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The renderer's alpha and tint, as a canvas renderer keeps them apart from the colour.
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }
    Color GetRendererColor() const { return tint_; }
    void SetRendererColor(Color tint) { tint_ = tint; }
    // Fades the renderer's alpha (or tint) to the target; a new fade replaces the running one.
    // A duration of 0, or an inactive object, sets the target at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color tint, float duration, bool ignoreTimeScale, bool useAlpha);
    // What the geometry's colours are multiplied by when drawn.
    Color rendererMultiplier() const { return {tint_.r, tint_.g, tint_.b, tint_.a * alpha_}; }

    RectTransform* rectTransform() const;
    // The root canvas this graphic is drawn on; null outside a canvas.
    Canvas* canvas() const;

    void SetVerticesDirty();
    // The quads in the own rectangle's space (rt is this graphic's rect transform), rebuilt when
    // stale. pixelsPerUnit is how many screen pixels a canvas unit covers (texts are rasterised
    // at that size).
    const std::vector<UiQuad>& Geometry(const RectTransform& rt, float pixelsPerUnit);
    // Changes whenever Geometry gives new quads.
    std::uint32_t geometryVersion() const { return builtVersion_; }
    virtual UiTexture texture() const { return {}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void Populate(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) = 0;
    // For geometry that depends on something outside the graphic (the glyph atlas).
    virtual bool GeometryStale() const { return false; }

private:
    friend class ui::CanvasDrawer;
    // The quads as the canvas pass last placed them, and what they were placed with; reused
    // while none of it changed.
    struct Placed {
        std::vector<QuadVertex> vertices;
        std::uint32_t geometry = 0, placement = 0, canvas = 0;
        Color multiplier;
        bool clipped = false;
        Vector4 clip{0};
    };

    // Tells the layout pass that this graphic has something new to lay out.
    void MarkRedrawn();
    Routine AlphaFade(float from, float to, float duration, bool ignoreTimeScale);
    Routine TintFade(Color from, Color to, float duration, bool ignoreTimeScale);

    Color color_ = Color::white();
    Color tint_ = Color::white();
    float alpha_ = 1;
    bool raycastTarget_ = true;
    bool dirty_ = true;
    std::uint32_t builtRect_ = 0;
    float builtPixelsPerUnit_ = 0;
    std::uint32_t builtVersion_ = 0;
    std::vector<UiQuad> quads_;
    OwnRoutine alphaFade_;
    OwnRoutine tintFade_;
    Placed placed_;
};

// A quad covering r with uv from uvMin to uvMax.
UiQuad RectQuad(const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color);

}  // namespace eng
