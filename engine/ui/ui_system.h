#pragma once
// The interface's per-world state: enabled canvases, selectables and event systems, the frame
// pass that lays out and draws canvases, and the scripted input's name resolver.
#include <cstdint>
#include <string_view>
#include <vector>

#include <memory>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace eng {

class Canvas;
class EventSystem;
class Selectable;
struct CameraView;
class QuadBatch;

namespace ui {
class CanvasDrawer;
}

class UiSystem : public Service {
public:
    UiSystem();
    ~UiSystem() override;

    // The current world's interface state, with its hooks installed.
    static UiSystem& Get();
    static UiSystem* Find();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Root canvases in drawing order: overlay canvases after world-space ones, each by sorting
    // order, ties in the order they were enabled. Sorted again only after a canvas was enabled or
    // disabled, changed its order or mode, or some transform changed its parent.
    const std::vector<Canvas*>& rootCanvases();
    void CanvasOrderChanged() { rootsValid_ = false; }

    void AddSelectable(Selectable& s);
    void RemoveSelectable(Selectable& s);
    const std::vector<Selectable*>& selectables() const { return selectables_; }

    void AddEventSystem(EventSystem& e);
    void RemoveEventSystem(EventSystem& e);
    EventSystem* currentEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.front(); }

    // The screen centre (pixels, origin bottom left) of the active interface object with this
    // name, the one drawn topmost when there are several; false when there is none, or it is on
    // a world-space canvas that no camera sees.
    bool ScreenCentreOf(std::string_view name, Vector2& centre);

    // The frame pass: fits overlay canvases, lays out grids and rebuilds stale geometry. The
    // render server's drawers run it once per drawn frame before they hand out the quads.
    void Prepare();
    // The same for a frame nobody draws, without the quads.
    void LayOut();

private:
    void DrawWorld(const CameraView& view, QuadBatch& batch);
    void DrawOverlay(QuadBatch& batch);
    void SortRoots();

    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> roots_;
    std::vector<Selectable*> selectables_;
    std::vector<EventSystem*> eventSystems_;
    std::unique_ptr<ui::CanvasDrawer> drawer_;
    bool prepared_ = false;
    bool rootsValid_ = false;
    std::uint64_t rootsHierarchy_ = 0;
    int worldDrawer_ = 0;
    int overlayDrawer_ = 0;
};

}  // namespace eng
