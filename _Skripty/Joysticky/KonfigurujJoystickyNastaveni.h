#pragma once
// The persistent holder of the control scheme (touch or buttons) and the gamepad flag.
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
    bool pouzivamGamepad = false;

    static inline KonfigurujJoystickyNastaveni* instance = nullptr;

    // Chooses the scheme for the platform.
    void NastavPodlePlatformy();

    static bool MamTlacitkoveOvladani() { return instance && instance->typOvladani == TypOvladani::Tlacitkove; }
    // A gamepad is in use in VR with the classic gamepad kind.
    static bool PouzivamGamepadVRKlasicky();

    // Press tests of this frame. Least form: any key, mouse button or gamepad button went
    // down; a touch began.
    bool TestStiskuTlacitka() const;
    bool TestDotykuBegan() const;

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
