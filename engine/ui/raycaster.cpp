#include "engine/ui/raycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {
namespace {

constexpr float kOverlayRayStart = -100000.f;
// A ray with less of its length than this across the canvas plane grazes it: its targets are
// all tested exactly.
constexpr float kSteepest = 0.01f;
// How far, as a share of the coordinates involved, a target's box must be from where the ray
// meets the plane to be passed over: far beyond what rounding in the exact test can move a hit.
constexpr float kMissMargin = 1e-3f;
// The largest squared ratio of a usable target's in-plane scales.
constexpr float kMostSkew = 1e4f;

// A canvas to test with its walked graphics, with what orders it among the others, and the
// world-to-canvas matrix both the ordering and the hit tests use.
struct CanvasCast {
    Canvas* canvas;
    const std::vector<WalkedGraphics::Entry>* graphics;
    Ray ray;
    bool overlay;
    float distance;
    int index;
    Matrix4 fromWorld;
};

float CanvasDistance(const Matrix4& fromWorld, const Ray& ray) {
    float t;
    if (!MeetPlane(Vector3(fromWorld * Vector4(ray.origin, 1)), Vector3(fromWorld * Vector4(ray.direction, 0)), t))
        return std::numeric_limits<float>::infinity();
    return t;
}

// Front first: overlay canvases, higher sorting order, nearer, later enabled.
bool CastsBefore(const CanvasCast& a, const CanvasCast& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) return a.canvas->sortingOrder() > b.canvas->sortingOrder();
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index > b.index;
}

float Largest(Vector2 v) { return std::max(std::fabs(v.x), std::fabs(v.y)); }
float Largest(Vector3 v) { return std::max(Largest(Vector2(v)), std::fabs(v.z)); }

// Where a canvas-space ray meets the canvas plane, with the size of the coordinates that got it.
struct PlaneHit {
    bool valid = false;
    Vector2 point{0};
    float reach = 0;
};

PlaneHit MeetCanvasPlane(Vector3 origin, Vector3 direction) {
    PlaneHit h;
    float length = Magnitude(direction);
    if (!(std::fabs(direction.z) >= kSteepest * length)) return h;
    float t = -origin.z / direction.z;
    h.point = Vector2(origin) + Vector2(direction) * t;
    h.reach = Largest(origin) + std::fabs(t) * length + Largest(h.point);
    h.valid = std::isfinite(h.reach);
    return h;
}

// The in-plane part of m neither flattened nor badly skewed: with s1 >= s2 its scales,
// (s1² + s2²)² <= (k + 3) s1² s2² holds for s1² up to about k s2².
bool InPlaneTame(const Matrix4& m) {
    Vector2 a(m[0]), b(m[1]);
    float aa = glm::dot(a, a), bb = glm::dot(b, b), ab = glm::dot(a, b);
    float det = aa * bb - ab * ab, trace = aa + bb;
    return det > 0 && trace * trace <= (kMostSkew + 3) * det;
}

void Refresh(TargetBox& box, RectTransform& rt) {
    const RectTransform::CanvasPlacement& p = rt.placement();
    if (box.placement == p.version && box.geometry == rt.geometryVersion()) return;
    box.placement = p.version;
    box.geometry = rt.geometryVersion();
    const Matrix4& m = p.toCanvas;
    box.usable = m[0].z == 0 && m[1].z == 0 && m[3].z == 0 && m[2].x == 0 && m[2].y == 0 && m[2].z != 0 && InPlaneTame(m);
    if (!box.usable) return;
    ClipRect r = Narrow({}, rt);
    box.min = r.min;
    box.max = r.max;
    box.reach = std::max(Largest(r.min), Largest(r.max));
    box.usable = std::isfinite(box.reach);
}

// True only when the ray meets the canvas plane so far outside the target's box that the exact
// test cannot hit it; otherwise the exact test decides.
bool PlainlyMissed(const WalkedGraphics::Entry& e, const PlaneHit& hit) {
    if (!hit.valid) return false;
    Refresh(e.box, *e.rt);
    if (!e.box.usable) return false;
    float margin = kMissMargin * (hit.reach + e.box.reach);
    Vector2 p = hit.point;
    return p.x < e.box.min.x - margin || p.x > e.box.max.x + margin || p.y < e.box.min.y - margin ||
           p.y > e.box.max.y + margin;
}

void CastCanvas(const CanvasCast& cast, Vector2 screen, std::vector<RaycastResult>& out) {
    Vector3 origin(cast.fromWorld * Vector4(cast.ray.origin, 1));
    Vector3 direction(cast.fromWorld * Vector4(cast.ray.direction, 0));
    const PlaneHit onPlane = MeetCanvasPlane(origin, direction);
    std::size_t first = out.size();
    int depth = 0;
    for (const WalkedGraphics::Entry& e : *cast.graphics) {
        RectTransform& rt = *e.rt;
        Graphic* g = rt.graphic();
        if (!g || !g->enabled()) continue;
        int drawIndex = depth++;
        if (!g->raycastTarget() || PlainlyMissed(e, onPlane)) continue;
        const Matrix4& fromCanvas = FromCanvas(rt);
        Vector3 o(fromCanvas * Vector4(origin, 1)), d(fromCanvas * Vector4(direction, 0));
        float t;
        if (!MeetPlane(o, d, t)) continue;
        Vector2 local = Vector2(o) + Vector2(d) * t;
        if (!rt.rect().Contains(local)) continue;
        Vector3 inCanvas(rt.placement().toCanvas * Vector4(local, 0, 1));
        if (!e.clip.Contains(Vector2(inCanvas))) continue;
        RaycastResult r;
        r.gameObject = &rt.gameObject();
        r.canvas = cast.canvas;
        r.worldPosition = cast.ray.GetPoint(t);
        r.distance = cast.overlay ? 0.f : t;
        r.worldNormal = -Normalized(rt.forward());
        r.screenPosition = screen;
        r.sortingOrder = cast.canvas->sortingOrder();
        r.depth = drawIndex;
        r.overlay = cast.overlay;
        out.push_back(r);
    }
    std::sort(out.begin() + std::ptrdiff_t(first), out.end(),
              [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

// Whether anything on the canvas can be hit: a canvas without raycast targets adds no hits
// wherever it is, so it is left out of the ordering too.
bool HasRaycastTarget(const std::vector<WalkedGraphics::Entry>& entries) {
    for (const WalkedGraphics::Entry& e : entries)
        if (Graphic* g = e.rt->graphic(); g && g->enabled() && g->raycastTarget()) return true;
    return false;
}

template <class MakeRay>
void Raycast(Vector2 screen, std::vector<RaycastResult>& out, MakeRay&& makeRay) {
    out.clear();
    UiSystem* ui = UiSystem::Find();
    if (!ui) return;
    // Kept between calls: casting allocates nothing once warm.
    static thread_local std::vector<CanvasCast> casts;
    casts.clear();
    const std::vector<Canvas*>& roots = ui->rootCanvases();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Canvas* c = roots[i];
        RectTransform* root = c->rectTransform();
        if (!root) continue;
        c->FitToScreen();
        CanvasCast cast{c, nullptr, {}, c->renderMode() == RenderMode::ScreenSpaceOverlay, 0, int(i), {}};
        if (!makeRay(*c, cast.ray)) continue;
        cast.graphics = &GraphicsOf(*root, c->walkedGraphics());
        if (!HasRaycastTarget(*cast.graphics)) continue;
        cast.fromWorld = c->fromWorld();
        cast.distance = cast.overlay ? 0.f : CanvasDistance(cast.fromWorld, cast.ray);
        casts.push_back(cast);
    }
    std::sort(casts.begin(), casts.end(), CastsBefore);
    for (const CanvasCast& cast : casts) CastCanvas(cast, screen, out);
}

}  // namespace

bool MeetPlane(Vector3 origin, Vector3 direction, float& t) {
    if (std::fabs(direction.z) < 1e-9f) return false;
    t = -origin.z / direction.z;
    return t >= 0;
}

bool ScreenRay(const Canvas& canvas, Vector2 screen, Ray& out) {
    if (canvas.renderMode() == RenderMode::ScreenSpaceOverlay) {
        out = {Vector3(screen, kOverlayRayStart), kForward};
        return true;
    }
    Camera* camera = canvas.eventCamera();
    if (!camera) return false;
    out = camera->ScreenPointToRay(screen);
    return true;
}

void RaycastScreen(Vector2 screen, std::vector<RaycastResult>& out) {
    // World-space canvases seen by one camera share its ray.
    const Camera* camera = nullptr;
    Ray cameraRay;
    Raycast(screen, out, [&](const Canvas& c, Ray& ray) {
        if (c.renderMode() == RenderMode::ScreenSpaceOverlay) return ScreenRay(c, screen, ray);
        const Camera* own = c.eventCamera();
        if (!own) return false;
        if (own != camera) {
            camera = own;
            cameraRay = own->ScreenPointToRay(screen);
        }
        ray = cameraRay;
        return true;
    });
}

void RaycastWorld(const Ray& worldRay, std::vector<RaycastResult>& out) {
    Raycast(Vector2(0), out, [&worldRay](const Canvas& c, Ray& ray) {
        if (c.renderMode() == RenderMode::ScreenSpaceOverlay) return false;
        ray = worldRay;
        return true;
    });
}

}  // namespace eng::ui
