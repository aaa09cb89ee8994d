/*
 * Fires the bound actions in a fixed order, then stores a mark that stops later runs.
 */
#include "_Skripty/Managery/ProvedJednouManager.h"

#include "engine/store/prefs.h"

namespace hra {

void ProvedJednouManager::Proved() {
    // Objects with the same name share this key, so the first to run blocks the others.
    const std::string klic = kKlic + gameObject().name();
    if (eng::Prefs::GetInt(klic) == 1) return;
    for (const auto& b : tlacitka)
        if (b) b->onClick.Invoke();
    if (panelManager.komponenta) panelManager.komponenta->ZobrazPanel(panelManager.panel.get());
    if (metody.HasSceneListeners()) metody.Invoke();
    for (const auto& o : zobraz)
        if (o) o->SetActive(true);
    eng::Prefs::SetInt(klic, 1);
}

}  // namespace hra
