#pragma once
// A view of a larger content rectangle through a viewport (its own rectangle when none is
// set). Dragging moves the content, kept inside the view on each enabled axis; with inertia it
// glides on after a release, slowing by decelerationRate per second of real time. The viewport
// also clips what is drawn and hit below it, whether or not the component is enabled.
// Normalized positions run 0..1: 0 is the left / bottom end of the content, 1 the right / top.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/ui/handlers.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& o);

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* rt) { content_ = rt; }
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* rt);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = Clamp01(rate); }
    Vector2 velocity() const { return velocity_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min{0}, max{0};
        Vector2 size() const { return max - min; }
    };
    RectTransform* view() const;
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // How far the content must move to stay inside the view after moving it by delta.
    Vector2 OffsetToStayInside(Vector2 delta) const;
    void MoveContentTo(Vector2 anchoredPosition);
    void LinkClip(RectTransform* rt);

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<RectTransform> clipped_;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vector2 velocity_{0};
    bool dragging_ = false;
    Vector2 pointerStart_{0};
    Vector2 contentStart_{0};
    Vector2 previousPosition_{0};
};

}  // namespace eng
