#pragma once
// The global sound volume of the engine's listener, stored under "globalniZvukHlasitost" by the
// linked slider control, with a mute button and keyboard shortcuts.
#include <string>

#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V2.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/ui/image.h"

namespace hra {

class AudioListenerNastaveni : public eng::Component {
public:
    struct KlavesoveZkratkyNastaveni {
        bool aktivni = false;
        eng::Key zvysit = eng::Key::Up;
        eng::Key snizit = eng::Key::Down;
        float zmena = 0.1f;
    };
    struct MuteNastaveni {
        eng::Sprite unmuted;
        eng::Sprite muted;
        eng::Ref<eng::Image> tlacitko;
    };

    KlavesoveZkratkyNastaveni klavesoveZkratky;
    MuteNastaveni mute;
    eng::Ref<GUISliderNastaveni_V2> GUISliderNastaveni;

    // Run by the slider when it changes.
    void Proved();
    void ProvedMute();
    void NastavHlasitost();

    const std::string& klic() const { return klic_; }

    void Start() override { NastavHlasitost(); }
    void OnEnable() override;
    void OnDisable() override { StopRoutine(klavesy_); }

private:
    eng::Slider* Slider() const;
    eng::Routine Klavesy();

    std::string klic_ = "globalniZvukHlasitost";
    std::string klicPredMute_ = "globalniZvukHlasitost_predMute";
    eng::RoutineHandle klavesy_;
};

}  // namespace hra
