#pragma once
// One port manager per distribution channel; the headset store's one is applied at creation,
// the others only by their own first-frame switch.
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIZmenaOrientace.h"
#include "_Skripty/Port/PortManager.h"
#include "_Skripty/Port/PortZasobnik.h"

namespace hra {

class PortOvladac : public eng::Component {
public:
    // The partner channel's assets; kept for its scenes, read by nothing here.
    struct DroselPort {
        std::vector<eng::Ref<eng::RawImage>> reklamaVR, reklamaLandscape, reklamaPortrait;
        eng::Ref<eng::GameObject> portraitGameOver;
        eng::Ref<GUIZmenaOrientace> guiZmenaOrientace;
    };

    DroselPort drosel;
    eng::Ref<PortManager> droselPortManager, viveportPortManager, mavrunPortManager, pelkoManager, zorvikManager,
        oculus;

    void Awake() override {
        if (oculus) oculus->Proved();
    }
};

}  // namespace hra
