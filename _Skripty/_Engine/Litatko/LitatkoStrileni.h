#pragma once
// The machine's gun. Least form: the muzzle list, the source and the routine the machine
// starts at activation; the shots come with the guns.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace hra {

class LitatkoStrileni : public eng::Component {
public:
    struct Strely {
        std::vector<eng::Ref<eng::Transform>> start;
    };

    // Seconds of fire until the gun overheats, and the penalty; the garage shows the first.
    struct PrehratiNastaveni {
        float cas = 3;
        float trest = 3;
    };

    Strely strely;
    // The turret's aim on both axes, -1..1; the cockpit view turns with it.
    eng::Vector2 animaceStrana{0};
    PrehratiNastaveni prehrati;
    eng::Ref<eng::AudioSource> audioSource;

    eng::Routine Strilej() { co_return; }
};

}  // namespace hra
