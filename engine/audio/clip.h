#pragma once
// Sound data: interleaved 16-bit samples, mono or stereo, shared by every source that plays it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    // `samples` are interleaved frames. Null (with a logged error) for 0 or more than 2
    // channels, a rate that is not positive, no frames or a count that is not whole frames.
    static AudioClipPtr Create(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);
    // Float samples in -1..1; values beyond are clipped.
    static AudioClipPtr Create(std::string name, std::span<const float> samples, int channels, int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames: samples per channel.
    int samples() const { return int(data_.size()) / channels_; }
    float length() const { return float(double(samples()) / frequency_); }
    std::span<const std::int16_t> data() const { return data_; }

private:
    AudioClip(std::string name, std::vector<std::int16_t> data, int channels, int frequency)
        : name_(std::move(name)), data_(std::move(data)), channels_(channels), frequency_(frequency) {}

    std::string name_;
    std::vector<std::int16_t> data_;
    int channels_;
    int frequency_;
};

// Reads a .wav (PCM 8 or 16-bit, float 32-bit) or .ogg (Vorbis) file; the clip is named
// after the file without its extension. Null and a logged error when it cannot.
AudioClipPtr LoadAudioClip(const std::string& path);

// The game's sounds by name: "<name>.wav", else "<name>.ogg", in the sounds directory.
class Clips {
public:
    // Every path is read once: later calls return the same clip, or null again for a missing
    // or broken one (its error is logged the first time only).
    static AudioClipPtr Load(std::string_view name);
    // $LITATKO_SOUNDS when set, else the directory the build generated the sounds into.
    static std::string directory();
};

}  // namespace eng
