/*
 * Builds checked, immutable clips from samples or files and caches the ones loaded by name.
 * Clips::Load picks a file, LoadAudioClip reads it whole and hands the bytes to the decoder for
 * its extension, and the decoder ends in AudioClip::Create. Create is the one gate to the private
 * constructor, so an existing clip has 1 or 2 channels, a positive rate and at least one whole
 * frame.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/audio/decode.h"
#include "engine/util/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// The channel test comes first, which keeps the remainder below from dividing by zero. Five
// samples on two channels are refused, as the last frame would be half filled.
bool CheckShape(const std::string& name, std::size_t count, int channels, int frequency) {
    std::string why;
    if (channels < 1 || channels > 2) why = fmt::format("{} channels (1 or 2 are played)", channels);
    else if (frequency <= 0) why = fmt::format("a sample rate of {} Hz", frequency);
    else if (count == 0) why = "no samples";
    else if (count % std::size_t(channels) != 0)
        why = fmt::format("{} samples are not whole frames of {} channels", count, channels);
    else return true;
    LogErrorf("Audio clip \"{}\" refused: {}", name, why);
    return false;
}

bool ReadBytes(const std::string& path, std::vector<std::uint8_t>& out) {
    // Opened at its end so that tellg gives the size; the seek back to 0 is needed before reading.
    // An empty file succeeds with no bytes and is left for the decoder to refuse.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    // One read of the whole file: the music tracks are large enough to feel a byte-wise copy.
    std::streamsize size = in.tellg();
    if (size < 0) return false;
    out.resize(std::size_t(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    return !in.bad() && in.gcount() == size;
}

// The map holds shared pointers, so a clip loaded by name stays in memory until the program exits.
std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}

}  // namespace

AudioClipPtr AudioClip::Create(std::string name, std::vector<std::int16_t> samples, int channels, int frequency) {
    if (!CheckShape(name, samples.size(), channels, frequency)) return nullptr;
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), channels, frequency));
}

AudioClipPtr AudioClip::Create(std::string name, std::span<const float> samples, int channels, int frequency) {
    std::vector<std::int16_t> pcm(samples.size());
    // Clamping comes before the cast, because converting a float outside the 16-bit range is
    // undefined. 0.5 becomes 16383 (16383.5 cut off), and -1 becomes -32767.
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float v) { return std::int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f); });
    return Create(std::move(name), std::move(pcm), channels, frequency);
}

AudioClipPtr LoadAudioClip(const std::string& path) {
    fs::path p(path);
    std::string extension = p.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    std::vector<std::uint8_t> bytes;
    std::string error;
    AudioClipPtr clip;
    if (extension != ".wav" && extension != ".ogg") error = "not a .wav or .ogg file";
    else if (!ReadBytes(path, bytes)) error = "it cannot be opened";
    else if (extension == ".wav") clip = DecodeWav(p.stem().string(), bytes, error);
    else clip = DecodeOgg(p.stem().string(), bytes, error);
    // An empty error with no clip means that AudioClip::Create refused the data and has already
    // logged why, so a second message is held back.
    if (!clip && !error.empty()) LogErrorf("Audio clip \"{}\" cannot be read: {}", path, error);
    return clip;
}

std::string Clips::directory() {
    if (const char* env = std::getenv("LITATKO_SOUNDS"); env && *env) return env;
#ifdef LITATKO_SOUNDS_DIR
    return LITATKO_SOUNDS_DIR;
#else
    return "sounds";
#endif
}

AudioClipPtr Clips::Load(std::string_view name) {
    fs::path base = fs::path(directory()) / name;
    std::string key = base.string();
    // Inserts a null entry before looking for the file, which is how a miss is remembered: a file
    // added later under this name is not noticed. The key includes the directory, so another
    // directory gets its own entries.
    auto [it, fresh] = Cache().try_emplace(key);
    if (!fresh) return it->second;
    for (const char* extension : {".wav", ".ogg"}) {
        std::string path = key + extension;
        std::error_code ec;
        // The first file found settles it: a broken .wav gives null even when an .ogg lies beside
        // it.
        if (fs::is_regular_file(path, ec)) return it->second = LoadAudioClip(path);
    }
    LogErrorf("Audio clip \"{}\" not found: no {}.wav or .ogg", name, key);
    return nullptr;
}

}  // namespace eng
