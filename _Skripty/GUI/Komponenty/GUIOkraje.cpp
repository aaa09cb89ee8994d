/*
 * Insets a rectangle once at the start, on a TV only.
 */
#include "_Skripty/GUI/Komponenty/GUIOkraje.h"

#include "_Skripty/System/PlatformyManager.h"
#include "engine/platform/orientation.h"

namespace hra {

void GUIOkraje::Start() {
    // The device simulations belong to authoring only.
    debug.typ = DebugOkrajeNastaveni::Typ::Vypnuto;
    using O = eng::ScreenOrientation;
    switch (eng::Orientation::current()) {
        case O::LandscapeLeft: case O::LandscapeRight: NastavOkraje(true); break;
        case O::Portrait: case O::PortraitUpsideDown: NastavOkraje(false); break;
        default: break;
    }
}

// The orientation does not change the margins, so the parameter stays unnamed.
void GUIOkraje::NastavOkraje(bool) {
    if (!rectTransform || !PlatformyManager::MamTV()) return;
    rectTransform->SetOffsetMin({20, 20});
    // The upper offset counts from the upper right anchor, so inward is negative: a rectangle
    // stretched over 1920 x 1080 becomes 1880 x 1040.
    rectTransform->SetOffsetMax({-20, -20});
}

}  // namespace hra
