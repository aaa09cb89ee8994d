#pragma once
// The silent backend: plays nothing, keeps what was played and runs each voice's clock, so
// headless runs behave like real ones and tests can check what sounded.
#include <array>
#include <vector>

#include "engine/audio/backend.h"

namespace eng {

class RecordingBackend : public AudioBackend {
public:
    struct Play {
        AudioClipPtr clip;
        std::uint32_t owner = 0;
        float volume = 0;           // the source's volume (0 when muted) × a one-shot's scale
        float effectiveVolume = 0;  // × the listener volume at the start
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        double startTime = 0;       // clock() at the start: the world's unscaled time
    };
    // The most recent starts are kept; older ones drop out.
    static constexpr int kKept = 512;

    // Oldest first.
    std::vector<Play> plays() const;
    void ClearPlays() { count_ = 0; }
    // A voice sounding now.
    struct Live {
        AudioClipPtr clip;
        std::uint32_t owner = 0;
        float effectiveVolume = 0;  // gain × the listener volume, 0 while paused
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        double position = 0;
    };
    std::vector<Live> live() const;

protected:
    void OnStart(int slot, double offset) override;
    void OnStop(int) override {}
    void OnMix(int) override {}
    void OnPause(int) override {}
    void OnListenerVolume() override {}
    bool Ended(int slot) override { return ended_[slot]; }
    double OnPosition(int slot) override { return position_[slot]; }
    void OnSeek(int slot, double seconds) override { position_[slot] = seconds; }
    void Advance(double realSeconds) override;

private:
    std::array<double, kVoices> position_{};
    std::array<bool, kVoices> ended_{};
    std::array<Play, kKept> ring_;
    std::size_t count_ = 0;
};

}  // namespace eng
