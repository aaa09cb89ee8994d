// Synthesises the game's sound effects and music loops into 22050 Hz mono 16-bit WAV files.
// Run by the build: soundgen DIR NAME... writes DIR/NAME.wav for each name. The output is the
// same on every run: noise comes from our own generator, nothing depends on the clock.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

using Buffer = std::vector<float>;

// Rounds to the nearest sample, halves upward: 0.25 s is 5512.5 samples and gives 5513.
int Frames(double seconds) { return int(std::lround(seconds * kRate)); }

// xorshift32: the same noise on every machine.
class Noise {
public:
    // Zero is replaced because xorshift maps it to itself and would yield the same value for good.
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 spreads the 32-bit state over 0 to 2, and the subtraction centres it on
        // 0. States near the top round up as floats, so exactly 1.0 can come out.
        return float(state_) / 2147483648.0f - 1.0f;
    }
    // Gives 0 to n - 1 for a positive n. The remainder catches a Next of exactly 1.0, which would
    // otherwise return n itself.
    int Below(int n) { return int((Next() + 1.0f) * 0.5f * float(n)) % n; }

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// The phase is counted in whole turns, not radians, and only its fraction matters, so callers may
// let it grow. The triangle starts at its top: t = 0 gives 1, 0.25 gives 0 and 0.5 gives -1. The
// square stops at 0.7 while the others reach 1.
double Oscillate(Wave wave, double phase) {
    double t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTau * t);
        case Wave::Triangle: return 4 * std::abs(t - 0.5) - 1;
        case Wave::Square: return t < 0.5 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * t - 1;
    }
    return 0;
}

// The sounds below set these fields by name, and C++ wants such initialisers in declaration order,
// so moving a field breaks them.
struct Tone {
    double start = 0;
    double duration = 0.1;
    double from = 440;       // Hz at the start
    double to = 440;         // Hz at the end (a sweep when different)
    Wave wave = Wave::Sine;
    float gain = 0.5f;
    double attack = 0.005;   // seconds
    double decay = 0;        // exponential fade per second; 0 holds until the release
    double release = 0.02;   // seconds
    double vibrato = 0;      // Hz of a ±1.5 % pitch wobble
};

// Adds a tone; a loop wraps what runs past its end to the beginning, so it joins seamlessly.
void Add(Buffer& out, const Tone& tone, bool wrap = false) {
    int first = Frames(tone.start);
    int count = Frames(tone.duration);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        double f = tone.from + (tone.to - tone.from) * t / tone.duration;
        if (tone.vibrato > 0) f *= 1 + 0.015 * std::sin(kTau * tone.vibrato * t);
        // The phase is summed sample by sample because the pitch changes. Computing it as f * t
        // would make a sweep move twice as far as asked: from 100 to 200 Hz it would end sounding
        // like 300.
        phase += f / kRate;
        // Three factors multiplied: a linear rise, the exponential fade and a linear fall to the
        // end. Where attack and release overlap, the product stays below full gain.
        double env = std::min(1.0, t / tone.attack) * std::exp(-tone.decay * t) *
                     std::min(1.0, (tone.duration - t) / tone.release);
        int at = first + i;
        // Wrapping needs a buffer that is not empty, as this divides by its size. Without
        // wrapping, whatever runs past the end is dropped.
        if (wrap) at %= int(out.size());
        else if (at >= int(out.size())) break;
        // Added to what is there, so layers mix. The sum may pass 1 here; Normalize scales it
        // before it is written.
        out[at] += float(tone.gain * env * Oscillate(tone.wave, phase));
    }
}

// As with Tone, the order of the fields is fixed by the named initialisers that use them.
struct Burst {
    double start = 0;
    double duration = 0.1;
    float gain = 0.5f;
    double decay = 10;
    double smoothFrom = 0.5;  // one-pole low-pass factor: 1 is raw noise, near 0 a rumble
    double smoothTo = 0.5;
    double swell = 0;         // seconds the burst grows before it decays
    std::uint32_t seed = 1;
};

void Add(Buffer& out, const Burst& burst, bool wrap = false) {
    // Each burst has its own generator, so adding or removing another one does not change how it
    // sounds. Layers played together take different seeds, or they would be made from the same
    // noise.
    Noise noise(burst.seed);
    int first = Frames(burst.start);
    int count = Frames(burst.duration);
    double low = 0;
    for (int i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        double k = burst.smoothFrom + (burst.smoothTo - burst.smoothFrom) * t / burst.duration;
        // Moves `low` a fraction k of the way to the new noise value. At k = 1 it is the noise
        // itself; at 0.05 it follows so slowly that only the deep part is left. k slides over the
        // burst, so the tone can darken or brighten.
        low += k * (noise.Next() - low);
        double grow = burst.swell > 0 ? std::min(1.0, t / burst.swell) : 1.0;
        // The decay counts from the end of the swell: with swell 0.35 and decay 3, the level at
        // 0.85 s is e^-1.5, about 0.22. The last factor fades the final 10 ms to avoid a click.
        double env = grow * std::exp(-burst.decay * std::max(0.0, t - burst.swell)) * std::min(1.0,
                                                                                               (burst.duration - t) / 0.01);
        int at = first + i;
        if (wrap) at %= int(out.size());
        else if (at >= int(out.size())) break;
        out[at] += float(burst.gain * env * low);
    }
}

// Scales the loudest sample to `peak`, up or down: a top of 1.8 with peak 0.9 halves everything. A
// silent buffer is left as it is, which avoids dividing by zero.
void Normalize(Buffer& b, float peak) {
    float top = 0;
    for (float v : b) top = std::max(top, std::abs(v));
    if (top > 0)
        for (float& v : b) v *= peak / top;
}

// Note 69 is 440 Hz and 12 notes double the pitch, so 81 is 880 Hz and 72 about 523 Hz.
double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// ---- effects ----

Buffer Klik() {
    Buffer b(Frames(0.05));
    // A decay of 90 brings the tone down to e^-4.5, about 1 % of its level, by the end of the 0.05
    // s.
    Add(b, Tone{.duration = 0.05, .from = 1900, .to = 1500, .gain = 0.8f, .attack = 0.001, .decay = 90});
    Add(b, Burst{.duration = 0.015, .gain = 0.4f, .decay = 200, .smoothFrom = 0.9, .smoothTo = 0.9, .seed = 3});
    return b;
}

Buffer Naraz() {
    Buffer b(Frames(0.7));
    // The filter factor falls from 0.6 to 0.08, so the noise starts sharp and ends as a rumble
    // under the sinking tone.
    Add(b, Burst{.duration = 0.7, .gain = 1.0f, .decay = 7, .smoothFrom = 0.6, .smoothTo = 0.08, .seed = 11});
    Add(b, Tone{.duration = 0.4, .from = 90, .to = 35, .gain = 0.9f, .attack = 0.002, .decay = 9});
    return b;
}

Buffer Vybuch() {
    Buffer b(Frames(1.5));
    Add(b, Burst{.duration = 1.5, .gain = 1.0f, .decay = 3.2, .smoothFrom = 0.35, .smoothTo = 0.02, .swell = 0.03,
                 .seed = 21});
    // A brighter, shorter crack laid over the long rumble, with a seed of its own.
    Add(b, Burst{.duration = 0.3, .gain = 0.5f, .decay = 14, .smoothFrom = 0.9, .smoothTo = 0.5, .seed = 22});
    Add(b, Tone{.duration = 1.2, .from = 60, .to = 24, .gain = 0.8f, .attack = 0.01, .decay = 3});
    return b;
}

Buffer Vystrel() {
    Buffer b(Frames(0.25));
    Add(b, Tone{.duration = 0.25, .from = 1100, .to = 140, .wave = Wave::Square, .gain = 0.6f, .attack = 0.001,
                .decay = 14});
    Add(b, Burst{.duration = 0.06, .gain = 0.3f, .decay = 60, .smoothFrom = 0.8, .smoothTo = 0.4, .seed = 31});
    return b;
}

Buffer Sebrani() {
    Buffer b(Frames(0.4));
    Add(b, Tone{.duration = 0.14, .from = 880, .to = 880, .wave = Wave::Triangle, .gain = 0.6f, .decay = 6});
    // Starts 0.04 s before the first tone ends, and at 0.1 + 0.3 s reaches exactly the end of the
    // buffer. The quiet sine below doubles it an octave higher.
    Add(b, Tone{.start = 0.1, .duration = 0.3, .from = 1318.5, .to = 1318.5, .wave = Wave::Triangle, .gain = 0.6f,
                .decay = 8});
    Add(b, Tone{.start = 0.1, .duration = 0.3, .from = 2637, .to = 2637, .gain = 0.15f, .decay = 12});
    return b;
}

Buffer Turbo() {
    Buffer b(Frames(0.9));
    Add(b, Tone{.duration = 0.9, .from = 110, .to = 620, .wave = Wave::Saw, .gain = 0.45f, .attack = 0.05,
                .decay = 2.5, .release = 0.15});
    // The noise swells for 0.35 s while its filter opens from 0.05 to 0.6, so it brightens as the
    // saw tone climbs.
    Add(b, Burst{.duration = 0.9, .gain = 0.7f, .decay = 3, .smoothFrom = 0.05, .smoothTo = 0.6, .swell = 0.35, .seed = 41});
    return b;
}

Buffer Zpomaleni() {
    Buffer b(Frames(1.1));
    Add(b, Tone{.duration = 1.1, .from = 820, .to = 140, .wave = Wave::Triangle, .gain = 0.6f, .attack = 0.02,
                .decay = 1.5, .release = 0.2, .vibrato = 6});
    // Exactly half the pitch of the tone above at both ends, with the same vibrato, so the two
    // stay an octave apart all the way down.
    Add(b, Tone{.duration = 1.1, .from = 410, .to = 70, .gain = 0.4f, .attack = 0.02, .decay = 1.5, .release = 0.2,
                .vibrato = 6});
    return b;
}

Buffer Past() {
    Buffer b(Frames(0.6));
    // Two pitches this close beat against each other, at first 6.5 times a second, the difference
    // between 110 and 116.5 Hz. Both fall by a tenth, so the beating slows with them.
    for (double f : {110.0, 116.5})
        Add(b, Tone{.duration = 0.6, .from = f, .to = f * 0.9, .wave = Wave::Square, .gain = 0.4f, .attack = 0.003,
                    .decay = 3, .release = 0.05, .vibrato = 12});
    return b;
}

Buffer Bonus() {
    Buffer b(Frames(0.8));
    std::array<int, 4> notes = {72, 76, 79, 84};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        double start = 0.08 * double(i);
        // Each note lasts until the buffer ends, so the notes pile up into a chord: the last
        // starts at 0.24 s and sounds for 0.56 s. The octave above it is quieter and fades sooner.
        Add(b, Tone{.start = start, .duration = 0.8 - start, .from = MidiHz(notes[i]), .to = MidiHz(notes[i]),
                    .gain = 0.45f, .decay = 5});
        Add(b, Tone{.start = start, .duration = 0.8 - start, .from = 2 * MidiHz(notes[i]),
                    .to = 2 * MidiHz(notes[i]), .gain = 0.12f, .decay = 9});
    }
    return b;
}

// A falling three-note phrase under a thud: the run is over.
Buffer KonecHry() {
    Buffer b(Frames(1.4));
    // Only the last note is long, wavers and sags by 3 %. It starts at 0.5 s and its 0.9 s end
    // with the 1.4 s buffer, so a change to either length must keep them in step.
    std::array<int, 3> notes = {67, 63, 58};
    for (std::size_t i = 0; i < notes.size(); ++i)
        Add(b, Tone{.start = 0.25 * double(i), .duration = i + 1 < notes.size() ? 0.3 : 0.9,
                    .from = MidiHz(notes[i]), .to = MidiHz(notes[i]) * (i + 1 < notes.size() ? 1 : 0.97),
                    .wave = Wave::Triangle, .gain = 0.5f, .decay = 3, .release = 0.08, .vibrato = i == 2 ? 5.0 : 0.0});
    Add(b, Tone{.duration = 0.3, .from = 80, .to = 40, .gain = 0.6f, .attack = 0.002, .decay = 12});
    return b;
}

// A rising major arpeggio that holds its last chord.
Buffer MiseSplnena() {
    Buffer b(Frames(1.3));
    std::array<int, 5> notes = {60, 64, 67, 72, 76};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // A later note is shorter by its delay, so all five end together at 1.3 s.
        double start = 0.1 * double(i);
        Add(b, Tone{.start = start, .duration = 1.3 - start, .from = MidiHz(notes[i]), .to = MidiHz(notes[i]),
                    .wave = Wave::Square, .gain = 0.22f, .decay = 2.2, .release = 0.1});
    }
    return b;
}

// Two bright notes a fifth apart: a ladder rung reached.
Buffer Meta() {
    Buffer b(Frames(0.5));
    Add(b, Tone{.duration = 0.2, .from = MidiHz(79), .to = MidiHz(79), .gain = 0.5f, .decay = 8});
    Add(b, Tone{.start = 0.12, .duration = 0.38, .from = MidiHz(86), .to = MidiHz(86), .gain = 0.5f, .decay = 6});
    return b;
}

// A short low buzz: the ability is still recharging.
Buffer TurboNejde() {
    Buffer b(Frames(0.3));
    Add(b, Tone{.duration = 0.3, .from = 140, .to = 120, .wave = Wave::Square, .gain = 0.5f, .decay = 6,
                .release = 0.04});
    return b;
}

// Hissing steam over a falling whistle: the gun overheated.
Buffer Prehrati() {
    Buffer b(Frames(0.9));
    Add(b, Burst{.duration = 0.9, .gain = 0.6f, .decay = 3, .smoothFrom = 0.95, .smoothTo = 0.7, .swell = 0.05,
                 .seed = 51});
    Add(b, Tone{.duration = 0.6, .from = 2400, .to = 900, .gain = 0.25f, .decay = 4});
    return b;
}

// One second of a machine's engine: every partial and the throb fit it a whole number of
// times, so it loops. `hum` is the base pitch, `throb` the beat, `hiss` how much air noise.
struct Motor {
    // Keep `hum` and `throb` whole numbers: 55 makes 55 full turns in the second, while 55.5 would
    // end half a turn off.
    double hum;
    double throb;
    int partials;
    double hiss;
    std::uint32_t seed;
};

Buffer Engine(const Motor& m) {
    Buffer b(Frames(1.0));
    Noise noise(m.seed);
    double low = 0;
    for (int i = 0; i < int(b.size()); ++i) {
        double t = double(i) / kRate;
        // Swings the level between 0.5 and 1, so the engine throbs but does not fall silent.
        double beat = 0.75 + 0.25 * std::sin(kTau * m.throb * t);
        double v = 0;
        // Partial k is k times the base pitch at 1/k of its strength. The added k, in radians,
        // shifts each partial by a different angle so that they do not all cross zero together.
        for (int k = 1; k <= m.partials; ++k) v += std::sin(kTau * m.hum * k * t + k) / k;
        low += 0.15 * (noise.Next() - low);
        b[i] = float(beat * v + m.hiss * low);
    }
    // Without noise the buffer already meets its own start after one second and keeps its full
    // length.
    if (m.hiss == 0) return b;
    // The noise does not loop by itself: its ends are faded into each other.
    int fade = Frames(0.05);
    // At i = 0 the weight is 0, so the first sample becomes the one that used to follow the new
    // last sample, and the loop runs on across the join. The head's own sound then takes over
    // during the 0.05 s.
    for (int i = 0; i < fade; ++i) {
        float w = float(i) / float(fade);
        b[i] = b[i] * w + b[b.size() - fade + i] * (1 - w);
    }
    // Cut only after the fade, which reads this tail. What remains is about 0.95 s.
    b.resize(b.size() - fade);
    return b;
}

// ---- music ----

struct Song {
    double bpm;
    int key;                     // MIDI note of the tonic
    bool minor;
    std::array<int, 4> chords;   // scale degrees of the chord roots, one a bar, repeated
    Wave lead;
    bool drums;
    std::uint32_t seed;
};

// The melody repeats bars by a distance of four and the four chords go round twice, so another bar
// count needs Melody looked at too.
constexpr int kBars = 8;
constexpr int kEighthsPerBar = 8;

// Semitones above the tonic of a scale degree (7 is the tonic an octave up).
int Scale(bool minor, int degree) {
    static constexpr std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> natural = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down for negative degrees as well, which plain division would not. Degree -1 gives
    // octave -1 and index 6, in major 11 - 12 = -1 semitone; degree 9 gives octave 1 and index 2,
    // in major 4 + 12 = 16.
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return (minor ? natural : major)[degree - octave * 7] + 12 * octave;
}

// Scale degrees an eighth each, -1 a rest: chord tones on the beats, steps between them.
// Bars 5 and 6 repeat bars 1 and 2, so the loop sounds like one phrase answered by another.
std::vector<int> Melody(const Song& song) {
    Noise noise(song.seed);
    std::vector<int> notes(kBars * kEighthsPerBar);
    int previous = 4;
    for (int i = 0; i < int(notes.size()); ++i) {
        int bar = i / kEighthsPerBar;
        if (bar == 4 || bar == 5) {
            // Copies the note 32 eighths back and draws no noise, so bar 7 goes on from where the
            // generator stood after bar 4.
            notes[i] = notes[i - 4 * kEighthsPerBar];
            continue;
        }
        if (i % 2 == 0) {
            // Picks the root, third or fifth of the bar's chord, as 0, 2 or 4 degrees above the
            // root.
            int tone = song.chords[bar % 4] + 2 * noise.Below(3);
            // Degrees 0 and 1 move up an octave, since the step after them may go one down and -1
            // would read as a rest. A tone of 0 becomes 7, and the lowest passing note is then 1.
            previous = tone < 2 ? tone + 7 : tone;
            notes[i] = previous;
        } else {
            // One in four of these is a rest on average; the others lie at most one degree from
            // the beat note. `previous` is left alone, so it holds the last chord tone.
            notes[i] = noise.Below(4) == 0 ? -1 : previous + noise.Below(3) - 1;
        }
    }
    return notes;
}

void AddDrums(Buffer& b, double beat) {
    for (int i = 0; i < kBars * 4; ++i) {
        double at = i * beat;
        Add(b, Tone{.start = at, .duration = 0.18, .from = 130, .to = 45, .gain = 0.7f, .attack = 0.001, .decay = 18}, true);
        // Counted from zero, the odd beats are the second and fourth of each bar. The seed changes
        // with the beat, so no two of these hits use the same one.
        if (i % 2) Add(b, Burst{.start = at, .duration = 0.15, .gain = 0.35f, .decay = 25, .smoothFrom = 0.7,
                                .smoothTo = 0.5, .seed = std::uint32_t(100 + i)}, true);
        // Two short ticks half a beat apart. A filter factor of 1 leaves the noise raw and bright.
        for (int h = 0; h < 2; ++h)
            Add(b, Burst{.start = at + h * beat / 2, .duration = 0.04, .gain = 0.12f, .decay = 90, .smoothFrom = 1,
                         .smoothTo = 1, .seed = std::uint32_t(200 + i)}, true);
    }
}

void AddChords(Buffer& b, const Song& song, double beat) {
    for (int bar = 0; bar < kBars; ++bar) {
        int root = song.chords[bar % 4];
        double start = bar * 4 * beat;
        for (int third = 0; third < 3; ++third) {
            // Stacks every second scale degree into a triad. In key 57 minor a root of 5 gives
            // degrees 5, 7 and 9, which are 8, 12 and 15 semitones up: notes 65, 69 and 72.
            double hz = MidiHz(song.key + Scale(song.minor, root + 2 * third));
            Add(b, Tone{.start = start, .duration = 4 * beat, .from = hz, .to = hz, .gain = 0.08f, .attack = 0.2,
                        .release = 0.3}, true);
        }
        // Two octaves below the chord's root, struck on each beat and held for nine tenths of it,
        // so the strokes stay apart.
        double bass = MidiHz(song.key - 24 + Scale(song.minor, root));
        for (int q = 0; q < 4; ++q)
            Add(b, Tone{.start = start + q * beat, .duration = beat * 0.9, .from = bass, .to = bass,
                        .wave = Wave::Triangle, .gain = 0.35f, .decay = 2}, true);
    }
}

Buffer Music(const Song& song) {
    double beat = 60.0 / song.bpm;
    // Exactly eight bars, so that the loop keeps the beat: at 128 bpm a beat is 0.46875 s and the
    // buffer 15 s. The parts below all wrap into it.
    Buffer b(Frames(kBars * 4 * beat));
    AddChords(b, song, beat);
    std::vector<int> melody = Melody(song);
    for (std::size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] < 0) continue;
        double hz = MidiHz(song.key + 12 + Scale(song.minor, melody[i]));
        // Lasts 0.55 of a beat while notes come every half beat, so neighbours overlap slightly.
        // At 128 bpm a note on the last eighth runs about 0.023 s past the end, and that piece is
        // mixed into the start.
        Add(b, Tone{.start = double(i) * beat / 2, .duration = beat * 0.55, .from = hz, .to = hz, .wave = song.lead,
                    .gain = 0.22f, .decay = 3, .vibrato = 5}, true);
    }
    if (song.drums) AddDrums(b, beat);
    return b;
}

// Maps each file name to its maker. The table is built once, on first use, but a sound is computed
// only when its maker is called. The "hudba" prefix also matters: main sets the level by it.
const std::map<std::string, std::function<Buffer()>>& Sounds() {
    static const std::map<std::string, std::function<Buffer()>> sounds = {
        {"klik", Klik},
        {"naraz", Naraz},
        {"vybuch", Vybuch},
        {"vystrel", Vystrel},
        {"sebrani", Sebrani},
        {"turbo", Turbo},
        {"zpomaleni", Zpomaleni},
        {"past", Past},
        {"bonus", Bonus},
        {"motor", [] { return Engine({55, 8, 6, 0, 1}); }},
        {"motor_tryska", [] { return Engine({110, 3, 3, 2.5, 61}); }},
        {"motor_tezky", [] { return Engine({40, 5, 8, 0.6, 62}); }},
        {"motor_rotor", [] { return Engine({90, 24, 4, 0.8, 63}); }},
        {"motor_vitr", [] { return Engine({30, 1, 1, 3.0, 64}); }},
        {"motor_ufo", [] { return Engine({220, 6, 2, 0.2, 65}); }},
        {"konec_hry", KonecHry},
        {"mise_splnena", MiseSplnena},
        {"meta", Meta},
        {"turbo_nejde", TurboNejde},
        {"prehrati", Prehrati},
        {"hudba_menu", [] { return Music({100, 60, false, {0, 5, 3, 4}, Wave::Triangle, false, 7}); }},
        {"hudba_hra_1", [] { return Music({128, 57, true, {0, 5, 2, 6}, Wave::Square, true, 13}); }},
        {"hudba_hra_2", [] { return Music({140, 62, false, {0, 3, 4, 3}, Wave::Saw, true, 29}); }},
        {"hudba_hra_3", [] { return Music({150, 55, true, {0, 6, 5, 4}, Wave::Square, true, 43}); }},
        {"hudba_hra_4", [] { return Music({165, 59, true, {0, 3, 5, 4}, Wave::Saw, true, 71}); }},
        {"hudba_hra_5", [] { return Music({118, 64, false, {0, 4, 5, 3}, Wave::Triangle, true, 97}); }},
    };
    return sounds;
}

void PutU32(std::string& out, std::uint32_t v) {
    // Writes the lowest byte first, as WAV requires: 22050 is 0x5622 and comes out as 22 56 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(char(v >> (8 * i) & 0xFF));
}
void PutU16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

bool WriteWav(const std::string& path, const Buffer& samples) {
    // Two bytes a sample, so the 15 s loop at 128 bpm takes 661500 bytes of data.
    std::uint32_t bytes = std::uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    PutU32(out, 36 + bytes);
    out += "WAVEfmt ";
    // The format chunk's 16 bytes: PCM, one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample. The rate, its double, the 2 and the 16 must change
    // together.
    PutU32(out, 16);
    PutU16(out, 1);
    PutU16(out, 1);
    PutU32(out, kRate);
    PutU32(out, kRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    out += "data";
    PutU32(out, bytes);
    // Clamped first, because a value beyond 1 would wrap to the opposite sign as a 16-bit number.
    // With 32767 as the scale, 1 and -1 map to 32767 and -32767.
    for (float v : samples) PutU16(out, std::uint16_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << out;
    // Flushing before the test brings out errors such as a full disk, which may not show while the
    // data is still buffered.
    return bool(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    // Needs the directory and at least one name. Wrong usage exits with 2, a failed sound with 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen DIR NAME...\n");
        return 2;
    }
    std::string dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        auto it = Sounds().find(argv[i]);
        // An unknown name stops the run with an error; files already written for earlier names
        // stay.
        if (it == Sounds().end()) {
            std::fprintf(stderr, "soundgen: no sound is called \"%s\"\n", argv[i]);
            return 1;
        }
        Buffer samples = it->second();
        // Music sits under the effects.
        Normalize(samples, it->first.starts_with("hudba") ? 0.7f : 0.9f);
        // The directory must already exist, since opening a file for writing does not create it.
        std::string path = dir + "/" + it->first + ".wav";
        if (!WriteWav(path, samples)) {
            std::fprintf(stderr, "soundgen: %s cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
