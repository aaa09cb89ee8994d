/*
 * Collects the graphics under an item, parent before children, and sets one alpha on a collected
 * list.
 */
#include "_Skripty/GUI/Animace/GUIAnimaceSpolecne.h"

#include "engine/core/gameobject.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"

namespace hra {

void SeberRenderery(const eng::Transform& polozka, std::vector<eng::Ref<eng::Graphic>>& renderery) {
    if (eng::Graphic* g = polozka.GetComponent<eng::Graphic>()) renderery.emplace_back(g);
    // An inactive child is skipped with its whole subtree, so it misses later fades too.
    for (eng::Transform* dite : polozka.children())
        if (dite->gameObject().activeSelf()) SeberRenderery(*dite, renderery);
}

void NastavAlfu(const std::vector<eng::Ref<eng::Graphic>>& renderery, float alfa) {
    for (const auto& r : renderery)
        if (r) r->SetAlpha(alfa);
}

}  // namespace hra
