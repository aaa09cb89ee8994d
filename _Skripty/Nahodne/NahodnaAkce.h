#pragma once
// The moment a random-variation component acts by itself: never (only on Proved), at
// creation, on the first frame or at each enabling.
#include "engine/core/world.h"

namespace hra {

template <class Self>
class NahodnaAkce : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3 };
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;

    void Awake() override { Auto(AutoProvadeni::Awake); }
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }

private:
    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) static_cast<Self*>(this)->Proved();
    }
};

// Only a chance strictly between 0 and 1 rolls; the others always act.
bool SanceVyjde(float sance);

}  // namespace hra
