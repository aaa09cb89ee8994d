#pragma once
// One slot panel of the custom environment: its previous and next buttons step through the
// segment templates; it shows the chosen one's preview, or a cross when the slot is empty.
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"

namespace hra {

class CustomBlokPanel : public eng::Component {
public:
    int indexPozice = 0;
    eng::Ref<eng::RawImage> nahled;
    eng::Ref<eng::GameObject> krizek;
    int indexBloku = 0;

    // -1 and +1 from the slot's buttons.
    void NastavBlok(int posun);
    void NastavGrafiku(eng::Transform* blok);
};

}  // namespace hra
