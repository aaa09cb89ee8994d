#pragma once
// The cockpit display of the current run: the speed, the score and the next rung of the score
// ladder with the opponent's name and avatar, the record messages when a rung is passed, and
// the panels the missions, guns, traps and abilities fill.
#include <string>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace hra {

class EngineKokpit : public eng::Component {
public:
    struct ArkadyNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::Text> skore;
        // Counts the run's score within the current rung.
        eng::Ref<GUIZvetsujHodnotu> zbyvaskore;
        eng::Ref<eng::Text> souper;
        eng::Ref<eng::RawImage> avatar;
        eng::Ref<eng::Text> textPadlrekord;
    };
    struct MiseNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::Text> ukol;
        eng::Ref<eng::Image> grafika;
        eng::Ref<GUIZvetsujHodnotu> progress;
    };
    struct StrileniNastaveni {
        eng::Ref<eng::GameObject> panel;
        // Heat gauges of the left and right gun.
        eng::Ref<GUIZvetsujHodnotu> strileniLevy;
        eng::Ref<GUIZvetsujHodnotu> strileniPravy;
        eng::Ref<eng::GameObject> strely;
        eng::Ref<eng::GameObject> prehrato;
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
    struct VlastnostiNastaveni {
        eng::Ref<eng::Text> rychlost;
        // Fill of an ability's run and recharge.
        eng::Ref<eng::Image> progress;
        eng::Ref<eng::GameObject> progressDokoncen;
        eng::Ref<eng::GameObject> kontrolkaTurbo;
        eng::Ref<eng::GameObject> kontrolkaZpomaleni;
    };
    struct OstatniNastaveni {
        eng::Ref<LevelMety> levelMety;
    };

    ArkadyNastaveni arkady;
    MiseNastaveni mise;
    StrileniNastaveni strileni;
    PastNastaveni past;
    VlastnostiNastaveni vlastnosti;
    OstatniNastaveni ostatni;
    // One more than the index of the rung being chased; 0 before the first.
    int indexSoucasnehoSkore = 0;
    bool pauza = false;
    // The current rung has been reached.
    bool zobrazJednou = false;
    eng::Ref<eng::Transform> tr;

    static inline EngineKokpit* instance = nullptr;

    void ArkadyViditelnost(bool zobraz) {
        if (arkady.panel) arkady.panel->SetActive(zobraz);
    }
    void MiseViditelnost(bool zobraz) {
        if (mise.panel) mise.panel->SetActive(zobraz);
    }
    // Hides the trap panel and the skull and empties the fill.
    void PastKonec();
    // Every canvas and renderer of the display and its active children.
    void Zobrazeni(bool zobraz);
    // Takes the next rung of the ladder; past the last one only hides the opponent.
    void NastavDalsiMetu();
    // A rung has been reached: sound, record message, achievement, blink, next rung.
    void NastavTextKokpitu();
    eng::Routine BlikaniRekordu();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void SchovaniPauza();
    void Ostatni();
    void Arkady();
    std::string ZpravaRekordu(int n, int i) const;

    eng::RoutineHandle blikani_;
    // What the texts show, so a frame rewrites only what changed.
    int zobrazeneSkore_ = -1;
    int zobrazenaRychlost_ = -2;
};

}  // namespace hra
