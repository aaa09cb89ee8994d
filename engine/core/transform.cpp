/*
 * Converts between local and world space along a parent chain and keeps the chain's links.
 * World-space setters turn their argument into local values, and each change goes through Touch,
 * which marks the poses below as stale. Reads then rebuild the pose, parent first, and the inverse
 * matrix on demand. Attach and Detach keep parent_ and children_ in step, and the watch log
 * records changes for outside caches.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/gameobject.h"

namespace eng {

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
    OnLocalPositionSet();
}

// Solves parent * local = q for local. Under a parent turned 90 degrees about y, a world turn of
// 120 about y is stored as 30.
void Transform::SetRotation(Quaternion q) { SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Transform::Translate(Vector3 d, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Euler(euler);
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = AngleAxis(degrees, axis);
    // The offset from the point is turned, then the rotation by the same amount. Half a turn about
    // y around the origin takes (1,0,0) to (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 d = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::dot(d, d) > 0) SetRotation(LookRotation(d, worldUp));
}

const Matrix4& Transform::localMatrix() const {
    // Ten floats means no padding between the fields, whose bytes would be indeterminate.
    static_assert(sizeof(LocalValues) == 10 * sizeof(float), "compared as plain bytes");
    const bool same = localKnown_ && SameBits(localPosition_, localKey_.position) &&
                      SameBits(localRotation_, localKey_.rotation) && SameBits(localScale_, localKey_.scale);
    if (!same) {
        localKey_ = {localPosition_, localRotation_, localScale_};
        local_ = TranslationRotationScale(localPosition_, localRotation_, localScale_);
        localKnown_ = true;
    }
    return local_;
}

void Transform::RefreshWorld() const {
    const Matrix4& local = localMatrix();
    if (parent_) {
        // Asking the parent for its pose first refreshes the whole chain above. A fresh transform
        // thus never sits under a stale one, which MarkStale relies on when it stops early.
        const WorldPose& p = parent_->world();
        world_ = {p.matrix * local, p.rotation * localRotation_, p.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localScale_};
    }
    worldStale_ = false;
    // The inverse depends on the same chain, so it expires with the pose but is rebuilt only when
    // asked for.
    inverseStale_ = true;
}

const Matrix4* Transform::inverse() const {
    // Reading the pose comes first because a refresh is what sets inverseStale_.
    const WorldPose& w = world();
    if (w.scale.x == 0 || w.scale.y == 0 || w.scale.z == 0) return nullptr;
    if (inverseStale_) {
        // The inverse of move * rotate * scale is unscale * unrotate * unmove. A rotation's
        // transpose is its inverse, and dividing each column by the scale vector divides row by
        // row, which puts the unscaling last.
        glm::mat3 r = glm::transpose(glm::mat3_cast(localRotation_));
        Matrix4 local(Vector4(r[0] / localScale_, 0), Vector4(r[1] / localScale_, 0), Vector4(r[2] / localScale_, 0),
                      Vector4(0, 0, 0, 1));
        // With position (4,0,0), scale 2 and no rotation, x maps to x / 2 - 2, so 4 lands on 0.
        local[3] = Vector4(-Vector3(local * Vector4(localPosition_, 0)), 1);
        // World goes to parent space first, then to local. With finite scales the parent's inverse
        // is not null here: a 0 above would have made this world scale 0 too.
        inverse_ = parent_ ? local * *parent_->inverse() : local;
        inverseStale_ = false;
    }
    return &inverse_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(Vector3 p) const {
    if (!parent_) return localRotation_ * (localScale_ * p) + localPosition_;
    return Vector3(world().matrix * Vector4(p, 1));
}

// A root needs no matrix. Below a parent the kept inverse is used, and the chain is walked only
// when a scale of 0 leaves no inverse.
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    if (!parent_) return (glm::inverse(localRotation_) * (p - localPosition_)) / localScale_;
    if (const Matrix4* m = inverse()) return Vector3(*m * Vector4(p, 1));
    return InverseThroughChain(p);
}

Vector3 Transform::InverseThroughChain(Vector3 p) const {
    // Recursion reaches the root first, so each level receives the point already in its parent's
    // space.
    Vector3 inParent = parent_ ? parent_->InverseThroughChain(p) : p;
    return (glm::inverse(localRotation_) * (inParent - localPosition_)) / localScale_;
}

Vector3 Transform::TransformVector(Vector3 v) const {
    if (!parent_) return localRotation_ * (localScale_ * v);
    // A fourth component of 0 leaves out the translation, so only rotation and scale act on a
    // vector.
    return Vector3(world().matrix * Vector4(v, 0));
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    if (!parent_) return (glm::inverse(localRotation_) * v) / localScale_;
    if (const Matrix4* m = inverse()) return Vector3(*m * Vector4(v, 0));
    return InverseVectorThroughChain(v);
}

Vector3 Transform::InverseVectorThroughChain(Vector3 v) const {
    Vector3 inParent = parent_ ? parent_->InverseVectorThroughChain(v) : v;
    return (glm::inverse(localRotation_) * inParent) / localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Taking itself or a descendant as parent would close a loop, and the walks up the chain would
    // never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    if (!worldPositionStays) {
        gameObject().Reparent(parent);
        return;
    }
    // The world pose must be read before the move, since afterwards it would be derived from the
    // new parent.
    Vector3 p = position();
    Quaternion r = rotation();
    Vector3 s = lossyScale();
    gameObject().Reparent(parent);
    SetPosition(p);
    SetRotation(r);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3(1);
    // World scale 6 under a parent of scale 2 becomes local 3. An axis where the parent has 0
    // cannot be divided and takes the world value unchanged.
    SetLocalScale(Vector3(ps.x ? s.x / ps.x : s.x, ps.y ? s.y / ps.y : s.y, ps.z ? s.z / ps.z : s.z));
}

void Transform::Watch() {
    // Every transform above a watched one is watched, so the walk ends at the first that is.
    for (Transform* t = this; t && !t->watched_; t = t->parent_) t->watched_ = true;
}

// Noted once between reads: a place after the last read is still ahead of every reader.
void Transform::NoteWatchedChange() {
    // With notedAt_ 6 and the last read at 5, the entry is still unread and serves again. Once a
    // read reaches 6, the next change is noted anew.
    if (notedAt_ > watchLastRead_) return;
    watchLog_[watchNoted_ % kWatchLog] = this;
    notedAt_ = ++watchNoted_;
}

Transform::~Transform() {
    // The log may still hold this pointer. Raising the count makes ReadWatchedChanges return false
    // before it visits any entry.
    if (watched_) ++watchGone_;
}

void Transform::Attach(Transform* parent, int index) {
    parent_ = parent;
    // Keeps the rule that everything above a watched transform is watched, which lets Watch stop
    // early.
    if (watched_ && parent) parent->Watch();
    ++hierarchyVersion_;
    Touch();
    if (parent) {
        auto& c = parent->children_;
        index = std::clamp(index, 0, int(c.size()));
        c.insert(c.begin() + index, this);
    }
    OnParentChanged();
}

void Transform::Detach() {
    if (!parent_) return;
    // From the back: a pool lends its last parked child, and a segment returns its blocks last first.
    auto& c = parent_->children_;
    // The base of a reverse iterator lies one past its element, hence the step back. For the last
    // of three children, base is the end and the step lands on index 2.
    c.erase(std::prev(std::find(c.rbegin(), c.rend(), this).base()));
    // Reported while parent_ is still set, so OnChanged can reach the old parent.
    ReportChange();
    parent_ = nullptr;
    ++hierarchyVersion_;
    Touch();
    OnParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// An empty path gives this transform itself. Each name is matched against direct children and the
// first match is final: with two children named "a", "a/b" searches only the first.
Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->name() == name) { next = c; break; }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().RootIndex();
    auto& c = parent_->children_;
    return int(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) { gameObject().SetRootIndex(index); return; }
    Transform* p = parent_;
    // Detach clears parent_, hence the saved pointer. The index counts places after removal: in A,
    // B, C, moving A to 2 gives B, C, A.
    Detach();
    Attach(p, index);
}

// The count still includes this child, so it is one too high after Detach, and Attach clamps it.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 1 << 30); }

}  // namespace eng
