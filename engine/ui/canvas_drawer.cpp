#include "engine/ui/canvas_drawer.h"

#include <algorithm>

#include "engine/render/font_texture.h"
#include "engine/render/frame_plan.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"

namespace eng::ui {
namespace {

// m applied to a point of the z = 0 plane; m is affine.
Vector3 PlaceInPlane(const Matrix4& m, Vector2 p) { return Vector3(m[0]) * p.x + Vector3(m[1]) * p.y + Vector3(m[3]); }
Vector3 PlacePoint(const Matrix4& m, Vector3 p) { return Vector3(m[0]) * p.x + Vector3(m[1]) * p.y + Vector3(m[2]) * p.z + Vector3(m[3]); }

bool Upright(const QuadVertex (&q)[4]) {
    return q[0].position.x == q[1].position.x && q[2].position.x == q[3].position.x && q[0].position.y == q[3].position.y &&
           q[1].position.y == q[2].position.y;
}

// Cuts a quad in canvas space to the clip rect; false when nothing is left. A quad that is not
// upright in canvas space is kept whole while any of it is inside.
bool ClipQuad(QuadVertex (&q)[4], const ClipRect& clip) {
    Vector2 lo(q[0].position), hi(q[0].position);
    for (const QuadVertex& v : q) {
        lo = glm::min(lo, Vector2(v.position));
        hi = glm::max(hi, Vector2(v.position));
    }
    if (hi.x <= clip.min.x || lo.x >= clip.max.x || hi.y <= clip.min.y || lo.y >= clip.max.y) return false;
    if (!Upright(q)) return true;
    float x0 = q[0].position.x, x1 = q[3].position.x, y0 = q[0].position.y, y1 = q[1].position.y;
    Vector2 uv0 = q[0].uv, uv1 = q[2].uv;
    auto cut = [](float a, float b, float lo, float hi, float& na, float& nb, float& ta, float& tb) {
        na = std::clamp(a, lo, hi);
        nb = std::clamp(b, lo, hi);
        ta = b != a ? (na - a) / (b - a) : 0.f;
        tb = b != a ? (nb - a) / (b - a) : 1.f;
    };
    float nx0, nx1, tx0, tx1, ny0, ny1, ty0, ty1;
    cut(x0, x1, clip.min.x, clip.max.x, nx0, nx1, tx0, tx1);
    cut(y0, y1, clip.min.y, clip.max.y, ny0, ny1, ty0, ty1);
    float u0 = LerpUnclamped(uv0.x, uv1.x, tx0), u1 = LerpUnclamped(uv0.x, uv1.x, tx1);
    float v0 = LerpUnclamped(uv0.y, uv1.y, ty0), v1 = LerpUnclamped(uv0.y, uv1.y, ty1);
    float z = q[0].position.z;
    q[0].position = {nx0, ny0, z};
    q[0].uv = {u0, v0};
    q[1].position = {nx0, ny1, z};
    q[1].uv = {u0, v1};
    q[2].position = {nx1, ny1, z};
    q[2].uv = {u1, v1};
    q[3].position = {nx1, ny0, z};
    q[3].uv = {u1, v0};
    return true;
}

void Append(const CanvasDraw& draw, QuadBatch& batch) {
    for (const DrawItem& item : draw.items) batch.AddQuads(item.texture, item.vertices, item.quadCount);
}

bool SameClip(bool clipped, Vector4 kept, const ClipRect& clip) {
    return clipped == clip.on && (!clip.on || kept == Vector4(clip.min, clip.max));
}

// What a layout pass over one canvas lays out for.
struct LayoutFor {
    float pixelsPerUnit;
    std::uint64_t atlas;
    std::uint32_t drawn;
};

// A subtree still as the last pass left it for the same scale, atlas and drawing count:
// nothing in it changed, so nothing in it is stale.
bool AsLeft(RectTransform& rt, const LayoutFor& pass) {
    const RectTransform::LaidOut& memo = rt.laidOut();
    return memo.subtree == rt.subtreeVersion() && memo.atlas == pass.atlas && memo.pixelsPerUnit == pass.pixelsPerUnit &&
           memo.drawn == pass.drawn;
}

// When the one raise of rt's subtree version since the last pass (for the same scale, atlas and
// drawing count) came up through a child, that child is the only one that can have changed.
RectTransform* OnlyChangedChild(RectTransform& rt, const LayoutFor& pass) {
    const RectTransform::LaidOut& memo = rt.laidOut();
    bool oneRaise = memo.subtree + 1 == rt.subtreeVersion() && memo.atlas == pass.atlas &&
                    memo.pixelsPerUnit == pass.pixelsPerUnit && memo.drawn == pass.drawn;
    RectTransform* child = oneRaise ? rt.raisedThrough() : nullptr;
    return child && child->parent() == &rt ? child : nullptr;
}

void LayOutChild(RectTransform* child, const LayoutFor& pass);

// Lays out rt's grid and builds its graphic's geometry, then the same below, in walk order;
// subtrees as they were left are passed over (tested here, before the call: most of a changed
// node's children are). Placements are left to the walks that read them.
void LayOutNode(RectTransform& rt, const LayoutFor& pass) {
    if (GridLayoutGroup* grid = rt.layoutGroup(); grid && grid->enabled()) grid->LayOutIfChanged();
    // A change made while the children are laid out (a grid below) leaves this to be looked at again.
    std::uint64_t seen = rt.subtreeVersion();
    RectTransform* only = OnlyChangedChild(rt, pass);
    if (Graphic* g = rt.graphic(); g && g->enabled()) g->Geometry(rt, pass.pixelsPerUnit);
    if (only) {
        LayOutChild(only, pass);
    } else {
        const auto& children = rt.children();
        for (std::size_t i = 0; i < children.size(); ++i) LayOutChild(AsRect(children[i]), pass);
    }
    rt.laidOut() = {seen, pass.atlas, pass.pixelsPerUnit, pass.drawn};
}

void LayOutChild(RectTransform* child, const LayoutFor& pass) {
    if (child && child->gameObject().activeSelf() && !AsLeft(*child, pass)) LayOutNode(*child, pass);
}

}  // namespace

CanvasDrawer::CanvasDrawer() = default;
CanvasDrawer::~CanvasDrawer() = default;

void CanvasDrawer::Prepare(const std::vector<Canvas*>& roots) { Pass(roots, true); }

void CanvasDrawer::LayOut(const std::vector<Canvas*>& roots) { Pass(roots, false); }

void CanvasDrawer::Pass(const std::vector<Canvas*>& roots, bool draw) {
    text::FontAtlas& atlas = text::FontAtlas::Get();
    glyphs_ = FontAtlasTexture();
    // Drawing builds geometry outside the layout pass's record; the next layout pass looks at all.
    if (draw) ++drawn_;
    // Laying out texts may drop every glyph (a full atlas); then texts laid out earlier in the
    // pass point at stale texels and are laid out again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::uint64_t generation = atlas.generation();
        used_ = 0;
        for (Canvas* c : roots) {
            if (!draw) {
                LayOutCanvas(*c);
                continue;
            }
            if (used_ == int(draws_.size())) draws_.push_back(std::make_unique<CanvasDraw>());
            Build(*c, *draws_[used_++]);
        }
        if (atlas.generation() == generation) break;
    }
    // Copies the glyphs this pass added.
    FontAtlasTexture();
}

void CanvasDrawer::LayOutCanvas(Canvas& canvas) {
    RectTransform* root = canvas.rectTransform();
    if (!root) return;
    if (!root->gameObject().activeInHierarchy()) return;
    float pixelsPerUnit = canvas.renderMode() == RenderMode::ScreenSpaceOverlay ? canvas.scaleFactor() : 1.f;
    const LayoutFor pass{pixelsPerUnit, text::FontAtlas::Get().generation(), drawn_};
    if (!AsLeft(*root, pass)) LayOutNode(*root, pass);
}

void CanvasDrawer::Build(Canvas& canvas, CanvasDraw& out) {
    out.items.clear();
    out.quadCount = 0;
    RectTransform* root = canvas.rectTransform();
    if (!root) return;
    out.overlay = canvas.renderMode() == RenderMode::ScreenSpaceOverlay;
    out.sortingOrder = canvas.sortingOrder();
    out.layer = canvas.gameObject().layer();
    out.centre = root->position();
    Matrix4 toWorld = root->localToWorldMatrix();
    if (toWorld != out.toWorld || out.version == 0) {
        out.toWorld = toWorld;
        out.version = NextPlacementVersion();
    }
    float pixelsPerUnit = out.overlay ? canvas.scaleFactor() : 1.f;
    WalkCanvas(*root, [&](RectTransform& rt, const ClipRect& clip) {
        Graphic* g = rt.graphic();
        if (g && g->enabled()) AddGraphic(*g, rt, clip, pixelsPerUnit, out);
    });
}

void CanvasDrawer::AddGraphic(Graphic& g, RectTransform& rt, const ClipRect& clip, float pixelsPerUnit, CanvasDraw& out) {
    const Graphic::Placed& placed = g.placed_;
    const std::vector<UiQuad>& quads = g.Geometry(rt, pixelsPerUnit);
    Color multiplier = g.rendererMultiplier();
    if (multiplier.a <= 0) return;
    bool current = placed.geometry == g.geometryVersion() && placed.placement == rt.placement().version &&
                   placed.canvas == out.version && placed.multiplier == multiplier && SameClip(placed.clipped, placed.clip, clip);
    if (!current) PlaceQuads(g, quads, rt, clip, out);
    int placedQuads = int(placed.vertices.size() / 4);
    if (placedQuads == 0) return;
    out.items.push_back({Resolve(g), placed.vertices.data(), placedQuads});
    out.quadCount += placedQuads;
}

void CanvasDrawer::PlaceQuads(Graphic& g, const std::vector<UiQuad>& quads, RectTransform& rt, const ClipRect& clip,
                              const CanvasDraw& canvas) {
    Graphic::Placed& placed = g.placed_;
    Color multiplier = g.rendererMultiplier();
    const Matrix4& toCanvas = rt.placement().toCanvas;
    Matrix4 toWorld = canvas.toWorld * toCanvas;
    placed.vertices.clear();
    // As much room as the geometry keeps, so a text that reserves for growth places without allocating.
    placed.vertices.reserve(4 * quads.capacity());
    for (const UiQuad& q : quads) {
        QuadVertex v[4];
        Color color = q.color * multiplier;
        for (int i = 0; i < 4; ++i) v[i] = {PlaceInPlane(clip.on ? toCanvas : toWorld, q.corner[i].position), q.corner[i].uv, color};
        if (clip.on) {
            if (!ClipQuad(v, clip)) continue;
            for (QuadVertex& c : v) c.position = PlacePoint(canvas.toWorld, c.position);
        }
        placed.vertices.insert(placed.vertices.end(), v, v + 4);
    }
    placed.geometry = g.geometryVersion();
    placed.placement = rt.placement().version;
    placed.canvas = canvas.version;
    placed.multiplier = multiplier;
    placed.clipped = clip.on;
    placed.clip = Vector4(clip.min, clip.max);
}

const Texture2D* CanvasDrawer::Resolve(const Graphic& g) const {
    UiTexture t = g.texture();
    switch (t.kind) {
        case UiTexture::Kind::GlyphAtlas: return glyphs_;
        case UiTexture::Kind::Texture: return t.texture;
        default: return nullptr;
    }
}

void CanvasDrawer::DrawOverlay(QuadBatch& batch) const {
    for (int i = 0; i < used_; ++i)
        if (draws_[i]->overlay) Append(*draws_[i], batch);
}

void CanvasDrawer::DrawWorld(const CameraView& view, QuadBatch& batch) {
    worldOrder_.clear();
    if (!view.camera) return;
    for (int i = 0; i < used_; ++i) {
        const CanvasDraw& d = *draws_[i];
        if (!d.overlay && d.quadCount > 0 && LayerMask::Contains(view.camera->cullingMask(), d.layer)) worldOrder_.push_back(&d);
    }
    // Blended without writing depth: lower sorting orders first, then the far ones first.
    Vector3 eye = view.position;
    std::sort(worldOrder_.begin(), worldOrder_.end(), [eye](const CanvasDraw* a, const CanvasDraw* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return SqrMagnitude(a->centre - eye) > SqrMagnitude(b->centre - eye);
    });
    for (const CanvasDraw* d : worldOrder_) Append(*d, batch);
}

}  // namespace eng::ui
