#pragma once
// The cockpit display of the current run. Least form: the instance whose presence tells the
// machine a display exists, the trap panel the traps fill and the mission part the missions
// fill; the speed, score, ladder and gun panels come with the cockpit display.
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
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
    struct PastNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::Image> ikonka;
        // Fill of the effect's remaining time.
        eng::Ref<eng::Image> progress;
        // Turned against the cockpit's tilt, so the skull stays level.
        eng::Ref<eng::RectTransform> lebkaOffset;
        eng::Ref<eng::GameObject> lebka;
        eng::Sprite ikonkaRychlost;
        eng::Sprite ikonkaLebka;
        eng::Sprite ikonkaVertikal;
        eng::Sprite ikonkaHorizontal;
    };

    ArkadyNastaveni arkady;
    MiseNastaveni mise;
    OstatniNastaveni ostatni;
    PastNastaveni past;
    eng::Ref<eng::Transform> tr;

    static inline EngineKokpit* instance = nullptr;

    void ArkadyViditelnost(bool zobraz) {
        if (arkady.panel) arkady.panel->SetActive(zobraz);
    }
    void MiseViditelnost(bool zobraz) {
        if (mise.panel) mise.panel->SetActive(zobraz);
    }

    // Hides the trap panel and the skull and empties the fill.
    void PastKonec() {
        if (past.panel) past.panel->SetActive(false);
        if (past.lebka) past.lebka->SetActive(false);
        if (past.progress) past.progress->SetFillAmount(0);
    }

    void Awake() override {
        instance = this;
        tr = &transform();
        PastKonec();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
