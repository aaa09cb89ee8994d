#pragma once
// A sound emitter on an object: its own clip (play, pause, loop, seek) and any number of
// one-shots mixed over it. Every sound is 2D. What it plays stops when it is disabled or
// destroyed. Delays and playback run on real time.
#include <string_view>

#include "engine/audio/backend.h"
#include "engine/audio/clip.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioSource() = default;
    // The copy has the settings, not what plays.
    AudioSource(const AudioSource& o)
        : Component(o), clip_(o.clip_), volume_(o.volume_), pitch_(o.pitch_), loop_(o.loop_), mute_(o.mute_),
          playOnAwake_(o.playOnAwake_) {}

    const AudioClipPtr& clip() const { return clip_; }
    // Another clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    // The playback rate, for the clip and the one-shots.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to 0.1..3
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Play the clip whenever the source is enabled (on by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // The clip from the start (or from the time set while it was stopped); one-shots go on.
    void Play();
    void PlayDelayed(float seconds);
    // The clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Mixed over whatever plays, at volume × volumeScale; several may play at once.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

    // The clip plays or waits for its delay; false while paused. One-shots do not count.
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    void StartClip();
    void StopClip();
    void ApplyMix();
    bool CanPlay(std::string_view what) const;
    float gain() const { return mute_ ? 0.f : volume_; }

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    VoiceId voice_ = 0;
    bool paused_ = false;
    bool delayed_ = false;
    float startTime_ = 0;
};

// The ears: put on the camera. Its volume and pause are global, for every source.
class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace eng
