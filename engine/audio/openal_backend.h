#pragma once
// OpenAL Soft: one device and context, a fixed pool of sources (one per voice, made at open),
// one buffer per clip, uploaded at its first play. Every source is 2D: relative to the
// listener at its position, so nothing is attenuated or panned.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include <AL/alc.h>

#include "engine/audio/backend.h"

namespace eng {

class OpenAlBackend : public AudioBackend {
public:
    // `device` null: the default device. Null, with the reason in `error`, when it cannot open.
    static std::unique_ptr<OpenAlBackend> Open(const char* device, std::string& error);
    ~OpenAlBackend() override;

    const std::string& deviceName() const { return deviceName_; }

protected:
    void OnStart(int slot, double offset) override;
    void OnStop(int slot) override;
    void OnMix(int slot) override;
    void OnPause(int slot) override;
    void OnListenerVolume() override;
    bool Ended(int slot) override;
    double OnPosition(int slot) override;
    void OnSeek(int slot, double seconds) override;

private:
    struct Buffer {
        unsigned id = 0;
        std::weak_ptr<AudioClip> clip;
    };
    OpenAlBackend() = default;
    unsigned BufferOf(const AudioClipPtr& clip);
    void DropDeadBuffers();

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string deviceName_;
    std::array<unsigned, kVoices> sources_{};
    std::unordered_map<const AudioClip*, Buffer> buffers_;
};

}  // namespace eng
