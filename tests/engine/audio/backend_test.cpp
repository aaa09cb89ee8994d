// The backend's voice bookkeeping: every change reaches exactly the voices it names, also
// after voices ended in between and their slots were taken again.
#include "engine/audio/recording_backend.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

eng::AudioClipPtr Tone(float seconds) {
    return eng::AudioClip::Create("tone", std::vector<std::int16_t>(std::size_t(seconds * 22050), 1000), 1, 22050);
}

struct Heard {
    int voices = 0;
    float pitch = 0, volume = 0;
    double position = 0;
};

std::map<std::uint32_t, Heard> ByOwner(const eng::RecordingBackend& b) {
    std::map<std::uint32_t, Heard> out;
    for (const auto& v : b.live()) {
        Heard& h = out[v.owner];
        ++h.voices;
        h.pitch = v.pitch;
        h.volume = v.effectiveVolume;
        h.position = v.position;
    }
    return out;
}

TEST(AudioBackendVoices, ChangesReachTheNamedOwnersVoicesAcrossReusedSlots) {
    eng::RecordingBackend b;
    eng::AudioClipPtr longTone = Tone(5), shortTone = Tone(0.05f);
    std::vector<eng::VoiceId> first;
    for (std::uint32_t owner : {1u, 2u, 3u, 1u, 2u, 3u}) first.push_back(b.Start({longTone, owner}));
    b.Start({shortTone, 4});
    b.Stop(first[0]);
    b.Stop(first[4]);
    b.Update(0.1);  // the short one ends and its slot is freed
    EXPECT_FALSE(b.Active(first[0]));
    // These take the freed slots, below voices still playing.
    b.Start({longTone, 2});
    b.Start({longTone, 5});
    b.Start({longTone, 5});

    b.SetOwnerMix(2, 0.5f, 2.f);
    b.SetOwnerPaused(3, true);
    b.Update(0.25);
    b.StopOwner(1);

    auto heard = ByOwner(b);
    EXPECT_EQ(heard.count(1), 0u);
    EXPECT_EQ(heard.count(4), 0u) << "an ended voice is released";
    ASSERT_EQ(heard[2].voices, 2);
    EXPECT_FLOAT_EQ(heard[2].pitch, 2.f);
    EXPECT_FLOAT_EQ(heard[2].volume, 0.5f);
    ASSERT_EQ(heard[3].voices, 2);
    EXPECT_FLOAT_EQ(heard[3].volume, 0.f) << "paused";
    EXPECT_NEAR(heard[3].position, 0.1, 1e-9) << "a paused voice holds its place";
    ASSERT_EQ(heard[5].voices, 2);
    EXPECT_FLOAT_EQ(heard[5].pitch, 1.f);
    EXPECT_NEAR(heard[5].position, 0.25, 1e-9);

    b.StopAll();
    EXPECT_TRUE(b.live().empty());
    EXPECT_NE(b.Start({longTone, 6}), 0u) << "every slot is free again";
}

}  // namespace
