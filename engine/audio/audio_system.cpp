/*
 * Runs one world's sound from a poll hook: a frame first moves the backend on by real time, then
 * starts the delayed plays that are due. The backend can be swapped while sources exist, so they
 * keep voice ids, which a new backend does not recognise, rather than pointers into it. The
 * waiting plays are kept here and so outlast a swap.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"
#include "engine/math/math.h"
#include "engine/util/log.h"

namespace eng {

AudioSystem::AudioSystem() : world_(&World::Current()) {
    // Needs world_ already set, because UseBackend reads the world's clock.
    UseBackend(std::make_unique<RecordingBackend>());
    delayed_.reserve(64);
    hook_ = world_->AddHook(HookPhase::Poll, [this] { Update(); });
}

AudioSystem::~AudioSystem() { world_->RemoveHook(hook_); }

AudioSystem& AudioSystem::Get() { return World::Current().Get<AudioSystem>(); }

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        backend->SetListener(backend_->listenerVolume(), backend_->listenerPaused());
        backend_->StopAll();
    }
    backend->SetClock(world_->time().unscaledTime);
    recording_ = dynamic_cast<RecordingBackend*>(backend.get());
    backend_ = std::move(backend);
}

void AudioSystem::SetListenerVolume(float volume) { backend_->SetListener(Clamp01(volume), paused()); }

void AudioSystem::SetPaused(bool paused) { backend_->SetListener(listenerVolume(), paused); }

void AudioSystem::Schedule(AudioSource& source, double seconds) {
    Cancel(source);
    delayed_.push_back({Ref<AudioSource>(&source), seconds});
}

void AudioSystem::Cancel(const AudioSource& source) {
    std::erase_if(delayed_, [&](const Delayed& d) { return d.source.get() == &source; });
}

void AudioSystem::Update() {
    double seconds = world_->time().unscaledDeltaTime;
    backend_->Update(seconds);
    if (paused()) return;
    for (std::size_t i = 0; i < delayed_.size();) {
        Delayed& d = delayed_[i];
        d.remaining -= seconds;
        AudioSource* source = d.source.get();
        // The margin absorbs rounding: taking 0.1 from 1.0 ten times leaves about 1.4e-16 instead
        // of 0, which would cost the play another frame.
        if (source && d.remaining > 1e-9) {
            ++i;
            continue;
        }
        // The last entry fills the gap and i stays put, so that entry gets its countdown in this
        // same pass. StartClip does not touch the list, so the entry must be removed here.
        delayed_[i] = std::move(delayed_.back());
        delayed_.pop_back();
        if (source) source->StartClip();
    }
}

// The first swap already stops what was playing, so voices are lost even when no device opens.
bool OpenAudioDevice(const char* device) {
    AudioSystem& audio = AudioSystem::Get();
    // One OpenAL context at a time: an open device closes before another opens.
    audio.UseBackend(std::make_unique<RecordingBackend>());
    std::string error;
    std::unique_ptr<OpenAlBackend> openal = OpenAlBackend::Open(device, error);
    if (!openal) {
        LogWarningf("Audio: no sound device ({}); sound is off", error);
        return false;
    }
    Logf("Audio: playing on \"{}\"", openal->deviceName());
    audio.UseBackend(std::move(openal));
    return true;
}

}  // namespace eng
