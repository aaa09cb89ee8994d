#pragma once
// Position, rotation and scale in a parent chain. The world pose is derived from the chain on
// the first read after a change and kept until this transform or one above it changes again,
// so a moved parent moves its children at once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

namespace eng {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;
    // A copy keeps the local values but no parent or children.
    Transform(const Transform& o)
        : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
        OnLocalPositionSet();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q;
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return EulerAngles(localRotation_); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Euler(e)); }

    // Rises whenever the local values or the parent change, drawn from one counter shared by
    // every transform: the highest stamp along a parent chain tells whether the world pose
    // moved since it was last read, without deriving the pose.
    std::uint64_t changeStamp() const { return changeStamp_; }

    Vector3 position() const { return parent_ ? Vector3(world().matrix[3]) : localPosition_; }
    void SetPosition(Vector3 p);
    Quaternion rotation() const { return parent_ ? world().rotation : localRotation_; }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(Vector3 e) { SetRotation(Euler(e)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q) {
        SetPosition(p);
        SetRotation(q);
    }
    Vector3 lossyScale() const { return parent_ ? world().scale : localScale_; }

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    void SetForward(Vector3 f) { SetRotation(LookRotation(f)); }

    void Translate(Vector3 d, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 worldUp = kUp);

    Matrix4 localToWorldMatrix() const { return world().matrix; }
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const;
    Vector3 InverseTransformVector(Vector3 v) const;

    Transform* parent() const { return parent_; }
    // Rises whenever any transform gets or loses a parent, so a cache of ancestry (which
    // canvases are roots) knows when to look again.
    static std::uint64_t hierarchyVersion() { return hierarchyVersion_; }
    // A watched transform (and so every one above it, now and after a new parent) notes its
    // changes in one log shared by all, so a cache over objects that seldom move (static
    // colliders) reads which did instead of looking at every one. Watching never ends.
    void Watch();
    bool watched() const { return watched_; }
    // Where a reader of the log stopped.
    struct WatchReader {
        std::uint64_t read = 0;
        std::uint64_t gone = 0;
    };
    // Hands `visit` every watched transform changed since the reader's last call (a few more
    // than once). False, handing none, when the log cannot tell them all (it ran over, or a
    // watched transform was destroyed since): then any of them may have changed.
    template <class Visit>
    static bool ReadWatchedChanges(WatchReader& reader, Visit visit);
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return int(children_.size()); }
    Transform* GetChild(int i) const { return i >= 0 && i < childCount() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names split by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // Let a derived transform keep values it derives from the local position and the parent
    // in step (a RectTransform's anchored position).
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}
    // For a derived transform that writes localPosition_ itself.
    void Touch() {
        changeStamp_ = ++lastStamp_;
        if (watched_) NoteWatchedChange();
        MarkStale();
        ReportChange();
    }
    // A derived transform that keeps caches over the objects below it sets reportsChanges_ to be
    // told of every change of its local values, its parent, its place among its siblings or its
    // object's active flag (a detach is told while the old parent is still set).
    virtual void OnChanged() {}
    bool reportsChanges_ = false;

    Vector3 localPosition_{0, 0, 0};

private:
    friend class GameObject;
    friend class World;
    void Attach(Transform* parent, int index);
    void Detach();
    void ReportChange() {
        if (reportsChanges_) OnChanged();
    }

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1, 1, 1};
    };
    const WorldPose& world() const {
        if (worldStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    // The local matrix, made again only when a local value changed bit for bit: a child under a
    // moving parent is refreshed every frame with the same local values.
    const Matrix4& localMatrix() const;
    // The world-to-local matrix, kept like the pose; null while some scale along the chain is 0,
    // where the chain is walked instead.
    const Matrix4* inverse() const;
    Vector3 InverseThroughChain(Vector3 p) const;
    Vector3 InverseVectorThroughChain(Vector3 v) const;
    // A stale transform has only stale descendants, so marking stops where it finds one.
    void MarkStale() {
        if (worldStale_) return;
        worldStale_ = true;
        for (Transform* c : children_) c->MarkStale();
    }

    static inline std::uint64_t lastStamp_ = 0;
    static inline std::uint64_t hierarchyVersion_ = 0;
    void NoteWatchedChange();
    static constexpr std::uint64_t kWatchLog = 256;
    static inline Transform* watchLog_[kWatchLog] = {};
    // Changes noted, and read by the last reader, since the start; watched transforms destroyed.
    static inline std::uint64_t watchNoted_ = 0;
    static inline std::uint64_t watchLastRead_ = 0;
    static inline std::uint64_t watchGone_ = 0;

    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeStamp_ = ++lastStamp_;
    mutable WorldPose world_;
    struct LocalValues {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    mutable LocalValues localKey_;
    mutable Matrix4 local_{1};
    mutable bool localKnown_ = false;
    mutable Matrix4 inverse_{1};
    mutable bool worldStale_ = true;
    mutable bool inverseStale_ = true;
    bool watched_ = false;
    // One past this transform's last place in the log.
    std::uint64_t notedAt_ = 0;
};

template <class Visit>
bool Transform::ReadWatchedChanges(WatchReader& reader, Visit visit) {
    bool complete = reader.gone == watchGone_ && watchNoted_ - reader.read <= kWatchLog;
    if (complete)
        for (std::uint64_t i = reader.read; i < watchNoted_; ++i) visit(*watchLog_[i % kWatchLog]);
    reader = {watchNoted_, watchGone_};
    watchLastRead_ = watchNoted_;
    return complete;
}

}  // namespace eng
