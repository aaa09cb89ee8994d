#pragma once
// The root of a drawn interface. Every RectTransform below a canvas object belongs to it.
//
// ScreenSpaceOverlay: the canvas's rectangle is the screen divided by the scale factor (from
// a CanvasScaler on the same object, else 1); its world units are screen pixels, origin at the
// bottom left, and it is drawn over everything. WorldSpace: the rectangle is wherever its own
// RectTransform puts it, drawn in the 3D pass and hit by rays from its event camera.
// A canvas below another canvas is drawn and hit as part of the outer one.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"

namespace eng {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // The camera that turns screen positions into rays for a world-space canvas; null falls
    // back to the main camera.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = camera; }
    // Higher is drawn later and hit first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    float scaleFactor() const;
    bool isRootCanvas() const;
    // The outermost enabled canvas this one belongs to (itself for a root canvas).
    Canvas* rootCanvas();
    RectTransform* rectTransform() const;
    // The camera rays come from: worldCamera, else the main camera; null for an overlay.
    Camera* eventCamera() const;

    // For an overlay root canvas: puts the rectangle over the screen. Done every frame by the
    // interface pass and at once when the canvas or its scaler is enabled.
    void FitToScreen();
    // The inverse of the canvas object's world matrix, kept while that matrix stays the same.
    const Matrix4& fromWorld() const;
    // The graphics its walk found, kept for ray casts (see ui::GraphicsOf).
    ui::WalkedGraphics& walkedGraphics() { return walked_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    int sortingOrder_ = 0;
    mutable Matrix4 keptToWorld_{1};
    mutable Matrix4 keptFromWorld_{1};
    mutable bool keptValid_ = false;
    ui::WalkedGraphics walked_;
};

}  // namespace eng
