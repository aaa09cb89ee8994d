#pragma once
// Makes a scrolled list of buttons usable with keys and a gamepad: every button gets a scroll
// position and the view follows the selected one; on-screen buttons scroll it by pages.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"

namespace hra {

class GUIScrollRectOvladani : public eng::Component {
public:
    struct Posuny {
        eng::Ref<eng::GameObject> GUI;
        eng::Vector2 pozice{0.f};
    };
    struct OmezeniNastaveni {
        bool aktivni = false;
        eng::Vector2 horizontalni{0, 0};
        eng::Vector2 vertikalni{0, 1};
    };

    bool autoNastavPosuny = true;
    int pocetSloupcuTlacitek = 1;
    int pocetStejnychPoslednichRadku = 0;
    std::vector<Posuny> posuny;
    float rychlostPosunu = 2;
    OmezeniNastaveni omezeni;
    eng::Ref<eng::ScrollRect> scrollRect;
    int scrollPoziceTlacitko = 0;

    void NastavPosuny();
    void ProvedPosunTlacitkem(float smer);
    eng::Routine TestProScroll();
    eng::Routine AnimovanyScrollTlacitkem(float smer);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int Sloupcu() const;
    void Sleduj();

    eng::RoutineHandle sledovani_, posunTlacitkem_;
};

}  // namespace hra
