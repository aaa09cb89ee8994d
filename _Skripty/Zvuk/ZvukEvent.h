#pragma once
// Named sounds played on request from scene-bound or animation events; silent while the game
// is paused unless `unscaledTime` is set.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace hra {

class ZvukEvent : public eng::Component {
public:
    struct Zvuky {
        std::string jmeno;
        eng::Vector2 hlasitost{1, 1};
        std::vector<eng::AudioClipPtr> zvuk;
        eng::Ref<eng::AudioSource> audioSourceOverride;
    };

    bool unscaledTime = false;
    std::vector<Zvuky> zvuky;
    eng::Ref<eng::AudioSource> audioSource;

    void ProvedZvukEvent(const std::string& jmeno);

    void Awake() override;

private:
    void Prehraj(const Zvuky& z);

    std::unordered_map<std::string, std::size_t> podleJmena_;
};

}  // namespace hra
