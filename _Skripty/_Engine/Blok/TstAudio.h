#pragma once
// Development aid: measures how loud its clip plays right now, for blocks that pulse with it.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace hra {

class TstAudio : public eng::Component {
public:
    eng::Ref<eng::AudioSource> audioSource;
    float updateStep = 0.1f;
    int sampleDataLength = 1024;
    float currentUpdateTime = 0;
    float clipLoudness = 0;
    std::vector<float> clipSampleData;
    // How near the player must come before a pulsing block takes the loudness.
    float vzdelanost = 0;

    static inline TstAudio* instance = nullptr;

    float ClipLoudness() const { return clipLoudness; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Zmer();
};

}  // namespace hra
