#pragma once
// The transform of interface objects: a rectangle placed by anchors in its parent's rectangle.
//
// anchorMin / anchorMax are fractions of the parent's rectangle; the pivot is a fraction of the
// own rectangle; anchoredPosition is the pivot's offset from the anchor reference point (the
// anchors blended by the pivot); sizeDelta is the size beyond the anchors' span. The anchored
// position and the size are what the object keeps: the local position follows them, and is
// moved when the parent's rectangle changes. Setting the local or world position moves the
// anchored position with it.
#include <cstdint>

#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/render/geometry.h"

namespace eng {

enum class RectAxis { Horizontal, Vertical };

class Graphic;
class GridLayoutGroup;
class ScrollRect;

class RectTransform : public Transform {
public:
    RectTransform() { reportsChanges_ = true; }
    RectTransform(const RectTransform& o);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(Vector3 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2(1) - pivot_); }
    void SetOffsetMax(Vector2 v);
    // Sets sizeDelta so the rectangle has this size on the axis with the current anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // In the own space: x, y of the lower-left corner relative to the pivot.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // worldPositionStays keeps the world corners (the size is re-derived for stretched anchors);
    // otherwise the anchored position and the size are kept in the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Changes whenever the rectangle's size or pivot changes (caches of drawn geometry key on it).
    std::uint32_t geometryVersion() const { return geometryVersion_; }

    // Rises whenever something a canvas walk sees changes in this object's subtree: the local
    // values, active flag, parent or sibling place of an object below it, or the rectangle,
    // graphic, grid or clip of this object or one below it. Ray casts keep what they found
    // below an object while this stays the same.
    std::uint64_t walkVersion() const { return walkVersion_; }
    // As walkVersion, and also when a graphic in the subtree changed how it looks (its text,
    // colour, sprite, or whether it is enabled). The layout pass keeps what it laid out below an
    // object while this stays the same.
    std::uint64_t subtreeVersion() const { return subtreeVersion_; }
    // The child the last raise of the subtree version came up through; null when it began here.
    RectTransform* raisedThrough() const { return raisedThrough_; }
    // Raises both versions here and above, for a change of this object's own interface parts.
    void MarkChanged();
    // Raises only the subtree version here and above: this object's graphic looks different.
    void MarkRedrawn();

    // Per-object links the canvas pass reads without searching components.
    Graphic* graphic() const { return graphic_; }
    GridLayoutGroup* layoutGroup() const { return layoutGroup_; }
    ScrollRect* clipper() const { return clipper_; }

    // Kept by the canvas pass: the placement relative to the canvas, recomputed only when the
    // local values or the parent's placement changed. version is unique across all objects.
    struct CanvasPlacement {
        std::uint64_t stamp = 0;  // the transform's change stamp the local values were read at
        Vector3 position{0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        std::uint32_t parentVersion = 0;
        std::uint32_t version = 0;
        Matrix4 toCanvas{1};
        Matrix4 fromCanvas{1};
        bool inverseValid = false;
    };
    CanvasPlacement& placement() { return placement_; }

    // Kept by the layout pass: what it last left this subtree laid out for. While the subtree
    // version, the pass's pixel scale, the glyph atlas and the drawing count are the same,
    // nothing below needs laying out again.
    struct LaidOut {
        std::uint64_t subtree = 0;
        std::uint64_t atlas = 0;
        float pixelsPerUnit = 0;
        std::uint32_t drawn = 0;
    };
    LaidOut& laidOut() { return laidOut_; }

protected:
    void OnLocalPositionSet() override;
    void OnParentChanged() override;
    void OnChanged() override;

private:
    friend class Graphic;
    friend class GridLayoutGroup;
    friend class ScrollRect;

    RectTransform* parentRect() const;
    Vector2 parentSize() const;
    Vector2 AnchorReference() const;
    // Recomputes the size and local position; tells the children when the size or pivot moved.
    void Apply();
    void ApplyChildren();
    void GeometryChanged();
    void RaiseSubtree(RectTransform* through);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    std::uint32_t geometryVersion_ = 1;
    std::uint64_t walkVersion_ = 1;
    std::uint64_t subtreeVersion_ = 1;
    RectTransform* raisedThrough_ = nullptr;
    Graphic* graphic_ = nullptr;
    GridLayoutGroup* layoutGroup_ = nullptr;
    ScrollRect* clipper_ = nullptr;
    CanvasPlacement placement_;
    LaidOut laidOut_;
};

// The rect transform of a component's object, or null when it has a plain transform.
RectTransform* RectOf(const Component& c);

}  // namespace eng
