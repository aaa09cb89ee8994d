#pragma once
// Where sounds go. A backend plays voices: a clip with a gain, a pitch and a loop flag,
// owned by one AudioSource (its own clip and its one-shots). The bookkeeping is here; a
// backend only drives its device.
#include <array>
#include <bit>
#include <cstdint>

#include "engine/audio/clip.h"

namespace eng {

// 0 is no voice. Ids grow with every start and are never reused, so a stale one finds nothing.
using VoiceId = std::uint64_t;

struct VoiceStart {
    AudioClipPtr clip;
    std::uint32_t owner = 0;
    float volume = 1;  // the source's, 0 when muted
    float scale = 1;   // a one-shot's own factor
    float pitch = 1;   // playback rate
    bool loop = false;
    bool oneShot = false;
    double offset = 0;  // seconds into the clip
};

class AudioBackend {
public:
    // Enough for a busy corridor; when all are taken the oldest one-shot is cut.
    static constexpr int kVoices = 64;  // one bit each in inUse_

    struct Voice {
        VoiceId id = 0;
        AudioClipPtr clip;
        std::uint32_t owner = 0;
        float volume = 1;
        float scale = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
        // Gain before the listener volume.
        float gain() const { return volume * scale; }
    };

    AudioBackend() = default;
    virtual ~AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;

    // 0 when the clip is null or every voice is a looping one.
    VoiceId Start(const VoiceStart& start);
    void Stop(VoiceId id);
    void StopOwner(std::uint32_t owner);
    void StopAll();
    void SetOwnerPaused(std::uint32_t owner, bool paused);
    // Gain and pitch of all the owner's voices (one-shots keep their scale).
    void SetOwnerMix(std::uint32_t owner, float volume, float pitch);
    void SetLoop(VoiceId id, bool loop);
    // Started and not yet ended; a paused voice is active.
    bool Active(VoiceId id);
    // Seconds into the clip; 0 for a voice that is not active.
    double Position(VoiceId id);
    void Seek(VoiceId id, double seconds);

    float listenerVolume() const { return listenerVolume_; }
    bool listenerPaused() const { return listenerPaused_; }
    void SetListener(float volume, bool paused);
    // Once a frame with the real seconds it lasted: frees the voices that have ended.
    void Update(double realSeconds);
    // Real seconds: set once, then moved on by every Update.
    double clock() const { return clock_; }
    void SetClock(double seconds) { clock_ = seconds; }

protected:
    const Voice& voice(int slot) const { return voices_[slot]; }
    bool heard(int slot) const { return !voices_[slot].paused && !listenerPaused_; }
    // Calls f with each slot that holds a voice, lowest first. Slots taken meanwhile are not visited.
    template <class F>
    void ForEachVoice(F f) const {
        for (std::uint64_t m = inUse_; m; m &= m - 1) f(std::countr_zero(m));
    }

    // The device side of each change, for a voice slot.
    virtual void OnStart(int slot, double offset) = 0;
    virtual void OnStop(int slot) = 0;
    virtual void OnMix(int slot) = 0;       // gain, pitch, loop
    virtual void OnPause(int slot) = 0;     // heard() changed
    virtual void OnListenerVolume() = 0;
    virtual bool Ended(int slot) = 0;
    virtual double OnPosition(int slot) = 0;
    virtual void OnSeek(int slot, double seconds) = 0;
    virtual void Advance(double) {}

private:
    int SlotOf(VoiceId id) const;
    int FreeSlot();
    void Release(int slot);

    std::array<Voice, kVoices> voices_;
    std::uint64_t inUse_ = 0;  // a bit per slot whose voice has an id: most frames few play
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    double clock_ = 0;
};

}  // namespace eng
