/*
 * Keeps the world's lists of canvases, selectables and event systems, and drives the canvas drawer
 * from hooks on the render server. In a drawn frame the first drawer to run prepares the geometry,
 * later ones reuse it, and the overlay drawer ends the frame by clearing prepared_. Layout,
 * drawing and name lookup share one sorted cache of root canvases, which rootCanvases() refreshes
 * before use.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/render/render_server.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_drawer.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace eng {

UiSystem::UiSystem() : drawer_(std::make_unique<ui::CanvasDrawer>()) {
    RenderServer& render = RenderServer::Get();
    // A frame nobody draws still lays the canvases out (ray casts and scripts read the layout);
    // the world drawer's handler does it for both.
    worldDrawer_ = render.AddWorldDrawer([this](const CameraView& view, QuadBatch& batch) { DrawWorld(view, batch); },
                                         [this] { LayOut(); });
    overlayDrawer_ = render.AddOverlayDrawer([this](QuadBatch& batch) { DrawOverlay(batch); }, [] {});
    ScriptedInput::SetClickResolver([this](std::string_view name, Vector2& centre) { return ScreenCentreOf(name, centre); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Get() { return World::Current().Get<UiSystem>(); }
UiSystem* UiSystem::Find() { return World::Exists() ? World::Current().Find<UiSystem>() : nullptr; }

void UiSystem::AddCanvas(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
    rootsValid_ = false;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    rootsValid_ = false;
}

void UiSystem::SortRoots() {
    roots_.clear();
    for (Canvas* c : canvases_)
        if (c->isRootCanvas()) roots_.push_back(c);
    // Strictly less, so canvases with equal orders never swap and keep their order from canvases_.
    auto before = [](const Canvas* a, const Canvas* b) {
        bool ao = a->renderMode() == RenderMode::ScreenSpaceOverlay, bo = b->renderMode() == RenderMode::ScreenSpaceOverlay;
        if (ao != bo) return !ao;
        return a->sortingOrder() < b->sortingOrder();
    };
    // Insertion sort: stable and allocation-free for the few canvases a scene has.
    for (std::size_t i = 1; i < roots_.size(); ++i)
        for (std::size_t j = i; j > 0 && before(roots_[j], roots_[j - 1]); --j) std::swap(roots_[j], roots_[j - 1]);
}

const std::vector<Canvas*>& UiSystem::rootCanvases() {
    // The hierarchy version counts too, since a new parent can make a root canvas a nested one, or
    // the reverse, without any canvas being enabled.
    if (!rootsValid_ || rootsHierarchy_ != Transform::hierarchyVersion()) {
        SortRoots();
        rootsValid_ = true;
        rootsHierarchy_ = Transform::hierarchyVersion();
    }
    return roots_;
}

void UiSystem::AddSelectable(Selectable& s) {
    if (s.registryIndex_ >= 0) return;
    s.registryIndex_ = int(selectables_.size());
    selectables_.push_back(&s);
}

void UiSystem::RemoveSelectable(Selectable& s) {
    int i = s.registryIndex_;
    if (i < 0) return;
    // The last entry fills the gap, so removal takes constant time but does not keep the order:
    // removing index 1 of 4 moves entry 3 to 1. When s is itself the last entry it is written over
    // itself, which is why its index becomes -1 only at the end.
    selectables_[i] = selectables_.back();
    selectables_[i]->registryIndex_ = i;
    selectables_.pop_back();
    s.registryIndex_ = -1;
}

void UiSystem::AddEventSystem(EventSystem& e) {
    if (std::find(eventSystems_.begin(), eventSystems_.end(), &e) == eventSystems_.end()) eventSystems_.push_back(&e);
}

void UiSystem::RemoveEventSystem(EventSystem& e) { std::erase(eventSystems_, &e); }

void UiSystem::Prepare() {
    for (Canvas* c : rootCanvases()) c->FitToScreen();
    drawer_->Prepare(roots_);
}

void UiSystem::LayOut() {
    for (Canvas* c : rootCanvases()) c->FitToScreen();
    drawer_->LayOut(roots_);
}

void UiSystem::DrawWorld(const CameraView& view, QuadBatch& batch) {
    if (!prepared_) {
        Prepare();
        prepared_ = true;
    }
    drawer_->DrawWorld(view, batch);
}

void UiSystem::DrawOverlay(QuadBatch& batch) {
    // The overlay drawer runs last in a frame, after every camera's world drawers.
    if (!prepared_) Prepare();
    prepared_ = false;
    drawer_->DrawOverlay(batch);
}

namespace {

// World positions on an overlay canvas are already screen pixels, so only the other modes need a
// camera. A point not in front of the camera (z of 0 or less) fails; read out only on true.
bool ScreenPointOf(Canvas& canvas, RectTransform& rt, Vector2& out) {
    Vector3 world = rt.TransformPoint(Vector3(rt.rect().center(), 0));
    if (canvas.renderMode() == RenderMode::ScreenSpaceOverlay) {
        out = Vector2(world);
        return true;
    }
    Camera* camera = canvas.eventCamera();
    if (!camera) return false;
    Vector3 screen = camera->WorldToScreenPoint(world);
    out = Vector2(screen);
    return screen.z > 0;
}

}  // namespace

bool UiSystem::ScreenCentreOf(std::string_view name, Vector2& centre) {
    const std::vector<Canvas*>& roots = rootCanvases();
    // From the last drawn canvas back, so the topmost is tried first. A match that cannot be
    // projected lets the search go on with the canvas below.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        RectTransform* root = (*it)->rectTransform();
        if (!root) continue;
        RectTransform* found = nullptr;
        ui::WalkCanvas(*root, [&](RectTransform& rt, const ui::ClipRect&) {
            // The walk is not stopped at a match: a later one replaces an earlier one.
            if (rt.gameObject().name() == name) found = &rt;
        });
        if (found && ScreenPointOf(**it, *found, centre)) return true;
    }
    return false;
}

}  // namespace eng
