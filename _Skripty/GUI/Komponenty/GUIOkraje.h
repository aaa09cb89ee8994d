#pragma once
// Pulls a rectangle in from the screen edges on a TV, whose picture may be overscanned.
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace hra {

class GUIOkraje : public eng::Component {
public:
    struct DebugOkrajeNastaveni {
        enum class Typ { Vypnuto = 0, iPhoneX = 1, TV = 2 };
        Typ typ = Typ::Vypnuto;
    };

    DebugOkrajeNastaveni debug;
    eng::Ref<eng::RectTransform> rectTransform;

    void NastavOkraje(bool landscape);
    void Start() override;
};

}  // namespace hra
