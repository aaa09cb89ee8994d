#pragma once
// A sprite (part of a texture) or a plain colour over the rectangle, either whole (Simple) or
// filled part way (Filled): horizontally, vertically or around the centre (Radial360).
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

struct Sprite {
    TexturePtr texture;
    Rect rect;  // texels, from the bottom left; empty means the whole texture

    // The whole texture.
    static Sprite Of(TexturePtr texture) { return {std::move(texture), {}}; }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect; }
    // The sprite's uv rectangle in its texture.
    Rect uv() const;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite s);
    // Drawn instead of the sprite while set (sprite-swap transitions use it).
    const Sprite& overrideSprite() const { return override_; }
    void SetOverrideSprite(Sprite s);
    const Sprite& activeSprite() const { return override_ ? override_ : sprite_; }

    ImageType type() const { return type_; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left. Out of range values are clamped.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return clockwise_; }
    void SetFillClockwise(bool on);

    UiTexture texture() const override;

protected:
    void Populate(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;

private:
    void PopulateLinear(const Rect& rect, Rect uv, std::vector<UiQuad>& out) const;
    void PopulateRadial(const Rect& rect, Rect uv, std::vector<UiQuad>& out) const;

    Sprite sprite_;
    Sprite override_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool clockwise_ = true;
};

}  // namespace eng
