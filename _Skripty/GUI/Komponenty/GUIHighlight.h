#pragma once
// Chooses the object that holds the selection for key and gamepad navigation, at once or after
// a delay of real time, optionally only once.
#include "engine/core/world.h"

namespace hra {

class GUIHighlight : public eng::Component {
public:
    eng::Ref<eng::GameObject> nahradni;
    bool provedJednou = false;
    bool highlightSoucasnemuObjektu = false;
    float cekani = 0;
    bool provedeno = false;

    void ZmenHighlightOkamzite(eng::GameObject* objekt);
    void ZmenHighlightCekej(eng::GameObject* objekt);
    void ZrusHighlightOkamzite();

    void OnEnable() override;

private:
    eng::Routine Cekej(eng::Ref<eng::GameObject> objekt);
};

}  // namespace hra
