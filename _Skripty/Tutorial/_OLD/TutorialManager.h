#pragma once
// The older tutorial manager: its pages are plain scene objects, one automatic leave for all of
// them, and leave-on-press left to `TutorialVypnuti` components. The AR cube waits for it.
#include <string>

#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"

namespace hra {

class TutorialManager : public eng::Component {
public:
    struct DebugTutorial {
        bool autoSpust = false;
        bool zobraz = false;
        eng::Ref<eng::GameObject> tutorialPanel;
    };
    struct VypnutiNastaveni {
        bool aktivni = false;
        float cas = 10;
    };
    using Stranka = eng::Ref<eng::GameObject>;

    std::string popis;
    DebugTutorial debug;
    bool autoSpust = false;
    VypnutiNastaveni autoVypnuti;
    Stranka mergeCube, VRGamepad, VRDaydream, VROculusGO, VROculusRift, VROculusQuest, VRPico, VR, appleTV, ovladac,
        desktop, mobil, ostatni;
    eng::Ref<eng::GameObject> panelTutorial;
    eng::Ref<eng::GameObject> panelPoTutorialu;
    eng::Ref<PanelManager> panelManager;

    void SpustTutorial() { SpustTutorial(0, false); }
    void SpustTutorialVynut() { SpustTutorial(0, true); }
    bool SpustTutorial(float casZobrazeni, bool vynutZobrazeni);
    void OpustTutorial();
    bool TutorialOpusten() const { return tutorialOpusten; }

    // The first page that is set and fits; null when none does (logged).
    eng::GameObject* VyberStranku();
    std::string Klic(const eng::GameObject& stranka) const;

    void Start() override;

private:
    eng::Routine AutomatickeOpusteni();

    eng::RoutineHandle automatickeOpusteni_;
    float casZobrazeni = 0;
    float pocitaniCasuVypnuti = 0;
    bool tutorialOpusten = false;
};

}  // namespace hra
