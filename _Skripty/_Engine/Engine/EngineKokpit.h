#pragma once
// The cockpit display of the current run. Least form: the instance whose presence tells the
// machine a display exists, and the trap panel the traps fill; the speed, score, ladder,
// mission and gun panels come with the cockpit display.
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class EngineKokpit : public eng::Component {
public:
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

    PastNastaveni past;
    eng::Ref<eng::Transform> tr;

    static inline EngineKokpit* instance = nullptr;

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
