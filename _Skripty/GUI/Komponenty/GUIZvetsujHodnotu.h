#pragma once
// A bar that shows a number within a range. Least form: the target, the range and the fill,
// taken at once; the counting, its text and sound come with the counters.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/image.h"

namespace hra {

class GUIZvetsujHodnotu : public eng::Component {
public:
    float cislo = 300;
    float cisloMinimum = 0;
    float cisloMaximum = 600;
    eng::Ref<eng::Image> progress;

    void Update() override {
        if (!progress) return;
        float rozsah = cisloMaximum - cisloMinimum;
        progress->SetFillAmount(rozsah == 0 ? 0 : std::clamp((cislo - cisloMinimum) / rozsah, 0.f, 1.f));
    }
};

}  // namespace hra
