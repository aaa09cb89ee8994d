#pragma once
// The phone player's choice of how to play: no VR, a phone viewer or the AR cube. A viewer
// needs a gamepad when asked, an attitude sensor and the phone held landscape; each failure
// is explained in a dialog. The chosen mode is stored under "VRSystem" until the next start.
#include <string>

#include "_Skripty/VR/VR_System.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"

namespace hra {

class VR_Menu : public eng::Component {
public:
    enum class VROrientace { LandscapeLeft = 0, LandscapeRight = 1 };

    struct Varovani {
        struct OS {
            float casZobrazeni = 10;
            bool aktivniAndroid = false;
            std::string android;
            bool aktivniIOS = false;
            std::string iOS;
        };
        OS GoogleVR;
        OS MergeCube;
    };
    struct VlastniDialog {
        eng::Ref<eng::Transform> potrebujiLandscape;
        eng::Ref<eng::Transform> potrebujiLandscapeOpacny;
    };

    bool nactiScenu = true;
    std::string jmenoSceny = "<current>";
    Varovani varovani;
    VlastniDialog vlastniDialog;
    bool vyzadujeOvladac = false;
    VR_System::VR defaultniVR = VR_System::VR::Vypnuto;
    eng::Ref<eng::GameObject> loadingPanel;
    eng::Ref<eng::GameObject> typyVRPanel;
    eng::Color barvaAktivniho{1, 0, 0, 1};
    eng::Ref<eng::GameObject> VRMenuTlacitko;
    eng::Ref<eng::RawImage> VRIkonka;
    eng::Ref<eng::GameObject> VRAktivni;
    eng::Ref<eng::GameObject> VRNeaktivni;
    static inline bool gyroDeviceError = false;
    static inline VR_Menu* instance = nullptr;

    void ProvedGoogleVRTlacitkove();
    void ProvedGoogleVRBezTlacitek();
    void ProvedKvortaVRTlacitkove();
    void ProvedKvortaVRBezTlacitek();
    void ProvedPimaxPortalVR();
    void ProvedMergeCube();
    void ProvedVypnutiVR();
    void ProvedZobrazPanelVRsVypinacem();
    void ProvedNastavDefaultniVRsVypinacem();
    void ProvedCardboardVR();
    void ProvedBezTlacitekVR();
    void ProvedMergeVR();
    // Adverts and AR switches of an older layout: nothing to do.
    void NastavReklamu() {}
    void ProvedARPrepnuti() {}
    void ProvedARZapnuti() {}
    void ProvedARVypnuti() {}

    bool TestVR(VROrientace orientace);
    void NastavVR(VR_System::VR typVR);

    void Awake() override { instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void TestANastav(VR_System::VR typVR);
    bool ZpravaOrientace(const std::string& text, eng::Transform* vlastni);
    eng::Routine NactiLevel(std::string nacitanaScena);
    eng::Routine ZobrazVarovani();

    eng::Color barvaNeaktivniho_ = eng::Color::white();
};

}  // namespace hra
