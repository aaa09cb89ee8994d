/*
 * Scrolls a content rectangle by writing its anchored position, with its limits measured as boxes
 * in the view's own space. A drag records where pointer and content started, then places the
 * content by the pointer's travel and corrects it so it still covers the view. LateUpdate turns
 * the dragged movement into a velocity and, once the drag ends, lets that velocity carry the
 * content on. Separately, the view's rectangle holds a link back to this component as its clipper,
 * set up in Awake and removed in OnDestroy.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace eng {
namespace {
constexpr float kStopSpeed = 1;  // canvas units per second
}

// A copy takes the settings only: drag state, velocity and clip link start empty, and Awake links
// the copy's own view.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Component(o),
      content_(o.content_),
      viewport_(o.viewport_),
      horizontal_(o.horizontal_),
      vertical_(o.vertical_),
      inertia_(o.inertia_),
      deceleration_(o.deceleration_) {}

RectTransform* ScrollRect::view() const { return viewport_ ? viewport_.get() : RectOf(*this); }

void ScrollRect::Awake() { LinkClip(view()); }

void ScrollRect::OnDestroy() { LinkClip(nullptr); }

void ScrollRect::SetViewport(RectTransform* rt) {
    viewport_ = rt;
    if (gameObject().activeInHierarchy()) LinkClip(view());
}

void ScrollRect::LinkClip(RectTransform* rt) {
    // The old view is released only if it still names this component, since another scroll rect
    // may have claimed it since.
    if (RectTransform* old = clipped_.get(); old && old->clipper_ == this) {
        old->clipper_ = nullptr;
        old->MarkChanged();
    }
    clipped_ = rt;
    if (rt) {
        rt->clipper_ = this;
        rt->MarkChanged();
    }
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    RectTransform* v = view();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

// The content's corners in the view's space, grown to the view's size around the content's
// pivot when it is smaller, so a short list rests where its pivot puts it.
ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = view();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Inverted limits, so the first corner sets both ends.
    Bounds2 b{Vector2(1e30f), Vector2(-1e30f)};
    for (const Vector3& w : corners) {
        Vector2 p(v->InverseTransformPoint(w));
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    Bounds2 view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = view.size()[axis] - b.size()[axis];
        if (excess <= 0) continue;
        // Splits the missing size by the pivot. With a view 100 tall, content 60 tall and pivot y
        // 1, excess is 40 and shift 20: min drops by 40 and max stays, so the list rests at the
        // top.
        float shift = excess * (c->pivot()[axis] - 0.5f);
        b.min[axis] -= excess * 0.5f + shift;
        b.max[axis] += excess * 0.5f - shift;
    }
    return b;
}

float ScrollRect::NormalizedPosition(int axis) const {
    Bounds2 content = ContentBounds(), v = ViewBounds();
    float hidden = content.size()[axis] - v.size()[axis];
    if (hidden <= 0.001f) return v.min[axis] > content.min[axis] + 0.001f ? 1.f : 0.f;
    // With content 300 long, a view of 100 and the content starting 50 below the view's start, 50
    // / 200 gives 0.25.
    return (v.min[axis] - content.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds2 content = ContentBounds(), v = ViewBounds();
    float hidden = content.size()[axis] - v.size()[axis];
    // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's low end 50
    // below the view's.
    float wantedMin = v.min[axis] - value * hidden;
    Vector2 position = c->anchoredPosition();
    float target = position[axis] + wantedMin - content.min[axis];
    if (std::fabs(position[axis] - target) <= 0.01f) return;
    position[axis] = target;
    c->SetAnchoredPosition(position);
    // A glide still running would carry the content away from the position just set.
    velocity_[axis] = 0;
}

Vector2 ScrollRect::OffsetToStayInside(Vector2 delta) const {
    Bounds2 content = ContentBounds(), v = ViewBounds();
    Vector2 offset(0);
    bool enabledAxis[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabledAxis[axis]) continue;
        float lo = content.min[axis] + delta[axis], hi = content.max[axis] + delta[axis];
        // A negative toMin means a gap has opened at the low end, a positive toMax one at the high
        // end. View 0..100 with content -20..280 moved by 30 gives lo 10, so the offset is -10.
        // ContentBounds is never smaller than the view, so both gaps can't be open at once.
        float toMin = v.min[axis] - lo, toMax = v.max[axis] - hi;
        if (toMin < -0.001f) offset[axis] = toMin;
        else if (toMax > 0.001f) offset[axis] = toMax;
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = view();
    if (e.button != InputButton::Left || !content_ || !v || !e.LocalPoint(*v, pointerStart_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    Vector2 local;
    RectTransform* v = view();
    if (!dragging_ || !content_ || !v || !e.LocalPoint(*v, local)) return;
    // Measured from the start of the drag rather than summed per event, so travel lost at an end
    // doesn't build up into drift.
    Vector2 position = contentStart_ + (local - pointerStart_);
    // The bounds are taken where the content is now, so the delta must be relative to its current
    // position.
    position += OffsetToStayInside(position - content_->anchoredPosition());
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    if (!dragging_ && dt > 0) {
        Vector2 position = c->anchoredPosition();
        if (inertia_) {
            // The power of dt makes the slowing independent of frame rate: at 0.135, a speed of
            // 1000 is 135 after one second.
            velocity_ *= std::pow(deceleration_, dt);
            // The decay alone would only approach zero, so slow speeds are cut off.
            if (std::fabs(velocity_.x) < kStopSpeed) velocity_.x = 0;
            if (std::fabs(velocity_.y) < kStopSpeed) velocity_.y = 0;
            position += velocity_ * dt;
        } else {
            velocity_ = Vector2(0);
        }
        Vector2 offset = OffsetToStayInside(position - c->anchoredPosition());
        // Stopped at an end, the glide is over on that axis.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) velocity_[axis] = 0;
        MoveContentTo(position + offset);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the latest speed, so one uneven frame doesn't decide the glide: a 0.02 s
        // frame counts for 0.2, one of 0.1 s or longer replaces the old value.
        velocity_ = glm::mix(velocity_, moved, Clamp01(dt * 10));
    }
    // Stored outside drags too, so the first dragged frame measures only its own movement.
    previousPosition_ = c->anchoredPosition();
}

}  // namespace eng
