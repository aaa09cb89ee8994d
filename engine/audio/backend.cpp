/*
 * Keeps a fixed table of voices and reports changes to the derived backend through its virtual
 * hooks. Start fills a slot and returns an id; later calls turn that id back into a slot, or find
 * nothing once the slot is freed or reused. Voices can also be addressed together by owner. An
 * ended voice is freed by Update, by a query through Active, or by a Start that needs its slot.
 */
#include "engine/audio/backend.h"

#include <algorithm>

#include "engine/util/log.h"

namespace eng {
namespace {

constexpr int kSlotBits = 6;
static_assert(AudioBackend::kVoices == 1 << kSlotBits);

// Shared by every backend, so ids handed out before a backend change stay unknown after it.
std::uint64_t nextSerial = 1;

// Where the last frame starts: the furthest a start or a seek can go.
double LastFrame(const AudioClip& clip) { return double(clip.samples() - 1) / clip.frequency(); }

}  // namespace

VoiceId AudioBackend::Start(const VoiceStart& start) {
    if (!start.clip) return 0;
    int slot = FreeSlot();
    if (slot < 0) {
        LogWarningf("Audio: all {} voices loop; \"{}\" is not played", kVoices, start.clip->name());
        return 0;
    }
    Voice& v = voices_[slot];
    // The slot sits in the low 6 bits under a growing serial: serial 5 in slot 3 gives 5 * 64 + 3
    // = 323, and 323 & 63 is 3 again. Serials begin at 1, so slot 0 also yields a nonzero id.
    v.id = nextSerial++ << kSlotBits | VoiceId(slot);
    inUse_ |= std::uint64_t(1) << slot;
    v.clip = start.clip;
    v.owner = start.owner;
    v.volume = start.volume;
    v.scale = start.scale;
    v.pitch = start.pitch;
    v.loop = start.loop;
    v.oneShot = start.oneShot;
    v.paused = false;
    // Called once the voice is filled in, since the hook can read it. A clip of 44100 frames at
    // 44100 Hz allows offsets up to 44099 / 44100 s.
    OnStart(slot, std::clamp(start.offset, 0.0, LastFrame(*v.clip)));
    return v.id;
}

// Takes the first slot that is empty or whose non-looping voice has ended. Failing that, it cuts
// the non-looping voice with the smallest id, which is the oldest because the serial fills the
// high bits; a source's own clip can be chosen too. Returns -1 when all voices loop.
int AudioBackend::FreeSlot() {
    int oldest = -1;
    for (int i = 0; i < kVoices; ++i) {
        if (voices_[i].id == 0) return i;
        if (voices_[i].loop) continue;
        if (Ended(i)) {
            Release(i);
            return i;
        }
        if (oldest < 0 || voices_[i].id < voices_[oldest].id) oldest = i;
    }
    if (oldest >= 0) Release(oldest);
    return oldest;
}

void AudioBackend::Release(int slot) {
    // Runs before the reset, while the hook can still read the voice.
    OnStop(slot);
    voices_[slot] = Voice{};
    inUse_ &= ~(std::uint64_t(1) << slot);
}

int AudioBackend::SlotOf(VoiceId id) const {
    if (id == 0) return -1;
    int slot = int(id & (kVoices - 1));
    return voices_[slot].id == id ? slot : -1;
}

void AudioBackend::Stop(VoiceId id) {
    if (int slot = SlotOf(id); slot >= 0) Release(slot);
}

void AudioBackend::StopOwner(std::uint32_t owner) {
    ForEachVoice([&](int i) {
        if (voices_[i].owner == owner) Release(i);
    });
}

void AudioBackend::StopAll() {
    ForEachVoice([&](int i) { Release(i); });
}

void AudioBackend::SetOwnerPaused(std::uint32_t owner, bool paused) {
    ForEachVoice([&](int i) {
        Voice& v = voices_[i];
        if (v.owner != owner || v.paused == paused) return;
        v.paused = paused;
        OnPause(i);
    });
}

void AudioBackend::SetOwnerMix(std::uint32_t owner, float volume, float pitch) {
    ForEachVoice([&](int i) {
        Voice& v = voices_[i];
        if (v.owner != owner) return;
        v.volume = volume;
        v.pitch = pitch;
        OnMix(i);
    });
}

void AudioBackend::SetLoop(VoiceId id, bool loop) {
    int slot = SlotOf(id);
    if (slot < 0 || voices_[slot].loop == loop) return;
    voices_[slot].loop = loop;
    OnMix(slot);
}

// Asking can change state: an ended voice is released here and its id is unknown afterwards.
bool AudioBackend::Active(VoiceId id) {
    int slot = SlotOf(id);
    if (slot < 0) return false;
    if (!Ended(slot)) return true;
    Release(slot);
    return false;
}

double AudioBackend::Position(VoiceId id) { return Active(id) ? OnPosition(SlotOf(id)) : 0.0; }

void AudioBackend::Seek(VoiceId id, double seconds) {
    if (!Active(id)) return;
    int slot = SlotOf(id);
    OnSeek(slot, std::clamp(seconds, 0.0, LastFrame(*voices_[slot].clip)));
}

void AudioBackend::SetListener(float volume, bool paused) {
    if (volume != listenerVolume_) {
        listenerVolume_ = volume;
        OnListenerVolume();
    }
    if (paused == listenerPaused_) return;
    listenerPaused_ = paused;
    ForEachVoice([&](int i) {
        // A voice with its own pause is unheard either way, so the listener's pause changes
        // nothing for it.
        if (!voices_[i].paused) OnPause(i);
    });
}

void AudioBackend::Update(double realSeconds) {
    clock_ += realSeconds;
    // Comes first so that a voice ending within this step is freed in the same frame.
    Advance(realSeconds);
    ForEachVoice([&](int i) {
        if (Ended(i)) Release(i);
    });
}

}  // namespace eng
