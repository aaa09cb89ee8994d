#include "_Skripty/Panely/PanelManager.h"

namespace hra {

void PanelManager::ZobrazPanel(eng::GameObject* jakyPanel) {
    if (jakyPanel) jakyPanel->SetActive(true);
}

}  // namespace hra
