/*
 * Checks the path from sound bytes to a 16-bit clip, and that bad input ends in a reason and no
 * clip. WAV files are put together in memory from a description whose defaults are valid, so a
 * case changes only the fields it is about. The decoders are first called directly and hand back
 * an error text; clip creation, file loading and lookup by name have no such parameter, so there
 * the captured log is checked. The lookup tests at the end redirect the sound directory through an
 * environment variable, which is shared by the whole process and is put back after each use.
 */
#include "engine/audio/clip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/decode.h"
#include "engine/util/log.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Bytes = std::vector<std::uint8_t>;

// Captures the log and keeps the expected errors off the console.
class QuietLog : public eng::LogCapture {
public:
    // The console switch outlives this object, so the destructor has to turn it on again, or
    // messages of later tests would be missing from the console.
    QuietLog() { eng::SetConsoleLog(false); }
    ~QuietLog() { eng::SetConsoleLog(true); }
};

// WAV numbers are little-endian. Shifting the bytes out one by one gives that order on any host:
// 0x0102 becomes 02 01.
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
// Copies exactly four characters, so shorter ids need padding, as the space in "fmt " does.
void PutId(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }

void PutChunk(Bytes& b, const char* id, const Bytes& body) {
    PutId(b, id);
    Put32(b, std::uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // Chunks start at even offsets. The pad byte is not counted in the size written above: a body
    // of 3 bytes is announced as 3 and takes up 4.
    if (body.size() % 2) b.push_back(0);
}

Bytes Samples16(std::initializer_list<std::int16_t> values) {
    Bytes b;
    // The cast keeps the two's complement bits, so -1000 is stored as 0xFC18, in the order 18 FC.
    for (std::int16_t v : values) Put16(b, std::uint16_t(v));
    return b;
}

Bytes SamplesFloat(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t bits;
        // Copies the float's bit pattern, not its value; converting 0.5 to an integer would store
        // 0.
        std::memcpy(&bits, &v, 4);
        Put32(b, bits);
    }
    return b;
}

// A WAV file made of its parts; each field can be bent to make a broken one.
struct Wav {
    // In a WAV file 1 stands for PCM, 3 for floating point and 2 for ADPCM. The tests set these
    // members with designated initialisers, which must follow the order of declaration, so moving
    // a member breaks the cases that use it.
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    int blockAlign = -1;  // -1: what the channels and bits give
    bool extensible = false;
    Bytes data = Samples16({0, 1000, -1000, 32767});
    bool withFmt = true;
    bool withData = true;
    Bytes extraChunk{};  // an unknown chunk before fmt, when not empty
    const char* riff = "RIFF";
    const char* form = "WAVE";

    // The form id goes into the body first because the RIFF size counts it, while the id and size
    // in front are left out. With the defaults the body is 4 + 24 + 16 = 44 bytes and the file 52.
    // The data chunk comes last, so cutting the end always damages it.
    Bytes Build() const {
        Bytes body;
        PutId(body, form);
        if (!extraChunk.empty()) PutChunk(body, "LIST", extraChunk);
        if (withFmt) PutChunk(body, "fmt ", Format());
        if (withData) PutChunk(body, "data", data);
        Bytes out;
        PutId(out, riff);
        Put32(out, std::uint32_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
    Bytes Format() const {
        Bytes f;
        // In the extensible layout this field holds only a marker. The real encoding follows
        // further down, as the first two bytes of the sub-format.
        Put16(f, extensible ? 0xFFFE : encoding);
        Put16(f, channels);
        Put32(f, rate);
        // Bytes per frame: 16-bit stereo gives 2 * 16 / 8 = 4. For 4-bit mono the integer division
        // gives 0, so the ADPCM case sets its own value.
        int align = blockAlign >= 0 ? blockAlign : channels * bits / 8;
        Put32(f, rate * std::uint32_t(align));
        Put16(f, std::uint16_t(align));
        Put16(f, bits);
        if (extensible) {
            // The size of what follows: 2 bytes of valid bits, 4 of speaker mask and 16 of
            // sub-format make 22. The mask is front centre for mono and front left plus right
            // otherwise.
            Put16(f, 22);
            Put16(f, bits);
            Put32(f, channels == 1 ? 4 : 3);
            Put16(f, encoding);
            // Filler for the rest of the sub-format, not the standard tail. The extensible cases
            // decode all the same, so they rely on the decoder going by the first two bytes.
            for (int i = 0; i < 14; ++i) f.push_back(std::uint8_t(i));
        }
        return f;
    }
};

std::vector<std::int16_t> Pcm(const eng::AudioClip& clip) { return {clip.data().begin(), clip.data().end()}; }

// ---- WAV ----

struct GoodWav {
    const char* what;
    Wav wav;
    int channels;
    int frequency;
    std::vector<std::int16_t> pcm;
};

class AudioWavGood : public ::testing::TestWithParam<GoodWav> {};

TEST_P(AudioWavGood, DecodesToSixteenBitFrames) {
    const GoodWav& c = GetParam();
    std::string error;
    eng::AudioClipPtr clip = eng::DecodeWav("tone", c.wav.Build(), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "tone");
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.frequency);
    EXPECT_THAT(Pcm(*clip), ElementsAreArray(c.pcm));
    // samples() counts frames, not single values: four values in stereo are two frames, and
    // length() is worked out from the frames.
    EXPECT_EQ(clip->samples(), int(c.pcm.size()) / c.channels);
    EXPECT_FLOAT_EQ(clip->length(), float(clip->samples()) / float(c.frequency));
}

// 8-bit samples are unsigned around 128, so 255 becomes 127 * 256 = 32512 and 0 becomes -32768.
// Floats are clipped to -1..1, multiplied by 32767 and cut toward zero: 0.5 gives 16383.5 and so
// 16383. The first member of each row becomes part of the test's name and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioWavGood,
    ::testing::Values(
        GoodWav{"pcm16_mono", Wav{}, 1, 22050, {0, 1000, -1000, 32767}},
        GoodWav{"pcm16_stereo", Wav{.channels = 2, .rate = 44100}, 2, 44100, {0, 1000, -1000, 32767}},
        GoodWav{"pcm8", Wav{.bits = 8, .data = {128, 255, 0, 129}}, 1, 22050, {0, 32512, -32768, 256}},
        GoodWav{"float32_clipped", Wav{.encoding = 3, .bits = 32, .data = SamplesFloat({0.5f, -1.f, 2.f, -3.f})}, 1, 22050,
                {16383, -32767, 32767, -32767}},
        GoodWav{"float32_extensible",
                Wav{.encoding = 3, .bits = 32, .extensible = true, .data = SamplesFloat({0.25f, -0.25f})}, 1, 22050,
                {8191, -8191}},
        GoodWav{"pcm16_extensible", Wav{.extensible = true}, 1, 22050, {0, 1000, -1000, 32767}},
        // An odd-sized chunk is followed by a pad byte that must be skipped.
        GoodWav{"odd_chunk_before_fmt", Wav{.extraChunk = {'a', 'b', 'c'}}, 1, 22050, {0, 1000, -1000, 32767}}),
    [](const auto& info) { return std::string(info.param.what); });

struct BadWav {
    const char* what;
    Bytes bytes;
    const char* error;
};

Bytes Cut(Bytes b, std::size_t keep) {
    // The smaller of the two sizes is taken because resize would otherwise lengthen the file with
    // zero bytes.
    b.resize(std::min(keep, b.size()));
    return b;
}

class AudioWavBad : public ::testing::TestWithParam<BadWav> {};

TEST_P(AudioWavBad, IsRefusedWithAReason) {
    const BadWav& c = GetParam();
    std::string error;
    EXPECT_FALSE(eng::DecodeWav("bad", c.bytes, error));
    EXPECT_THAT(error, HasSubstr(c.error));
}

// Each file is meant to fail for one reason only. The fmt body lies at bytes 20 to 35, so a cut at
// 30 falls inside it. Six bytes are two whole frames of 24-bit mono or one of three 16-bit
// channels, which leaves the encoding or the channel count to complain about, but they are one and
// a half frames of 16-bit stereo.
INSTANTIATE_TEST_SUITE_P(
    Audio, AudioWavBad,
    ::testing::Values(
        BadWav{"empty", {}, "no RIFF WAVE header"},
        BadWav{"riff_only", Cut(Wav{}.Build(), 4), "no RIFF WAVE header"},
        BadWav{"not_riff", Wav{.riff = "RIFX"}.Build(), "no RIFF WAVE header"},
        BadWav{"not_wave", Wav{.form = "AVI "}.Build(), "no RIFF WAVE header"},
        BadWav{"cut_in_fmt", Cut(Wav{}.Build(), 30), "truncated"},
        BadWav{"cut_in_data", Cut(Wav{}.Build(), Wav{}.Build().size() - 3), "truncated"},
        BadWav{"no_fmt", Wav{.withFmt = false}.Build(), "no fmt chunk"},
        BadWav{"no_data", Wav{.withData = false}.Build(), "no data chunk"},
        BadWav{"empty_data", Wav{.data = {}}.Build(), "no samples"},
        BadWav{"adpcm", Wav{.encoding = 2, .bits = 4, .blockAlign = 1}.Build(), "unsupported encoding"},
        BadWav{"pcm24", Wav{.bits = 24, .data = Bytes(6)}.Build(), "unsupported encoding"},
        BadWav{"three_channels", Wav{.channels = 3, .data = Bytes(6)}.Build(), "3 channels"},
        BadWav{"no_channels", Wav{.channels = 0, .blockAlign = 2}.Build(), "0 channels"},
        BadWav{"rate_zero", Wav{.rate = 0}.Build(), "sample rate of 0"},
        BadWav{"rate_absurd", Wav{.rate = 0xFFFFFFFF}.Build(), "sample rate"},
        BadWav{"block_align", Wav{.blockAlign = 4}.Build(), "block align"},
        BadWav{"half_a_frame", Wav{.channels = 2, .data = Bytes(6)}.Build(), "not whole frames"}),
    [](const auto& info) { return std::string(info.param.what); });

// Every cut and every flipped byte of a good file decodes or fails with a reason; never
// reads out of bounds (the sanitizers watch).
TEST(AudioWavDamage, CutsAndFlipsNeverCrash) {
    // The odd-sized extra chunk brings a pad byte into the file, so the cuts and flips below also
    // hit the padding and the chunk walk in front of fmt.
    Bytes good = Wav{.channels = 2, .data = Samples16({1, 2, 3, 4, 5, 6}), .extraChunk = {1, 2, 3}}.Build();
    for (std::size_t keep = 0; keep < good.size(); ++keep) {
        std::string error;
        EXPECT_FALSE(eng::DecodeWav("cut", Cut(good, keep), error)) << keep;
        EXPECT_FALSE(error.empty()) << keep;
    }
    for (std::size_t at = 0; at < good.size(); ++at) {
        // Each byte is tried as all zeros, all ones and with its top bit flipped. Where the byte
        // already had the value, the file is unchanged and simply decodes.
        for (std::uint8_t value : {std::uint8_t(0), std::uint8_t(0xFF), std::uint8_t(good[at] ^ 0x80)}) {
            Bytes bent = good;
            bent[at] = value;
            std::string error;
            eng::AudioClipPtr clip = eng::DecodeWav("bent", bent, error);
            // Either outcome is allowed, since a changed sample is still a valid sample. Only a
            // failure without a reason is an error.
            EXPECT_TRUE(clip || !error.empty()) << at;
            if (clip) {
                // Even 8-bit data gives just one sample per byte, so a clip with more samples than
                // the file has bytes would have come from believing a damaged size field.
                EXPECT_LE(clip->data().size(), bent.size());
            }
        }
    }
}

// ---- OGG ----

TEST(AudioOgg, DamagedStreamsAreRefused) {
    Bytes header = {'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 30};
    Bytes wav = Wav{}.Build();
    // The first four letters of a stream are not enough: the array that begins with "OggS" has to
    // fail with the same message as no bytes at all, a WAV file and a block of equal bytes.
    for (const Bytes& bytes : {Bytes{}, header, wav, Bytes(4096, 0x5A)}) {
        std::string error;
        EXPECT_FALSE(eng::DecodeOgg("bad", bytes, error));
        EXPECT_THAT(error, HasSubstr("not an Ogg Vorbis stream"));
    }
}

// ---- clips ----

struct BadShape {
    const char* what;
    // Counts single values over all channels, so 3 values in two channels are one and a half
    // frames.
    std::size_t count;
    int channels;
    int frequency;
};

class AudioClipShape : public ::testing::TestWithParam<BadShape> {};

TEST_P(AudioClipShape, IsRefusedWithALoggedError) {
    const BadShape& c = GetParam();
    QuietLog log;
    EXPECT_FALSE(eng::AudioClip::Create("odd", std::vector<std::int16_t>(c.count), c.channels, c.frequency));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"odd\" refused"));
}

// One property is wrong per row. Six values in three channels, for example, are whole frames, so
// only the channel count can be the reason.
INSTANTIATE_TEST_SUITE_P(Audio, AudioClipShape,
                         ::testing::Values(BadShape{"no_samples", 0, 1, 22050}, BadShape{"no_channels", 4, 0, 22050},
                                           BadShape{"three_channels", 6, 3, 22050}, BadShape{"rate_zero", 4, 1, 0},
                                           BadShape{"rate_negative", 4, 1, -1}, BadShape{"half_a_frame", 3, 2, 22050}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(AudioClipCreate, FloatSamplesAreClippedToSixteenBits) {
    std::vector<float> wave = {0.f, 0.5f, -0.5f, 1.5f, -1.5f, 1.f};
    eng::AudioClipPtr clip = eng::AudioClip::Create("beep", wave, 2, 8000);
    ASSERT_TRUE(clip);
    // The range is symmetric: -1.5 is clipped to -32767, not -32768. The six values in two
    // channels make three frames, hence the length of 3 / 8000 s.
    EXPECT_THAT(Pcm(*clip), ElementsAreArray({0, 16383, -16383, 32767, -32767, 32767}));
    EXPECT_EQ(clip->samples(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 3.f / 8000.f);
}

// The stream is closed when the function returns, so the file is complete before a loader opens
// it.
void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The extension is recognised in capitals too, and the clip's name loses the directory and the
// extension but keeps its case.
TEST(AudioClipFile, LoadsAWavNamedAfterTheFile) {
    test::TempDir dir;
    WriteFile(dir.File("Ping.WAV"), Wav{}.Build());
    eng::AudioClipPtr clip = eng::LoadAudioClip(dir.File("Ping.WAV"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Ping");
    EXPECT_EQ(clip->samples(), 4);
}

TEST(AudioClipFile, UnreadableFilesAreALoggedErrorAndNoClip) {
    test::TempDir dir;
    WriteFile(dir.File("broken.wav"), Cut(Wav{}.Build(), 30));
    WriteFile(dir.File("noise.ogg"), Bytes(100, 7));
    // The same bytes as in noise.ogg, yet a different reason is expected: here the extension
    // decides before the contents matter.
    WriteFile(dir.File("song.mp3"), Bytes(100, 7));
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c : {Case{dir.File("missing.wav"), "cannot be opened"}, Case{dir.File("broken.wav"), "truncated"},
                          Case{dir.File("noise.ogg"), "not an Ogg Vorbis stream"},
                          Case{dir.File("song.mp3"), "not a .wav or .ogg file"}}) {
        QuietLog log;
        EXPECT_FALSE(eng::LoadAudioClip(c.path)) << c.path;
        // This has to be an ASSERT, because the lines after it read the first log entry, which
        // does not exist when nothing was logged.
        ASSERT_EQ(log.Count(eng::LogLevel::Error), 1) << c.path;
        EXPECT_THAT(log.lines()[0].text, HasSubstr(c.path));
        EXPECT_THAT(log.lines()[0].text, HasSubstr(c.reason));
    }
}

// The sounds the build generates, as the game asks for them.
struct Generated {
    const char* name;
    // Both bounds are in seconds and inclusive. They are wide because only a rough length is asked
    // of each sound.
    float minLength;
    float maxLength;
};

class AudioGeneratedClip : public ::testing::TestWithParam<Generated> {};

TEST_P(AudioGeneratedClip, LoadsAsAudibleMonoAt22050Hz) {
    const Generated& g = GetParam();
    QuietLog log;
    eng::AudioClipPtr clip = eng::Clips::Load(g.name);
    ASSERT_TRUE(clip) << g.name;
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
    EXPECT_EQ(clip->name(), g.name);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_GE(clip->length(), g.minLength);
    EXPECT_LE(clip->length(), g.maxLength);
    int peak = 0;
    // Widening to int before abs matters for -32768, whose absolute value does not fit in 16 bits.
    // It counts as 32768 and fails the clipping check below.
    for (std::int16_t v : clip->data()) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 16000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // Compares the pointers, so the second call must return the very same clip and not an equal
    // one decoded again.
    EXPECT_EQ(eng::Clips::Load(g.name), clip) << "loaded once";
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioGeneratedClip,
    ::testing::Values(Generated{"klik", 0.02f, 0.2f}, Generated{"naraz", 0.2f, 2.f}, Generated{"vybuch", 0.5f, 3.f},
                      Generated{"vystrel", 0.1f, 1.f}, Generated{"sebrani", 0.1f, 1.f}, Generated{"turbo", 0.3f, 2.f},
                      Generated{"zpomaleni", 0.3f, 2.f}, Generated{"past", 0.2f, 2.f}, Generated{"bonus", 0.2f, 2.f},
                      Generated{"motor", 0.5f, 2.f}, Generated{"hudba_menu", 8.f, 20.f}, Generated{"hudba_hra_1", 8.f, 20.f},
                      Generated{"hudba_hra_2", 8.f, 20.f}, Generated{"hudba_hra_3", 8.f, 20.f}),
    [](const auto& info) { return std::string(info.param.name); });

// The engine loop plays over and over: its end runs into its start without a click.
TEST(AudioGeneratedLoop, MotorJoinsSeamlessly) {
    eng::AudioClipPtr motor = eng::Clips::Load("motor");
    ASSERT_TRUE(motor);
    auto pcm = motor->data();
    int largestStep = 0;
    // The largest step between neighbouring samples is the yardstick for the seam: if the sound
    // never jumps by more than 900 inside, a jump of 1000 from the last sample to the first would
    // stand out as a click.
    for (std::size_t i = 1; i < pcm.size(); ++i) largestStep = std::max(largestStep, std::abs(pcm[i] - pcm[i - 1]));
    EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep);
}

// Points $LITATKO_SOUNDS at a directory while it lives.
class SoundsDir {
public:
    explicit SoundsDir(const std::string& path) {
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid once the variable is changed.
        if (const char* old = std::getenv("LITATKO_SOUNDS")) old_ = old;
        setenv("LITATKO_SOUNDS", path.c_str(), 1);
    }
    ~SoundsDir() {
        // An empty copy means that the variable was unset or empty before; in both cases it is
        // removed.
        if (old_.empty()) unsetenv("LITATKO_SOUNDS");
        else setenv("LITATKO_SOUNDS", old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(AudioClips, TheEnvironmentPointsAtAnotherDirectory) {
    test::TempDir dir;
    WriteFile(dir.File("ding.wav"), Wav{.data = Samples16({5, 6})}.Build());
    // Declared after the directory and so destroyed before it: the variable no longer points there
    // when `dir` goes away.
    SoundsDir sounds(dir.path().string());
    EXPECT_EQ(eng::Clips::directory(), dir.path().string());
    eng::AudioClipPtr clip = eng::Clips::Load("ding");
    ASSERT_TRUE(clip);
    EXPECT_THAT(Pcm(*clip), ElementsAreArray({5, 6}));
}

TEST(AudioClips, AMissingOrBrokenClipIsOneErrorAndNull) {
    test::TempDir dir;
    // Twenty bytes are the RIFF header and the head of the fmt chunk with nothing of its body.
    WriteFile(dir.File("cracked.wav"), Cut(Wav{}.Build(), 20));
    SoundsDir sounds(dir.path().string());
    for (const char* name : {"nothing_here", "cracked"}) {
        QuietLog log;
        EXPECT_FALSE(eng::Clips::Load(name));
        // The second call is the point of the test: it returns null again but must add no second
        // error, so a sound asked for every frame does not flood the log.
        EXPECT_FALSE(eng::Clips::Load(name));
        ASSERT_EQ(log.Count(eng::LogLevel::Error), 1) << name;
        EXPECT_THAT(log.lines()[0].text, HasSubstr(name));
    }
}

}  // namespace
