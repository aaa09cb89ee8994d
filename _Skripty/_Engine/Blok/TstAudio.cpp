/*
 * Recomputes the loudness of the playing clip every updateStep seconds and keeps it in
 * clipLoudness for others to read through the shared instance.
 */
#include "_Skripty/_Engine/Blok/TstAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"

namespace hra {

void TstAudio::Awake() {
    instance = this;
    if (!audioSource) eng::LogError("TstAudio: neni nastaven audioSource");
    // A negative length gives an empty buffer, and Zmer then leaves the loudness as it was.
    clipSampleData.resize(std::size_t(std::max(sampleDataLength, 0)));
}

void TstAudio::Update() {
    eng::Logf("{}", clipLoudness);
    currentUpdateTime += eng::Time::deltaTime();
    if (currentUpdateTime < updateStep) return;
    currentUpdateTime = 0;
    Zmer();
}

// The mean absolute sample from the play position on, wrapping at the clip's end.
void TstAudio::Zmer() {
    const eng::AudioClip* klip = audioSource && audioSource->clip() ? audioSource->clip().get() : nullptr;
    if (!klip || clipSampleData.empty()) return;
    std::span<const std::int16_t> data = klip->data();
    // Channels are interleaved, so frames are multiplied by their count: 2 s into a 44100 Hz
    // stereo clip starts at sample 176400.
    auto start = std::size_t(audioSource->time() * float(klip->frequency())) * std::size_t(klip->channels());
    float soucet = 0;
    for (std::size_t i = 0; i < clipSampleData.size(); ++i) {
        clipSampleData[i] = float(data[(start + i) % data.size()]) / 32768.f;
        soucet += std::fabs(clipSampleData[i]);
    }
    clipLoudness = soucet / float(clipSampleData.size());
}

}  // namespace hra
