#pragma once
// A texture over the rectangle, showing the uvRect part of it (a plain colour without one).
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace eng {

class RawImage : public Graphic {
public:
    const TexturePtr& texture2D() const { return texture_; }
    void SetTexture(TexturePtr texture);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

    UiTexture texture() const override;

protected:
    void Populate(const Rect& rect, float pixelsPerUnit, std::vector<UiQuad>& out) override;

private:
    TexturePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
