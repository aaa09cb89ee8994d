#pragma once
// The persistent holder of the control scheme (touch or buttons) and the gamepad flag, with
// the device tests the rest of the game asks. It chooses the scheme for the platform at
// start-up and then follows the input it sees.
#include "engine/core/world.h"

namespace hra {

class KonfigurujJoystickyNastaveni : public eng::Component {
public:
    enum class TypOvladani { Nezjisteno = 0, Dotykove = 1, Tlacitkove = 2 };
    struct DefaultniOvladaniNastaveni {
        TypOvladani desktop = TypOvladani::Tlacitkove;
        TypOvladani TV = TypOvladani::Tlacitkove;
        TypOvladani ostatni = TypOvladani::Dotykove;
    };

    DefaultniOvladaniNastaveni defaultniOvladani;
    bool hlaskaNalezeniJoysticku = false;
    TypOvladani typOvladani = TypOvladani::Nezjisteno;

    static inline KonfigurujJoystickyNastaveni* instance = nullptr;

    // The scheme; setting it has the scene's partner re-apply its highlight.
    TypOvladani Ovladani() const { return typOvladani; }
    void Ovladani(TypOvladani typ);
    static bool MamDotykoveOvladani() { return instance && instance->typOvladani == TypOvladani::Dotykove; }
    static bool MamTlacitkoveOvladani() { return instance && instance->typOvladani == TypOvladani::Tlacitkove; }
    // The gamepad flag; setting it in VR adapts selection and reticle.
    bool PouzivamGamepad() const { return pouzivamGamepad; }
    void PouzivamGamepad(bool stav);
    // A gamepad drives a classic selection / points, in VR.
    static bool PouzivamGamepadVRKlasicky();
    static bool PouzivamGamepadVRUkazani();

    // Device tests of the current frame.
    bool MamPripojenyGamepad() const;
    bool TestStiskuGamepadu() const;
    bool TestStiskuTlacitka() const;
    bool TestDotyku() const;
    bool TestDotykuBegan() const;
    bool TestDotykuEnded() const;
    bool TestMysi() const;

    // Chooses the scheme for the platform and starts the routine that follows the input.
    void NastavPodlePlatformy();
    void PouzivamGamepadVRPostproces();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Routine PrepinaniDotykTlacitka();
    eng::Routine PrepinaniVRGamepad();
    void PoNacteniSceny();
    static bool VstupOvladacuVR();

    bool pouzivamGamepad = false;
    int sceneLoadedId_ = 0;
};

}  // namespace hra
