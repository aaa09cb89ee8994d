#pragma once
// Presses a button when its input action (keys or gamepad buttons) is performed, while the
// component is enabled: on a panel's button, the keys act only while the panel shows. A press
// invokes the click event directly, so a non-interactable button is pressed too.
#include "engine/core/world.h"
#include "engine/input/input_action.h"
#include "engine/ui/button.h"

namespace hra {

class GUIOnClickTlacitko_V2 : public eng::Component {
public:
    eng::InputButtonAction klavesa;
    eng::Ref<eng::Button> tlacitko;

    // Invokes the click event directly, as a click would.
    void Proved() { Proved(tlacitko.get()); }
    static void Proved(eng::Button* button) {
        if (button) button->onClick.Invoke();
    }

    void Awake() override {
        if (klavesa.bindingCount() > 0)
            klavesa.performed.AddSceneListener(this, [](GUIOnClickTlacitko_V2& t) { t.Proved(); });
    }
    void OnEnable() override {
        if (klavesa.bindingCount() > 0) klavesa.Enable();
    }
    void OnDisable() override {
        if (klavesa.bindingCount() > 0) klavesa.Disable();
    }
};

}  // namespace hra
