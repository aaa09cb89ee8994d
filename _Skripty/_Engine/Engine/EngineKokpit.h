#pragma once
// The cockpit display of the current run. Least form: the instance whose presence tells the
// machine a display exists, and the mission part the missions fill; the rest comes later.
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hra {


class EngineKokpit : public eng::Component {
public:
    struct ArkadyNastaveni {
        eng::Ref<eng::GameObject> panel;
    };
    struct MiseNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::Text> ukol;
        eng::Ref<eng::Image> grafika;
        eng::Ref<GUIZvetsujHodnotu> progress;
    };
    struct OstatniNastaveni {
        eng::Ref<LevelMety> levelMety;
    };

    ArkadyNastaveni arkady;
    MiseNastaveni mise;
    OstatniNastaveni ostatni;

    static inline EngineKokpit* instance = nullptr;

    void ArkadyViditelnost(bool zobraz) {
        if (arkady.panel) arkady.panel->SetActive(zobraz);
    }
    void MiseViditelnost(bool zobraz) {
        if (mise.panel) mise.panel->SetActive(zobraz);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
