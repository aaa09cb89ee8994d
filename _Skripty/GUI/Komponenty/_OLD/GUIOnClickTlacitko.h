#pragma once
// The older key button: it keeps its key settings but reads no key; it only reports, half a
// second after each enabling, that the newer input-bound button is needed.
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/ui/button.h"

namespace hra {

class GUIOnClickTlacitko : public eng::Component {
public:
    struct VolaniKlavesou {
        bool aktivni = false;
        std::optional<eng::Key> klavesa;
        std::string klavesaJmeno;
        eng::Ref<eng::Button> tlacitko;
    };

    VolaniKlavesou volaniKlavesou;
    bool volejKlavesou = false;
    std::optional<eng::Key> klavesaZavolani;
    std::string klavesaZavolaniJmeno;
    eng::Ref<eng::Button> tlacitko;

    static void Proved(eng::Button* button) {
        if (button) button->onClick.Invoke();
    }

    void OnEnable() override;
    void OnDisable() override { StopRoutine(hlaseni_); }

private:
    eng::Routine Nahlas();
    eng::RoutineHandle hlaseni_;
};

}  // namespace hra
