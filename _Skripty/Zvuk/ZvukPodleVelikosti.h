#pragma once
// Shrinks its objects to nothing when enabled and plays a clip once for each when it grows
// again past a scale length.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"

namespace hra {

class ZvukPodleVelikosti : public eng::Component {
public:
    float spousteni = 0.05f;
    float hlasitost = 1;
    eng::AudioClipPtr klip;
    std::vector<eng::Ref<eng::Transform>> objekt;
    eng::Ref<eng::AudioSource> audioSource;

    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    eng::Routine Hlidej(eng::Ref<eng::Transform> t);
};

}  // namespace hra
