#include "app/state_dump_prizpusobeni.h"

#include "_Skripty/GUI/Text/GUIOdpocet.h"
#include "_Skripty/Port/PortManager.h"
#include "engine/ui/scroll_rect.h"

namespace app {

void DumpPrizpusobeni(nlohmann::json& state, hra::PanelManager::Panely* panel) {
    // A panel without a scroll view stands at its top.
    eng::ScrollRect* scroll = panel && panel->panel ? panel->panel->GetComponentInChildren<eng::ScrollRect>() : nullptr;
    state["scroll"] = scroll ? scroll->verticalNormalizedPosition() : 1.f;
    std::string odpocet;
    for (hra::GUIOdpocet* o : eng::FindObjectsOfType<hra::GUIOdpocet>())
        if (o->text && o->text->gameObject().activeInHierarchy()) odpocet = o->text->text();
    state["countdown"] = odpocet;
    nlohmann::json& porty = state["ports"] = nlohmann::json::array();
    for (hra::PortManager* p : eng::FindObjectsOfType<hra::PortManager>())
        if (p->Provedeno()) porty.push_back(p->gameObject().name());
}

}  // namespace app
