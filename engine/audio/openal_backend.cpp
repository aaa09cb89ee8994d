/*
 * Mirrors each voice slot onto the OpenAL source with the same index. Starting a slot binds the
 * clip's buffer, applies the mix, seeks and plays; the later hooks act on that same source. Ended
 * and OnPosition read the source back, so OpenAL itself keeps the time. Open has to succeed before
 * the hooks run, since they use the sources it generated and the context it made current.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>

#include "engine/util/log.h"

namespace eng {

// A failure return destroys the half-built backend, and the destructor frees just what was
// obtained, so the steps here need no cleanup of their own.
std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const char* device, std::string& error) {
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend);
    b->device_ = alcOpenDevice(device);
    if (!b->device_) {
        error = device ? fmt::format("device \"{}\" cannot be opened", device) : "the default device cannot be opened";
        return nullptr;
    }
    b->context_ = alcCreateContext(b->device_, nullptr);
    if (!b->context_ || !alcMakeContextCurrent(b->context_)) {
        error = fmt::format("no OpenAL context (ALC error {:#x})", alcGetError(b->device_));
        return nullptr;
    }
    // Clears an earlier error, which OpenAL holds until it is read and which the check below would
    // blame on alGenSources.
    alGetError();
    alGenSources(kVoices, b->sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        // Zeros tell the destructor that there are no sources to stop or delete.
        b->sources_.fill(0);
        error = fmt::format("the device cannot give {} sources", kVoices);
        return nullptr;
    }
    for (ALuint s : b->sources_) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    const ALCchar* name = alcGetString(b->device_, ALC_DEVICE_SPECIFIER);
    b->deviceName_ = name ? name : "";
    return b;
}

OpenAlBackend::~OpenAlBackend() {
    // AL calls act on the current context, so this one is made current for the cleanup and the
    // previous one is put back afterwards.
    ALCcontext* previous = alcGetCurrentContext();
    if (context_) alcMakeContextCurrent(context_);
    if (sources_[0]) {
        StopAll();
        alDeleteSources(kVoices, sources_.data());
    }
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
    if (context_) {
        alcMakeContextCurrent(previous == context_ ? nullptr : previous);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

void OpenAlBackend::OnStart(int slot, double offset) {
    const Voice& v = voice(slot);
    ALuint s = sources_[slot];
    alSourcei(s, AL_BUFFER, ALint(BufferOf(v.clip)));
    OnMix(slot);
    alSourcef(s, AL_SEC_OFFSET, float(offset));
    alSourcePlay(s);
    // Pausing affects only a playing source, so an unheard voice is played first. It then waits at
    // its offset as paused, which Ended does not take for finished.
    if (!heard(slot)) alSourcePause(s);
    if (ALenum e = alGetError(); e != AL_NO_ERROR) LogErrorf("Audio: OpenAL error {:#x} playing \"{}\"", e, v.clip->name());
}

void OpenAlBackend::OnStop(int slot) {
    alSourceStop(sources_[slot]);
    // Detaching the buffer is what allows it to be deleted later.
    alSourcei(sources_[slot], AL_BUFFER, 0);
}

void OpenAlBackend::OnMix(int slot) {
    const Voice& v = voice(slot);
    alSourcef(sources_[slot], AL_GAIN, v.gain());
    alSourcef(sources_[slot], AL_PITCH, v.pitch);
    alSourcei(sources_[slot], AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::OnPause(int slot) {
    ALint state = 0;
    alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
    // Playing a stopped source would start it again from the beginning.
    if (state == AL_STOPPED) return;
    if (heard(slot)) alSourcePlay(sources_[slot]);
    else alSourcePause(sources_[slot]);
}

void OpenAlBackend::OnListenerVolume() { alListenerf(AL_GAIN, listenerVolume()); }

bool OpenAlBackend::Ended(int slot) {
    ALint state = 0;
    alGetSourcei(sources_[slot], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

double OpenAlBackend::OnPosition(int slot) {
    ALfloat seconds = 0;
    alGetSourcef(sources_[slot], AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlBackend::OnSeek(int slot, double seconds) { alSourcef(sources_[slot], AL_SEC_OFFSET, float(seconds)); }

unsigned OpenAlBackend::BufferOf(const AudioClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    // The address alone proves nothing, as a new clip can be allocated where a dead one was. The
    // expired weak pointer reveals that, and the clip gets a fresh buffer.
    if (it != buffers_.end() && !it->second.clip.expired()) return it->second.id;
    DropDeadBuffers();
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip->data().data(),
                 ALsizei(clip->data().size_bytes()), clip->frequency());
    buffers_[clip.get()] = {id, clip};
    return id;
}

// A clip that is gone is on no source (a voice holds its clip), so its buffer can go.
void OpenAlBackend::DropDeadBuffers() {
    std::erase_if(buffers_, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

}  // namespace eng
