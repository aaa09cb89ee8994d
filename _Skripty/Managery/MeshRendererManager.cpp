/*
 * Switches off the enabled renderers under every object found with the tag and remembers them in
 * vypnute_, so showing restores just those and leaves alone any that were already off.
 */
#include "_Skripty/Managery/MeshRendererManager.h"

#include "_Skripty/VR/VR_System.h"

namespace hra {

bool MeshRendererManager::Plati() const { return !omezeni.VR || VR_System::MamVR(); }

// Hiding wins when both actions are set to the same event.
void MeshRendererManager::Podle(Moznosti kdy) {
    if (schovej == kdy) ProvedSchovani();
    else if (zobraz == kdy) ProvedZobrazeni();
}

void MeshRendererManager::ProvedSchovani() {
    if (!Plati()) return;
    vypnute_.clear();
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag(tag)) {
        nalezene_.clear();
        go->GetComponentsInChildren(nalezene_);
        for (eng::Renderer* r : nalezene_) {
            if (!r->enabled()) continue;
            vypnute_.emplace_back(r);
            r->SetEnabled(false);
        }
    }
}

void MeshRendererManager::ProvedZobrazeni() {
    if (!Plati()) return;
    // A remembered renderer may have been destroyed since hiding, hence the check.
    for (const auto& r : vypnute_)
        if (r) r->SetEnabled(true);
}

}  // namespace hra
