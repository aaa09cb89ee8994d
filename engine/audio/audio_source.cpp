/*
 * Turns a component's settings and play calls into backend voices. The clip has one voice,
 * remembered by id in voice_; one-shots are started and forgotten, and are reached later through
 * the owner id they share with it. Play starts the voice at once, while PlayDelayed puts the
 * source on the audio system's waiting list, which calls StartClip when the time is up. paused_,
 * delayed_ and startTime_ hold what a voice that does not exist yet cannot carry.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/math/math.h"
#include "engine/util/log.h"

namespace eng {
namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 3.f;

// The backend without making the audio system: where there is none, nothing plays.
AudioBackend* Playing() {
    AudioSystem* audio = World::Current().Find<AudioSystem>();
    return audio ? &audio->backend() : nullptr;
}

}  // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    StopClip();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyMix();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, kMinPitch, kMaxPitch);
    ApplyMix();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyMix();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* backend = Playing()) backend->SetLoop(voice_, loop);
}

void AudioSource::ApplyMix() {
    // gain() is 0 while muted and volume_ stays as it was, so unmuting brings the old level back
    // and the voices keep their place meanwhile.
    if (AudioBackend* backend = Playing()) backend->SetOwnerMix(instanceId(), gain(), pitch_);
}

bool AudioSource::CanPlay(std::string_view what) const {
    if (isActiveAndEnabled()) return true;
    LogWarningf("Audio source on \"{}\" is disabled: {} ignored", name(), what);
    return false;
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    StopClip();
    paused_ = false;
    // The pause belongs to the whole owner, so this also resumes one-shots that Pause had halted.
    AudioSystem::Get().backend().SetOwnerPaused(instanceId(), false);
    StartClip();
}

void AudioSource::PlayDelayed(float seconds) {
    if (!clip_ || !CanPlay("PlayDelayed")) return;
    StopClip();
    // Set after StopClip, which clears the flag. paused_ is left alone, so a delayed play on a
    // paused source starts paused.
    delayed_ = true;
    AudioSystem::Get().Schedule(*this, std::max(0.f, seconds));
}

void AudioSource::StartClip() {
    delayed_ = false;
    AudioBackend& backend = AudioSystem::Get().backend();
    voice_ = backend.Start({clip_, instanceId(), gain(), 1, pitch_, loop_, false, startTime_});
    // The offset serves one start: after SetTime(2) on a stopped source, Play begins at 2 s and
    // the next Play at 0.
    startTime_ = 0;
    // A new voice begins unpaused, so a pause made before or during the delay has to be applied to
    // it here.
    if (paused_) backend.SetOwnerPaused(instanceId(), true);
}

// startTime_ survives this, which lets Play stop the old voice and still start from the time that
// was set. With voice_ at 0 the backend finds no slot and does nothing.
void AudioSource::StopClip() {
    if (AudioSystem* audio = World::Current().Find<AudioSystem>()) {
        if (delayed_) audio->Cancel(*this);
        audio->backend().Stop(voice_);
    }
    voice_ = 0;
    delayed_ = false;
}

void AudioSource::Stop() {
    StopClip();
    if (AudioBackend* backend = Playing()) backend->StopOwner(instanceId());
    paused_ = false;
    startTime_ = 0;
}

void AudioSource::Pause() {
    paused_ = true;
    if (AudioBackend* backend = Playing()) backend->SetOwnerPaused(instanceId(), true);
}

void AudioSource::UnPause() {
    paused_ = false;
    if (AudioBackend* backend = Playing()) backend->SetOwnerPaused(instanceId(), false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        LogErrorf("PlayOneShot on \"{}\" was given no clip", name());
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    AudioSystem::Get().backend().Start({clip, instanceId(), gain(), std::max(0.f, volumeScale), pitch_, false, true, 0});
}

bool AudioSource::isPlaying() const {
    // Tested before the delay: a paused source that is still waiting reports false.
    if (paused_) return false;
    if (delayed_) return true;
    AudioBackend* backend = Playing();
    return backend && backend->Active(voice_);
}

float AudioSource::time() const {
    AudioBackend* backend = Playing();
    return backend && backend->Active(voice_) ? float(backend->Position(voice_)) : startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.f, seconds);
    AudioBackend* backend = Playing();
    if (backend && backend->Active(voice_)) backend->Seek(voice_, seconds);
    else startTime_ = seconds;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

float AudioListener::volume() { return AudioSystem::Get().listenerVolume(); }
void AudioListener::SetVolume(float volume) { AudioSystem::Get().SetListenerVolume(volume); }
bool AudioListener::pause() { return AudioSystem::Get().paused(); }
void AudioListener::SetPause(bool paused) { AudioSystem::Get().SetPaused(paused); }

}  // namespace eng
