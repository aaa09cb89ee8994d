#pragma once
// The quit question of a menu scene: the back key opens it with Cancel selected, a second back
// press cancels it and returns to the scene's first panel; immediate quit buttons quit at once.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace hra {

class VypnutiManager : public eng::Component {
public:
    int velikostFontConfirm = 50;
    int velikostFontTlacitka = 40;
    eng::Font font = eng::Font::Regular;
    eng::Color fontBarva = eng::Color::white();
    eng::Ref<eng::GameObject> dialog;
    eng::Ref<eng::GameObject> buttonZrusit;
    std::vector<eng::Ref<eng::Selectable>> buttonky;
    // The question, then the two button captions.
    std::vector<eng::Ref<eng::Text>> texty;
    std::vector<eng::Ref<eng::Button>> vypnutiOkamzite;

    static inline VypnutiManager* instance = nullptr;

    void ProvedVypnuti() { Vypinani(false); }
    void ProvedVypnutiDialog() { Vypinani(true); }
    void Vypinani(bool zobrazDialog);
    void ZrusVypnuti();
    void Vypnuti();
    bool DialogZobrazen() const { return dialog && dialog->activeSelf(); }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine HlidejZpet();
    static bool ZpetStisknuto();
    void VypniZvyrazneni();

    eng::RoutineHandle hlidani_;
};

}  // namespace hra
