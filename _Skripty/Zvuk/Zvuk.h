#pragma once
// A sound component: plays one random clip of its list on its audio source. Least form: a
// one-shot at a volume drawn from its range, at once; delays and lifecycle moments come with
// the sound components.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/util/random.h"

namespace hra {

class Zvuk : public eng::Component {
public:
    std::vector<eng::AudioClipPtr> zvuk;
    eng::Vector2 hlasitostOneShot{1, 1};
    eng::Ref<eng::AudioSource> audioSource;

    void Proved() {
        eng::AudioSource* zdroj = audioSource.get();
        if (!zdroj) return;
        if (zvuk.empty()) {
            zdroj->Stop();
            return;
        }
        const eng::AudioClipPtr& klip = zvuk[std::size_t(eng::Random::Range(0, int(zvuk.size())))];
        zdroj->PlayOneShot(klip, eng::Random::Range(hlasitostOneShot.x, hlasitostOneShot.y));
    }
};

}  // namespace hra
