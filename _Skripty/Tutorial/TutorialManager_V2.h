#pragma once
// Shows, once per installation, the one tutorial page that fits the device and the control
// scheme on the scene's tutorial panel, and leaves it on the first press after a minimum time
// or by itself after a time, showing the panel that follows the tutorial.
#include <string>

#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"

namespace hra {

class TutorialManager_V2 : public eng::Component {
public:
    struct DebugTutorial {
        bool autoSpust = false;
        bool zobraz = false;
        eng::Ref<eng::GameObject> tutorialPanel;
    };
    struct VypnutiInterakciNastaveni {
        bool aktivni = false;
        float minimalniCas = 2;
    };
    struct AutoVypnuti {
        bool aktivni = false;
        float cas = 10;
    };
    struct TutorialNastaveni {
        AutoVypnuti autoVypnuti;
        eng::Ref<eng::GameObject> UI;
    };
    struct PlatformyVR {
        TutorialNastaveni gamepad, oculusGO, oculusRift, oculusQuest, pimaxPortal, pico, daydream, noloSonic, normalni;
    };
    struct PlatformyNastaveni {
        TutorialNastaveni mergeCube;
        PlatformyVR VR;
        TutorialNastaveni appleTV, ovladac, desktop, mobil, ostatni;
    };
    struct PanelNastaveni {
        eng::Ref<PanelManager> panelManager;
        eng::Ref<eng::GameObject> tutorial;
        eng::Ref<eng::GameObject> opustTutorial;
    };

    std::string popis;
    DebugTutorial debug;
    bool autoSpust = false;
    VypnutiInterakciNastaveni vypnutiInterakci;
    PlatformyNastaveni platformy;
    PanelNastaveni panel;

    void ProvedSpustTutorial() { ProvedSpustTutorial(0, false); }
    void ProvedSpustTutorialVynut() { ProvedSpustTutorial(0, true); }
    // Whether a page was shown.
    bool ProvedSpustTutorial(float casZobrazeni, bool vynutZobrazeni);
    void ProvedOpustTutorial();
    bool TutorialOpusten() const { return tutorialOpusten; }

    // The page for the current device and scheme, by the first condition that holds.
    TutorialNastaveni& VyberStranku();
    // The manager's name + "_" + the page's name + "_tutorial".
    std::string Klic(const eng::GameObject& stranka) const;
    // The page on screen since the last start; empty once the tutorial is left.
    const std::string& ZobrazenaStranka() const { return zobrazenaStranka_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool ZobrazStranku(TutorialNastaveni& stranka, bool vynut);
    eng::Routine AutomatickeOpusteni(float cas);
    eng::Routine VypnutiInterakci();

    eng::RoutineHandle automatickeOpusteni_;
    eng::RoutineHandle interakce_;
    float casZobrazeni = 0;
    float pocitaniCasuVypnuti = 0;
    bool tutorialOpusten = false;
    bool dotykZapnut_ = false;
    std::string zobrazenaStranka_;
};

// The leave input of the tutorials: with a classic gamepad in VR its face buttons, index
// triggers or shoulders; in VR otherwise the rig's press (or its desktop stand-ins); outside VR
// a press of the control scheme, a touch that began or a left click, this frame.
bool TutorialStiskOpusteni();

}  // namespace hra
