#pragma once
// The player's language choice: a drop-down of the supported languages or one button per
// language. A choice is saved, becomes current at once, and the scene reloads after a notice
// so every text is built again in it.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/dropdown.h"

namespace hra {

class GUIJazykVyber : public eng::Component {
public:
    bool toUpper = false;
    eng::Ref<eng::Dropdown> dropdown;
    // The button form: its check mark and the index in the supported list it chooses.
    eng::Ref<eng::GameObject> check;
    int index = 0;

    // Bound to the drop-down's change.
    void ProvedZmenu();
    // Bound to a language button.
    void ProvedZmenuIndex();
    bool Restart() const { return restart; }

    void Start() override;
    void OnDisable() override;

private:
    void NaplnDropdown();
    void Zmen(int indexJazyka);
    eng::Routine RestartSceny();
    static void NactiSceneZnovu();

    // Option i stands for entry moznosti[i] of the supported list.
    std::vector<int> moznosti;
    bool muzuZmenit = false;
    bool restart = false;
};

}  // namespace hra
