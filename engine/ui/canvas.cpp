/*
 * Registers canvases with the UiSystem, finds the outermost enabled one in a hierarchy and fits
 * overlay roots to the screen. Enabling adds the canvas to the system and then fits it; disabling
 * removes it; setting the mode or sorting order reports a changed canvas order. The scale comes
 * from a CanvasScaler on the same object and feeds FitToScreen, which leaves nested and
 * world-space canvases alone.
 */
#include "engine/ui/canvas.h"

#include "engine/core/exact_component.h"
#include "engine/core/gameobject.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/util/log.h"

namespace eng {

void Canvas::Awake() {
    if (!rectTransform()) LogErrorf("Canvas on \"{}\" needs a RectTransform; nothing on it is drawn", name());
}

// A canvas that comes or goes decides whether the canvases below it are drawn as their own or
// as part of this one, so the walks above it look again.
void Canvas::OnEnable() {
    UiSystem::Get().AddCanvas(*this);
    if (RectTransform* rt = rectTransform()) rt->MarkChanged();
    FitToScreen();
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->RemoveCanvas(*this);
    if (RectTransform* rt = rectTransform()) rt->MarkChanged();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    if (UiSystem* ui = UiSystem::Find()) ui->CanvasOrderChanged();
    // Acts only when the new mode is overlay; a switch to world space leaves the rectangle as it
    // is.
    FitToScreen();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    if (UiSystem* ui = UiSystem::Find()) ui->CanvasOrderChanged();
}

RectTransform* Canvas::rectTransform() const { return ui::AsRect(&transform()); }

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = ExactComponent<CanvasScaler>(gameObject());
    if (!scaler || !scaler->enabled()) return 1;
    return scaler->ScaleFor({float(Screen::width()), float(Screen::height())});
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (const Canvas* c = ExactComponent<Canvas>(t->gameObject()); c && c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Walks on past the first match, so the topmost active canvas wins and disabled ones are
    // skipped.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = ExactComponent<Canvas>(t->gameObject()); c && c->isActiveAndEnabled()) root = c;
    return root;
}

const Matrix4& Canvas::fromWorld() const {
    const Matrix4& toWorld = transform().localToWorldMatrix();
    // Inverts only when the world matrix differs from the kept one. Callers get a reference to the
    // member, so a later call may change what they hold.
    if (!keptValid_ || toWorld != keptToWorld_) {
        keptValid_ = true;
        keptToWorld_ = toWorld;
        keptFromWorld_ = glm::inverse(toWorld);
    }
    return keptFromWorld_;
}

Camera* Canvas::eventCamera() const {
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    // An inactive world camera falls back to the main one, just as an unset one does.
    if (Camera* c = worldCamera_.get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

void Canvas::FitToScreen() {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay) return;
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    float scale = scaleFactor();
    Vector2 screen(float(Screen::width()), float(Screen::height()));
    if (rt->anchorMin() != Vector2(0)) rt->SetAnchorMin(Vector2(0));
    if (rt->anchorMax() != Vector2(0)) rt->SetAnchorMax(Vector2(0));
    if (rt->pivot() != Vector2(0.5f)) rt->SetPivot(Vector2(0.5f));
    // With both anchors at one point, sizeDelta is the size itself. A 1920 x 1080 screen at scale
    // 2 gives 960 x 540, which the local scale of 2 brings back to screen pixels.
    if (rt->sizeDelta() != screen / scale) rt->SetSizeDelta(screen / scale);
    Vector3 centre(screen * 0.5f, 0.f);
    if (rt->localPosition() != centre) rt->SetLocalPosition(centre);
    if (rt->localRotation() != Quaternion(1, 0, 0, 0)) rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
    if (rt->localScale() != Vector3(scale)) rt->SetLocalScale(Vector3(scale));
}

}  // namespace eng
