/*
 * Switches tabs by walking the whole list on each call, activating the match and deactivating the
 * rest. Start sets the first toggle before it picks the first tab, and the name overload goes
 * through the object overload.
 */
#include "_Skripty/Panely/SubPanel.h"

#include "_Skripty/Panely/PanelManager.h"
#include "engine/util/log.h"

namespace hra {

void SubPanel::Start() {
    if (prvniToggle) prvniToggle->SetIsOn(true);
    if (prvniPanel) Proved(prvniPanel.get());
}

void SubPanel::Proved(eng::GameObject* panel) {
    for (const auto& p : subpanel) {
        if (!p) continue;
        if (p.get() != panel) {
            p->SetActive(false);
            continue;
        }
        p->SetActive(true);
        // The flag is still false at the first match, which keeps the opening tab silent; choosing
        // the tab already shown does play the sound.
        if (prehrano_) Zvuk();
        prehrano_ = true;
    }
}

void SubPanel::Proved(const std::string& panel) {
    bool nalezen = false;
    for (const auto& p : subpanel)
        if (p && p->name() == panel) {
            Proved(p.get());
            nalezen = true;
        }
    if (!nalezen) eng::Logf("<color=red>SubPanel: {} nebyl nalezen</color>", panel);
}

eng::GameObject* SubPanel::Zobrazeny() const {
    for (const auto& p : subpanel)
        if (p && p->activeSelf()) return p.get();
    return nullptr;
}

void SubPanel::Zvuk() const {
    PanelManager* pm = PanelManager::instance;
    if (pm && pm->audio.highlight && pm->audio.source) pm->audio.source->PlayOneShot(pm->audio.highlight);
}

}  // namespace hra
