/*
 * Lays out a rectangle from its anchors, pivot, anchored position and size delta, relative to the
 * parent rectangle. Setters store their input and call Apply, which derives the local position and
 * size and goes on to the children when the size changed. Changes also climb the parent chain as
 * version counters, which tell cached walks what is stale.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas_walk.h"

namespace eng {

RectTransform::RectTransform(const RectTransform& o)
    : Transform(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      anchoredPosition_(o.anchoredPosition_),
      sizeDelta_(o.sizeDelta_),
      size_(o.size_) {
    reportsChanges_ = true;
}

RectTransform* RectOf(const Component& c) { return ui::AsRect(&c.transform()); }

// A plain parent (a camera, a rig) is told apart without a cast: every change of an interface
// object's place asks for its parent.
RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return p && typeid(*p) != typeid(Transform) ? ui::AsRect(p) : nullptr;
}

// Without a parent rectangle this is zero, so the anchors add nothing and the size equals
// sizeDelta_.
Vector2 RectTransform::parentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size_ : Vector2(0);
}

// The point, in the parent's space, that anchoredPosition_ is measured from. For a parent 200 wide
// with pivot 0.5, both anchors at x = 1 give -100 + 200 * 1 = 100, its right edge.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return Vector2(0);
    Vector2 parentMin = -p->pivot_ * p->size_;
    Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentMin + p->size_ * anchor;
}

// Bumps both versions on this object and every rectangle above it, up to the first parent that is
// not one. Each ancestor records the child the change came through; the starting object records
// null.
void RectTransform::MarkChanged() {
    RectTransform* through = nullptr;
    for (RectTransform* r = this; r; through = r, r = r->parentRect()) {
        ++r->walkVersion_;
        r->RaiseSubtree(through);
    }
}

// Leaves walkVersion_ alone, unlike MarkChanged: only the subtree versions rise.
void RectTransform::MarkRedrawn() {
    RectTransform* through = nullptr;
    for (RectTransform* r = this; r; through = r, r = r->parentRect()) r->RaiseSubtree(through);
}

void RectTransform::RaiseSubtree(RectTransform* through) {
    ++subtreeVersion_;
    raisedThrough_ = through;
}

// A change of this object's place or presence is seen by the walks of its parent's subtree.
void RectTransform::OnChanged() {
    if (RectTransform* p = parentRect()) p->MarkChanged();
}

void RectTransform::GeometryChanged() {
    ++geometryVersion_;
    MarkChanged();
}

void RectTransform::Apply() {
    Vector2 reference = AnchorReference();
    Vector3 before = localPosition_;
    localPosition_.x = reference.x + anchoredPosition_.x;
    localPosition_.y = reference.y + anchoredPosition_.y;
    if (localPosition_ != before) Touch();
    // A parent 200 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 200 * 0.5 + 20 =
    // 120.
    Vector2 size = parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Children depend on this object's size and pivot, not its position, so an unchanged size ends
    // the descent here.
    if (size == size_) return;
    size_ = size;
    GeometryChanged();
    ApplyChildren();
}

void RectTransform::ApplyChildren() {
    for (Transform* c : children())
        if (auto* r = dynamic_cast<RectTransform*>(c)) r->Apply();
}

// The inverse of Apply's position step, so a later Apply keeps the position that was set directly.
void RectTransform::OnLocalPositionSet() {
    Vector2 reference = AnchorReference();
    anchoredPosition_ = Vector2(localPosition_.x, localPosition_.y) - reference;
}

void RectTransform::OnParentChanged() { Apply(); }

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    Apply();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    Apply();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    // The pivot moves rect() without altering the size, so Apply would return before doing this or
    // reaching the children; both are done explicitly.
    GeometryChanged();
    Apply();
    ApplyChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    if (localPosition_.z != v.z) {
        // Apply writes only x and y, so a new z is stored and reported here.
        localPosition_.z = v.z;
        Touch();
    }
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    Apply();
}

// Moves the minimum edges and leaves the maximum ones in place. With pivot 0.5, a shift of 10
// shrinks the size by 10 and moves the pivot by 5.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (Vector2(1) - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 shift = v - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += shift * pivot_;
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    // Solves Apply's size formula for the delta, so the result is the requested size whatever the
    // anchors.
    sizeDelta_[i] = size - parentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    Apply();
}

Rect RectTransform::rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    Matrix4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(corners[i], 1));
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    // Read before reparenting, since an Apply under the new parent overwrites size_.
    Vector2 keptSize = size_;
    Transform::SetParent(parent, worldPositionStays);
    if (!worldPositionStays) return;
    sizeDelta_ = keptSize - parentSize() * (anchorMax_ - anchorMin_);
    Apply();
}

}  // namespace eng
