#pragma once
// Textured, tinted quads drawn blended after the opaque geometry; the primitive that particles,
// trails, lines, world text and the UI draw through.
//
// Each frame the renderer hands out empty batches:
//   - one world batch per camera, filled by the quad renderers (particles, trails, lines, text
//     meshes) and then by every world drawer (RenderServer::AddWorldDrawer); positions in world
//     units, drawn with that camera after its opaque and transparent meshes, depth-tested
//     against them but not writing depth;
//   - one overlay batch, filled by every overlay drawer (RenderServer::AddOverlayDrawer);
//     positions in window pixels (origin bottom-left, y up, z ignored), drawn last over
//     everything in submission order.
// Quads are drawn in the order they were added. Consecutive quads with the same texture, blend,
// clip rect and fog setting share one draw call, so keep quads of one texture together.
// A texture pointer only has to live until the drawer returns to the renderer's frame
// (the batch is drawn in the same render hook). Null means a plain white texture.
#include <vector>

#include "engine/math/math.h"
#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace eng {

enum class QuadBlend { Alpha, Additive };

struct QuadVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

struct QuadRun {
    const Texture2D* texture = nullptr;
    QuadBlend blend = QuadBlend::Alpha;
    bool fogged = false;
    bool clipped = false;
    Rect clip;  // window pixels, origin bottom-left
    int firstQuad = 0;
    int quadCount = 0;
};

class QuadBatch {
public:
    // Keeps the memory for the next frame.
    void Clear();

    // Corners in order around the quad (bottom-left, top-left, top-right, bottom-right for an
    // upright rect); both windings are drawn.
    void Add(const Texture2D* texture, const QuadVertex (&corners)[4], QuadBlend blend = QuadBlend::Alpha);
    // count quads of one texture, four corners each, as count calls of Add would add them.
    void AddQuads(const Texture2D* texture, const QuadVertex* corners, int count, QuadBlend blend = QuadBlend::Alpha);
    // An upright rect (overlay pixels, or the xy plane at depth z) with a uv rect and one colour.
    void AddRect(const Texture2D* texture, const Rect& rect, const Rect& uv, Color color,
                 QuadBlend blend = QuadBlend::Alpha, float z = 0.f);

    // Quads added from now on are cut to this window-pixel rect, until ClearClipRect.
    void SetClipRect(const Rect& pixels);
    void ClearClipRect();
    // Quads added from now on take the world's fog (for world batches; off at the start of a frame).
    void SetFog(bool on) { fog_ = on; }

    int quadCount() const { return int(vertices_.size() / 4); }
    const std::vector<QuadVertex>& vertices() const { return vertices_; }
    const std::vector<QuadRun>& runs() const { return runs_; }

private:
    void StartRunIfNeeded(const Texture2D* texture, QuadBlend blend);

    std::vector<QuadVertex> vertices_;
    std::vector<QuadRun> runs_;
    bool clipped_ = false;
    Rect clip_;
    bool fog_ = false;
};

}  // namespace eng
