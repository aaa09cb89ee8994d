#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

Rect Sprite::uv() const {
    if (!texture || rect.width <= 0 || rect.height <= 0) return {0, 0, 1, 1};
    float w = float(texture->width()), h = float(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

void Image::SetSprite(Sprite s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetVerticesDirty();
}

void Image::SetOverrideSprite(Sprite s) {
    if (s == override_) return;
    override_ = std::move(s);
    SetVerticesDirty();
}

void Image::SetType(ImageType t) {
    type_ = t;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetFillOrigin(fillOrigin_);
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    amount = Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = std::clamp(origin, 0, fillMethod_ == FillMethod::Radial360 ? 3 : 1);
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    clockwise_ = on;
    SetVerticesDirty();
}

UiTexture Image::texture() const {
    const Sprite& s = activeSprite();
    if (!s) return {};
    return {UiTexture::Kind::Texture, s.texture.get()};
}

void Image::Populate(const Rect& rect, float, std::vector<UiQuad>& out) {
    Rect uv = activeSprite().uv();
    if (type_ == ImageType::Simple) {
        out.push_back(RectQuad(rect, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()}, color()));
        return;
    }
    if (fillAmount_ <= 0) return;
    if (fillMethod_ == FillMethod::Radial360) PopulateRadial(rect, uv, out);
    else PopulateLinear(rect, uv, out);
}

void Image::PopulateLinear(const Rect& rect, Rect uv, std::vector<UiQuad>& out) const {
    Rect r = rect;
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    bool fromFar = fillOrigin_ == 1;
    float& pos = axis == 0 ? r.x : r.y;
    float& size = axis == 0 ? r.width : r.height;
    float& uvPos = axis == 0 ? uv.x : uv.y;
    float& uvSize = axis == 0 ? uv.width : uv.height;
    if (fromFar) {
        pos += size * (1 - fillAmount_);
        uvPos += uvSize * (1 - fillAmount_);
    }
    size *= fillAmount_;
    uvSize *= fillAmount_;
    out.push_back(RectQuad(r, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()}, color()));
}

namespace {

// The four directions from the centre in the order a clockwise fill meets them: down, left, up, right.
constexpr Vector2 kClockwise[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
// Fill origins 0 bottom, 1 right, 2 top, 3 left as indices into kClockwise.
constexpr int kOriginIndex[4] = {0, 3, 2, 1};

struct Frame {
    Vector2 centre, half;
    Vector2 At(Vector2 unit) const { return centre + unit * half; }
};

}  // namespace

// Each quarter between two neighbouring directions is a quad from the centre; the quarter the
// fill ends in is cut by the ray at its angle, measured as if the rectangle were square.
void Image::PopulateRadial(const Rect& rect, Rect uv, std::vector<UiQuad>& out) const {
    Frame pos{rect.center(), rect.size() * 0.5f}, tex{uv.center(), uv.size() * 0.5f};
    int start = kOriginIndex[fillOrigin_];
    for (int k = 0; k < 4; ++k) {
        float part = Clamp01(fillAmount_ * 4 - float(k));
        if (part <= 0) break;
        int step = clockwise_ ? 1 : -1;
        Vector2 a = kClockwise[(start + step * k + 8) % 4], b = kClockwise[(start + step * (k + 1) + 8) % 4];
        // The quarter in unit terms: centre 0, start axis a, far corner a + b, end axis b.
        float angle = part * std::numbers::pi_v<float> * 0.5f;
        Vector2 unit[4] = {{0, 0}, a, a + b, b};
        if (part < 1 && angle <= std::numbers::pi_v<float> * 0.25f) unit[2] = unit[3] = a + b * std::tan(angle);
        else if (part < 1) unit[3] = b + a * std::tan(std::numbers::pi_v<float> * 0.5f - angle);
        UiQuad q;
        for (int i = 0; i < 4; ++i) q.corner[i] = {pos.At(unit[i]), tex.At(unit[i])};
        q.color = color();
        out.push_back(q);
    }
}

}  // namespace eng
