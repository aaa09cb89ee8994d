#pragma once
// A floating menu shown upright in front of the player's head, where it then stays.
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace hra {

class VR_MenuPlovouci : public eng::Component {
public:
    eng::Vector3 offset{0, 0, 0.5f};  // the menu's place in the head's space
    eng::Ref<eng::Transform> menu;

    // Before the rig exists the menu is shown where it stands.
    void ProvedMenu(bool stav);
    void ProvedMenuPrehod();

    void Start() override;

private:
    eng::Routine VytvorPozici();

    eng::Ref<eng::Transform> UIPozice_;
};

}  // namespace hra
