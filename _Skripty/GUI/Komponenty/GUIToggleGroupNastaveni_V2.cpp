/*
 * Keeps a group's index in step with its members by scanning their saved states once at the start
 * and again after each change of a member's toggle.
 */
#include "_Skripty/GUI/Komponenty/GUIToggleGroupNastaveni_V2.h"

#include "engine/util/log.h"

namespace hra {

void GUIToggleGroupNastaveni_V2::Init() {
    if (!komponenty.toggleGroup) return;
    for (int i = 0; i < int(komponenty.GUIToggleNastaveni.size()); ++i) {
        GUIToggleNastaveniZaklad* clen = komponenty.GUIToggleNastaveni[i].get();
        // Reads the member's stored key, not its control. With members 1 and 3 on, 1 is written
        // first and then 3, so 3 stays.
        if (!clen || !clen->VratToggleNastaveni()) continue;
        eng::Prefs::SetInt(klic, i);
        eng::Logf("GUIToggleGroup: Ukladam index: {}", i);
    }
}

void GUIToggleGroupNastaveni_V2::Start() {
    Init();
    // Added in code, so each member's own save (bound in the scene) runs first.
    eng::Ref<GUIToggleGroupNastaveni_V2> ja(this);
    for (auto& clen : komponenty.GUIToggleNastaveni)
        if (eng::Toggle* t = clen ? clen->VratToggle() : nullptr)
            t->onValueChanged.AddListener([ja](bool) {
                // The toggle may outlive the group, so the reference is tested before use.
                if (ja) ja->Init();
            });
}

}  // namespace hra
