/*
 * Starting a slot resets its position and ended flag and writes a snapshot into a ring. Advance
 * then moves the positions of heard voices and raises the flag when one that does not loop reaches
 * its clip's end.
 */
#include "engine/audio/recording_backend.h"

#include <cmath>

namespace eng {

void RecordingBackend::OnStart(int slot, double offset) {
    const Voice& v = voice(slot);
    position_[slot] = offset;
    ended_[slot] = false;
    ring_[count_++ % kKept] = {v.clip, v.owner, v.gain(), v.gain() * listenerVolume(), v.pitch, v.loop, v.oneShot, clock()};
}

void RecordingBackend::Advance(double realSeconds) {
    ForEachVoice([&](int i) {
        const Voice& v = voice(i);
        if (!heard(i)) return;
        double length = v.clip->length();
        position_[i] += realSeconds * v.pitch;
        if (position_[i] < length) return;
        // The overshoot is kept: 2.5 s into a 2 s loop goes on at 0.5 s.
        if (v.loop) position_[i] = std::fmod(position_[i], length);
        else ended_[i] = true;
    });
}

std::vector<RecordingBackend::Play> RecordingBackend::plays() const {
    std::vector<Play> out;
    // count_ grows past the ring size: after 600 starts, entries 88 to 599 are read.
    std::size_t first = count_ > kKept ? count_ - kKept : 0;
    for (std::size_t i = first; i < count_; ++i) out.push_back(ring_[i % kKept]);
    return out;
}

std::vector<RecordingBackend::Live> RecordingBackend::live() const {
    std::vector<Live> out;
    for (int i = 0; i < kVoices; ++i) {
        const Voice& v = voice(i);
        if (!v.id) continue;
        float heardVolume = heard(i) ? v.gain() * listenerVolume() : 0.f;
        out.push_back({v.clip, v.owner, heardVolume, v.pitch, v.loop, v.oneShot, position_[i]});
    }
    return out;
}

}  // namespace eng
