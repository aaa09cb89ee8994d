#pragma once
// Checks for what ray casts and the layout pass keep between frames: a cast that uses what was
// kept must give what a cast after a fresh walk gives, and a layout pass must leave nothing that
// a full pass would still change.
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"

namespace uitest {

struct CastHit {
    std::string name;
    int depth;
    eng::Vector3 worldPosition;
    float distance;
    bool operator==(const CastHit&) const = default;
};

inline std::vector<CastHit> CastAt(eng::EventSystem& events, eng::Vector2 screen) {
    eng::PointerEventData d(&events);
    d.position = screen;
    std::vector<eng::RaycastResult> hits;
    events.RaycastAll(d, hits);
    std::vector<CastHit> out;
    for (const eng::RaycastResult& r : hits) out.push_back({r.gameObject->name(), r.depth, r.worldPosition, r.distance});
    return out;
}

// The same cast with every canvas's kept walk dropped, as the first cast after loading makes it.
inline std::vector<CastHit> FreshCastAt(eng::EventSystem& events, eng::Vector2 screen) {
    for (eng::Canvas* c : eng::UiSystem::Get().rootCanvases()) c->walkedGraphics() = eng::ui::WalkedGraphics();
    return CastAt(events, screen);
}

namespace detail {
inline void StaleBelow(eng::RectTransform& rt, float pixelsPerUnit, std::vector<std::string>& out) {
    if (eng::GridLayoutGroup* grid = rt.layoutGroup(); grid && grid->enabled()) {
        std::vector<eng::Vector3> before;
        for (eng::Transform* c : rt.children()) before.push_back(c->localPosition());
        grid->LayOutIfChanged();
        for (std::size_t i = 0; i < before.size(); ++i)
            if (rt.children()[i]->localPosition() != before[i]) out.push_back("grid " + rt.gameObject().name());
    }
    if (eng::Graphic* g = rt.graphic(); g && g->enabled()) {
        std::uint32_t version = g->geometryVersion();
        g->Geometry(rt, pixelsPerUnit);
        if (g->geometryVersion() != version) out.push_back(rt.gameObject().name());
    }
    for (eng::Transform* c : rt.children())
        if (auto* child = dynamic_cast<eng::RectTransform*>(c); child && child->gameObject().activeSelf())
            StaleBelow(*child, pixelsPerUnit, out);
}
}  // namespace detail

// The grids and graphics on the root canvases that a full layout pass would still change.
inline std::vector<std::string> LeftStale() {
    std::vector<std::string> out;
    for (eng::Canvas* c : eng::UiSystem::Get().rootCanvases()) {
        eng::RectTransform* root = c->rectTransform();
        if (!root || !root->gameObject().activeInHierarchy()) continue;
        float pixelsPerUnit = c->renderMode() == eng::RenderMode::ScreenSpaceOverlay ? c->scaleFactor() : 1.f;
        detail::StaleBelow(*root, pixelsPerUnit, out);
    }
    return out;
}

}  // namespace uitest
