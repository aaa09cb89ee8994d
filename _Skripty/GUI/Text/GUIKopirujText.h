#pragma once
// Copies one text's content (optionally its size, alignment and line spacing) into another, so a
// translated or changing text shows in a second place.
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class GUIKopirujText : public eng::Component {
public:
    enum class AktualizaceTextu { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3, KazdySnimek = 4 };

    AktualizaceTextu aktualizaceTextu = AktualizaceTextu::Vypnuto;
    bool zkopirujVelikost = false;
    eng::Ref<eng::Text> zdrojovyText;
    eng::Ref<eng::Text> cilovyText;

    void Proved();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    eng::Routine KazdySnimek();
    eng::RoutineHandle rutina_;
};

}  // namespace hra
