#pragma once
// The world's audio: one backend (the silent recording one until a device is opened), the
// listener's volume and pause, and the plays waiting for their delay. Everything here runs
// on real time, so sound goes on at time scale 0; only a listener pause stops it.
#include <memory>
#include <vector>

#include "engine/audio/backend.h"
#include "engine/audio/recording_backend.h"
#include "engine/core/world.h"

namespace eng {

class AudioSource;

class AudioSystem : public Service {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The current world's, made on first use.
    static AudioSystem& Get();

    AudioBackend& backend() { return *backend_; }
    // The recording backend while it is the one in use, else null.
    RecordingBackend* recording() { return recording_; }
    // What the old backend plays stops; the listener settings carry over.
    void UseBackend(std::unique_ptr<AudioBackend> backend);

    float listenerVolume() const { return backend_->listenerVolume(); }
    void SetListenerVolume(float volume);
    bool paused() const { return backend_->listenerPaused(); }
    void SetPaused(bool paused);

private:
    friend class AudioSource;
    struct Delayed {
        Ref<AudioSource> source;
        double remaining;
    };
    void Schedule(AudioSource& source, double seconds);
    void Cancel(const AudioSource& source);
    // Poll phase: advance the backend, start the delayed plays that are due.
    void Update();

    World* world_;
    int hook_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingBackend* recording_ = nullptr;
    std::vector<Delayed> delayed_;
};

// Opens the default sound device (or the named one) for the current world. When none
// opens, the silent backend plays and one line says so. True when a device opened.
bool OpenAudioDevice(const char* device = nullptr);

}  // namespace eng
