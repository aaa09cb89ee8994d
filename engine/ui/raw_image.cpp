/*
 * Draws a single quad over the rectangle, mapped to the chosen uv part, and marks the vertices
 * dirty when its inputs are set.
 */
#include "engine/ui/raw_image.h"

namespace eng {

void RawImage::SetTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
}

UiTexture RawImage::texture() const {
    // The quad is still emitted without a texture.
    if (!texture_) return {};
    return {UiTexture::Kind::Texture, texture_.get()};
}

void RawImage::Populate(const Rect& rect, float, std::vector<UiQuad>& out) {
    out.push_back(RectQuad(rect, {uvRect_.xMin(), uvRect_.yMin()}, {uvRect_.xMax(), uvRect_.yMax()}, color()));
}

}  // namespace eng
