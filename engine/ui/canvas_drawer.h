#pragma once
// Turns the root canvases into quads for the renderer. Once per frame it walks every canvas,
// takes each graphic's geometry and places it (overlay canvases in window pixels, world canvases
// in world units), cut to the scroll views it is in. A graphic keeps its placed quads and they
// are reused while its geometry, placement, colour multiplier, clip and canvas stay the same, so
// an unchanged canvas costs a walk and a copy. The render server's drawers then copy the quads
// into the overlay batch and each camera's world batch. All buffers are kept between frames.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/quad_batch.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_mesh.h"

namespace eng {

class Canvas;
class Graphic;
class RectTransform;
struct CameraView;

namespace ui {

struct ClipRect;

// One graphic's quads, kept by the graphic.
struct DrawItem {
    const Texture2D* texture = nullptr;
    const QuadVertex* vertices = nullptr;
    int quadCount = 0;
};

struct CanvasDraw {
    bool overlay = true;
    int sortingOrder = 0;
    int layer = 0;
    Vector3 centre{0};
    Matrix4 toWorld{1};
    std::uint32_t version = 0;  // changes with toWorld
    std::vector<DrawItem> items;
    int quadCount = 0;
};

class CanvasDrawer {
public:
    CanvasDrawer();
    ~CanvasDrawer();

    // Builds the quads of these canvases (in drawing order).
    void Prepare(const std::vector<Canvas*>& roots);
    // For a frame nobody draws: grid layouts and each graphic's geometry brought up to date, no
    // quads placed. Only what changed since the last such pass is visited.
    void LayOut(const std::vector<Canvas*>& roots);
    void DrawOverlay(QuadBatch& batch) const;
    void DrawWorld(const CameraView& view, QuadBatch& batch);

private:
    void Pass(const std::vector<Canvas*>& roots, bool draw);
    void LayOutCanvas(Canvas& canvas);
    void Build(Canvas& canvas, CanvasDraw& out);
    void AddGraphic(Graphic& g, RectTransform& rt, const ClipRect& clip, float pixelsPerUnit, CanvasDraw& out);
    void PlaceQuads(Graphic& g, const std::vector<UiQuad>& quads, RectTransform& rt, const ClipRect& clip,
                    const CanvasDraw& canvas);
    const Texture2D* Resolve(const Graphic& g) const;

    std::vector<std::unique_ptr<CanvasDraw>> draws_;
    int used_ = 0;
    std::uint32_t drawn_ = 0;
    const Texture2D* glyphs_ = nullptr;
    std::vector<const CanvasDraw*> worldOrder_;
};

}  // namespace ui
}  // namespace eng
