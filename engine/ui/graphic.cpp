/*
 * Keeps a graphic's quads cached and registers the graphic with its object's RectTransform.
 * Changes to colour or vertices set a dirty flag and notify the transform, and the next Geometry
 * call rebuilds the quads. Fades run as routines that write only the renderer's alpha and tint, so
 * the cached quads stay valid.
 */
#include "engine/ui/graphic.h"

#include "engine/core/gameobject.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/log.h"

namespace eng {

// A copy made during a fade keeps the alpha and tint of that moment but not the fade; its geometry
// starts dirty.
Graphic::Graphic(const Graphic& o)
    : Component(o), color_(o.color_), tint_(o.tint_), alpha_(o.alpha_), raycastTarget_(o.raycastTarget_) {}

// Corners start at the minimum corner, go along the xMin edge to yMax, then across to xMax and
// back to yMin.
UiQuad RectQuad(const Rect& r, Vector2 uvMin, Vector2 uvMax, Color color) {
    UiQuad q;
    q.corner[0] = {{r.xMin(), r.yMin()}, {uvMin.x, uvMin.y}};
    q.corner[1] = {{r.xMin(), r.yMax()}, {uvMin.x, uvMax.y}};
    q.corner[2] = {{r.xMax(), r.yMax()}, {uvMax.x, uvMax.y}};
    q.corner[3] = {{r.xMax(), r.yMin()}, {uvMax.x, uvMin.y}};
    q.color = color;
    return q;
}

void Graphic::Awake() {
    RectTransform* rt = RectOf(*this);
    if (!rt) {
        LogErrorf("Graphic on \"{}\" is not drawn: the object has no RectTransform", name());
        return;
    }
    if (rt->graphic_ && rt->graphic_ != this) {
        LogErrorf("Object \"{}\" already has a graphic; the second one is not drawn", name());
        return;
    }
    rt->graphic_ = this;
    rt->MarkChanged();
}

void Graphic::OnEnable() { MarkRedrawn(); }

void Graphic::OnDisable() { MarkRedrawn(); }

void Graphic::OnDestroy() {
    RectTransform* rt = RectOf(*this);
    // A second graphic that Awake turned away must not unregister the first.
    if (rt && rt->graphic_ == this) rt->graphic_ = nullptr;
    if (rt) rt->MarkChanged();
}

void Graphic::MarkRedrawn() {
    if (RectTransform* rt = RectOf(*this)) rt->MarkRedrawn();
}

void Graphic::SetVerticesDirty() {
    dirty_ = true;
    MarkRedrawn();
}

RectTransform* Graphic::rectTransform() const { return RectOf(*this); }

Canvas* Graphic::canvas() const {
    Canvas* c = gameObject().GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

const std::vector<UiQuad>& Graphic::Geometry(const RectTransform& rt, float pixelsPerUnit) {
    // The pixel scale counts too, since Populate receives it and may build different quads for it.
    bool stale = dirty_ || builtRect_ != rt.geometryVersion() || builtPixelsPerUnit_ != pixelsPerUnit || GeometryStale();
    if (!stale) return quads_;
    quads_.clear();
    Populate(rt.rect(), pixelsPerUnit, quads_);
    dirty_ = false;
    builtRect_ = rt.geometryVersion();
    builtPixelsPerUnit_ = pixelsPerUnit;
    // Lets users of the quads notice the rebuild by comparing versions.
    ++builtVersion_;
    return quads_;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Stopped even when the target is set at once, or the old fade would overwrite it on a later
    // frame.
    StopRoutine(alphaFade_.handle);
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        alpha_ = alpha;
        return;
    }
    alphaFade_.handle = StartRoutine(AlphaFade(alpha_, alpha, duration, ignoreTimeScale));
}

void Graphic::CrossFadeColor(Color tint, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the target takes the present alpha, so the fade leaves it unchanged.
    if (!useAlpha) tint.a = tint_.a;
    StopRoutine(tintFade_.handle);
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        tint_ = tint;
        return;
    }
    tintFade_.handle = StartRoutine(TintFade(tint_, tint, duration, ignoreTimeScale));
}

namespace {
float FrameStep(bool ignoreTimeScale) { return ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime(); }
}  // namespace

Routine Graphic::AlphaFade(float from, float to, float duration, bool ignoreTimeScale) {
    // Needs a positive duration, which the caller checks; otherwise the target would never be
    // written. Fading from 1 to 0 over 0.5 seconds gives 0.75 after 0.125 seconds.
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += FrameStep(ignoreTimeScale);
        alpha_ = Lerp(from, to, elapsed / duration);
    }
}

Routine Graphic::TintFade(Color from, Color to, float duration, bool ignoreTimeScale) {
    for (float elapsed = 0; elapsed < duration;) {
        co_await NextFrame();
        elapsed += FrameStep(ignoreTimeScale);
        tint_ = Color::Lerp(from, to, elapsed / duration);
    }
}

}  // namespace eng
