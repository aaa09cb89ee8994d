/*
 * Keeps a value within two limits and shows it through the anchors of a fill and a handle
 * rectangle. Changes of the limits, rounding or value go through Set, which clamps, redraws and
 * then notifies. Pointer input takes the opposite path: a position inside the parent of the handle
 * or fill becomes a fraction, then a value. Direction moves along the slider's axis step the
 * value, while the others navigate as in Selectable.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace eng {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the value inside the limits without notifying listeners. Set returns early when
    // nothing changes, hence the separate UpdateVisuals.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    // Needed even if the value stays the same: 5 of 0..10 sits at 0.5, but at 0.25 once the
    // maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

float Slider::Clamped(float v) const {
    // std::clamp needs its bounds in order, and min_ may be the larger one.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Listeners run last, so they see the new value and visuals; setting the same value again from
    // one ends at the test above.
    if (notify) onValueChanged.Invoke(v);
}

// Equal limits leave no range to divide by.
float Slider::normalizedValue() const { return min_ == max_ ? 0.f : InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float v) { SetValue(LerpUnclamped(min_, max_, Clamp01(v))); }

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        // Starts from anchors that fill the parent and moves one end along the axis. At 0.3 the
        // fill spans 0..0.3, or 0.7..1 when reversed. A Filled image keeps the full span and shows
        // the fraction through its fill amount.
        Vector2 lo(0), hi(1);
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == ImageType::Filled) image->SetFillAmount(n);
        else if (reversed()) lo[a] = 1 - n;
        else hi[a] = n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo(0), hi(1);
        // Both anchors meet at the value on this axis, while the handle still stretches across the
        // other.
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* moving = handleRect_ ? handleRect_.get() : fillRect_.get();
    // The anchors are fractions of the parent's rectangle, so the pointer is measured there too.
    auto* area = moving ? dynamic_cast<RectTransform*>(moving->parent()) : nullptr;
    if (!area) return;
    int a = axis();
    Rect r = area->rect();
    Vector2 local;
    if (r.size()[a] <= 0 || !e.LocalPoint(*area, local)) return;
    // In an area 200 wide starting at -100, a pointer at 30 with a grab offset of 10 gives 120 /
    // 200 = 0.6.
    float v = Clamp01((local - r.position() - grabOffset_)[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    e.useDragThreshold = false;
    // Reset first, so a press beside the handle doesn't reuse the offset of an earlier grab.
    grabOffset_ = Vector2(0);
    Vector2 onHandle;
    if (RectTransform* h = handleRect_.get(); h && e.LocalPoint(*h, onHandle) && h->rect().Contains(onHandle)) {
        // Grabbing the handle keeps it under the pointer instead of jumping its pivot there.
        grabOffset_ = onHandle;
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked on each event, so a slider disabled in mid-drag stops following.
    if (MayDrag(e)) UpdateDrag(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    bool horizontal = axis() == 0;
    bool along = horizontal ? e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right
                            : e.moveDir == MoveDirection::Up || e.moveDir == MoveDirection::Down;
    // An explicit link in the pressed direction takes precedence over stepping the value, even
    // along the axis.
    Selectable* linked = navigation().mode != NavigationMode::Explicit ? nullptr
                         : e.moveDir == MoveDirection::Left  ? FindSelectableOnLeft()
                         : e.moveDir == MoveDirection::Right ? FindSelectableOnRight()
                         : e.moveDir == MoveDirection::Up    ? FindSelectableOnUp()
                                                             : FindSelectableOnDown();
    if (!along || linked) {
        Selectable::OnMove(e);
        return;
    }
    bool increase = e.moveDir == MoveDirection::Right || e.moveDir == MoveDirection::Up;
    // On a right-to-left slider, Left raises the value.
    if (reversed()) increase = !increase;
    SetValue(value_ + (increase ? step() : -step()));
}

}  // namespace eng
