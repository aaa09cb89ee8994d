/*
 * Turns the bytes of a WAV or Ogg Vorbis file into a clip of 16-bit samples. The WAV path splits
 * the file into chunks, reads and checks the format, then converts the data; the order matters,
 * because the later steps divide by values that the format check has proved nonzero. The Ogg path
 * leaves the parsing to stb_vorbis and copies its result. Failures found here return null with a
 * reason in error, while a refusal by AudioClip::Create is logged there and leaves error empty.
 */
#include "engine/audio/decode.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include <fmt/format.h>

// The decoder itself is in the stb library we link.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Far below the largest int, so DecodeWav can cast a checked frequency to int without it turning
// negative.
constexpr std::uint32_t kMaxFrequency = 768000;

// Builds the value from single bytes, so neither alignment nor the machine's byte order matters:
// 0x44 0xAC gives 0xAC44, or 44100.
std::uint16_t U16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
    // Widened before shifting, since a high byte of 0x80 or more moved up by 24 would not fit a
    // signed int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

struct WavFormat {
    std::uint16_t encoding = 0;
    int channels = 0;
    std::uint32_t frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

// Both members are views into the file's bytes, so a chunk must not outlive them.
struct Chunk {
    std::string_view id;
    std::span<const std::uint8_t> body;
};

// The chunks after the RIFF header; nullopt (with the reason) when one runs past the end.
std::optional<std::vector<Chunk>> SplitChunks(std::span<const std::uint8_t> bytes, std::string& error) {
    std::vector<Chunk> chunks;
    // Skips "RIFF", the 4-byte size and "WAVE", which DecodeWav has checked for.
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string_view id(reinterpret_cast<const char*>(&bytes[at]), 4);
        std::size_t size = U32(&bytes[at + 4]);
        at += 8;
        // Compared with what is left rather than by adding size to at, so a huge size cannot wrap
        // around. The loop condition guarantees that at is within the bytes here.
        if (size > bytes.size() - at) {
            error = fmt::format("truncated: the \"{}\" chunk needs {} bytes, {} are left", id, size, bytes.size() - at);
            return std::nullopt;
        }
        chunks.push_back({id, bytes.subspan(at, size)});
        // Chunks are padded to an even length: a body of 5 bytes moves on by 6. If the pad byte is
        // absent at the end of the file, at passes the end and the loop stops.
        at += size + (size & 1);
    }
    return chunks;
}

std::optional<WavFormat> ReadFormat(std::span<const std::uint8_t> body, std::string& error) {
    // The last field read ends at byte 16. An extensible chunk too short to hold its sub-format
    // keeps the extensible code, which CheckFormat then refuses.
    if (body.size() < 16) {
        error = "the fmt chunk is too short";
        return std::nullopt;
    }
    WavFormat f;
    f.encoding = U16(&body[0]);
    f.channels = U16(&body[2]);
    f.frequency = U32(&body[4]);
    f.blockAlign = U16(&body[12]);
    f.bits = U16(&body[14]);
    // The extensible layout names the real encoding in the first two bytes of its sub-format.
    if (f.encoding == kFormatExtensible && body.size() >= 26) f.encoding = U16(&body[24]);
    return f;
}

// Passing this means that bits is 8, 16 or 32 and blockAlign is at least 1, which the divisions in
// ToInt16 and DecodeWav rely on. Two channels of 16 bits need a block align of 4.
bool CheckFormat(const WavFormat& f, std::string& error) {
    bool pcm = f.encoding == kFormatPcm && (f.bits == 8 || f.bits == 16);
    bool flt = f.encoding == kFormatFloat && f.bits == 32;
    if (!pcm && !flt)
        error = fmt::format("unsupported encoding {} with {} bits (PCM 8/16-bit and float 32-bit are read)",
                            f.encoding, f.bits);
    else if (f.channels < 1 || f.channels > 2) error = fmt::format("{} channels (1 or 2 are played)", f.channels);
    else if (f.frequency == 0 || f.frequency > kMaxFrequency) error = fmt::format("a sample rate of {} Hz", f.frequency);
    else if (f.blockAlign != f.channels * f.bits / 8)
        error = fmt::format("block align {} does not fit {} channels of {} bits", f.blockAlign, f.channels, f.bits);
    else return true;
    return false;
}

std::vector<std::int16_t> ToInt16(const WavFormat& f, std::span<const std::uint8_t> data) {
    std::size_t count = data.size() / (f.bits / 8);
    std::vector<std::int16_t> out(count);
    // WAV samples are little-endian, like the machines we run on: 16-bit data is copied as it is.
    if (f.bits == 16 && std::endian::native == std::endian::little) {
        std::memcpy(out.data(), data.data(), count * 2);
        return out;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (f.bits == 8) {
            // 8-bit samples are unsigned with silence at 128: 128 becomes 0, 0 becomes -32768 and
            // 255 becomes 32512.
            out[i] = std::int16_t((int(data[i]) - 128) * 256);
        } else if (f.bits == 16) {
            out[i] = std::int16_t(U16(&data[i * 2]));
        } else {
            // U32 puts the bytes in the right order first, then memcpy reinterprets the bits as a
            // float without breaking the aliasing rules.
            std::uint32_t bits = U32(&data[i * 4]);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            out[i] = std::int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        }
    }
    return out;
}

}  // namespace

AudioClipPtr DecodeWav(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    // The size test comes first, so the comparisons stay inside the buffer.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file (no RIFF WAVE header)";
        return nullptr;
    }
    auto chunks = SplitChunks(bytes, error);
    if (!chunks) return nullptr;
    // Chunks are looked up by id, so their order is free and unknown ones are passed over. When an
    // id repeats, the first chunk counts.
    auto fmtChunk = std::find_if(chunks->begin(), chunks->end(), [](const Chunk& c) { return c.id == "fmt "; });
    auto dataChunk = std::find_if(chunks->begin(), chunks->end(), [](const Chunk& c) { return c.id == "data"; });
    if (fmtChunk == chunks->end() || dataChunk == chunks->end()) {
        error = fmtChunk == chunks->end() ? "no fmt chunk" : "no data chunk";
        return nullptr;
    }
    auto format = ReadFormat(fmtChunk->body, error);
    if (!format || !CheckFormat(*format, error)) return nullptr;
    if (dataChunk->body.empty()) {
        error = "no samples";
        return nullptr;
    }
    // Whole frames are also whole samples, so ToInt16 drops no bytes. With a block align of 4, 10
    // bytes are refused.
    if (dataChunk->body.size() % format->blockAlign != 0) {
        error = fmt::format("the data chunk holds {} bytes, not whole frames of {}", dataChunk->body.size(),
                            format->blockAlign);
        return nullptr;
    }
    return AudioClip::Create(std::move(name), ToInt16(*format, dataChunk->body), format->channels, int(format->frequency));
}

AudioClipPtr DecodeOgg(std::string name, std::span<const std::uint8_t> bytes, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger buffer has to be turned away before the
    // cast.
    if (bytes.empty() || bytes.size() > std::size_t(std::numeric_limits<int>::max())) {
        error = bytes.empty() ? "not an Ogg Vorbis stream: no bytes" : "too large";
        return nullptr;
    }
    int channels = 0;
    int frequency = 0;
    short* decoded = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), int(bytes.size()), &channels, &frequency, &decoded);
    if (frames <= 0) {
        // The buffer comes from malloc and is ours to free; on failure it may still be null, which
        // free accepts.
        std::free(decoded);
        error = frames < 0 ? "not an Ogg Vorbis stream, or a damaged one" : "no samples";
        return nullptr;
    }
    // frames counts samples per channel, so 1000 stereo frames are 2000 values. The copy lets the
    // buffer be freed before the channel check can return.
    std::vector<std::int16_t> samples(decoded, decoded + std::size_t(frames) * channels);
    std::free(decoded);
    if (channels > 2) {
        error = fmt::format("{} channels (1 or 2 are played)", channels);
        return nullptr;
    }
    return AudioClip::Create(std::move(name), std::move(samples), channels, frequency);
}

}  // namespace eng
