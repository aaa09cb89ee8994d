/*
 * Drives an AudioSource against the recording backend and checks what the backend was asked to
 * play. The fixture's world supplies the backend and a clock the tests step by hand, so a position
 * or an end can be worked out instead of awaited. Two views are compared: plays() is the history
 * of what was started, live() what sounds at this moment, and instanceId() ties an entry in either
 * to its source. Parameterised fixtures run one body over tables of volumes, endings and playback
 * rates.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

using eng::AudioClipPtr;
using eng::AudioSource;
using eng::RecordingBackend;

// Makes a clip of constant level whose length follows from its sample count: 0.2 s gives 4410
// samples on one channel at 22050 Hz.
AudioClipPtr Tone(float seconds) {
    return eng::AudioClip::Create("tone", std::vector<std::int16_t>(std::size_t(seconds * 22050), 1000), 1, 22050);
}

AudioClipPtr Generated(const char* name) {
    AudioClipPtr clip = eng::Clips::Load(name);
    EXPECT_TRUE(clip) << name;
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource* Speaker(AudioClipPtr clip, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Speaker", parent);
        AudioSource* source = go->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    // Needs the recording backend in place, since recording() is null while an OpenAL device is
    // open.
    RecordingBackend& recording() { return *eng::AudioSystem::Get().recording(); }
    // Returns copies, so a result is a snapshot: later steps or setters do not show in it, and a
    // test must ask again.
    std::vector<RecordingBackend::Live> LiveOf(std::uint32_t owner) {
        std::vector<RecordingBackend::Live> out;
        for (auto& v : recording().live())
            if (v.owner == owner) out.push_back(v);
        return out;
    }
    // The source's own clip among what sounds now.
    RecordingBackend::Live MainOf(const AudioSource& source) {
        // One-shots share the owner id with the clip, so the flag is what tells them apart. If no
        // clip sounds, the test is marked failed and a default entry goes back, so the caller's
        // own checks may fail too.
        for (auto& v : LiveOf(source.instanceId()))
            if (!v.oneShot) return v;
        ADD_FAILURE() << "the clip does not play";
        return {};
    }

    test::TestWorld tw;
};

TEST_F(AudioSourceTest, PlayRecordsTheClipWithItsVolumePitchAndLoop) {
    AudioClipPtr motor = Generated("motor");
    AudioSource* source = Speaker(motor);
    source->SetVolume(0.6f);
    source->SetPitch(1.5f);
    source->SetLoop(true);
    tw.Step(3);
    source->Play();

    auto plays = recording().plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, motor);
    EXPECT_EQ(plays[0].owner, source->instanceId());
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(plays[0].effectiveVolume, 0.6f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_DOUBLE_EQ(plays[0].startTime, tw.world().time().unscaledTime);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsMixOverTheClipWithoutInterruptingIt) {
    AudioClipPtr motor = Generated("motor");
    AudioClipPtr crash = Generated("naraz");
    AudioClipPtr shot = Generated("vystrel");
    AudioSource* source = Speaker(motor);
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    // Nine frames are the 0.1 s expected of the position below, which puts a frame at 1/90 s.
    tw.Step(9);
    source->PlayOneShot(crash, 0.5f);
    source->PlayOneShot(shot);

    auto plays = recording().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[1].clip, crash);
    EXPECT_TRUE(plays[1].oneShot);
    // The recorded volume already holds the source's: 0.8 times the scale 0.5 is 0.4, while the
    // second shot has no scale given and stays at 0.8.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_EQ(plays[2].clip, shot);
    EXPECT_TRUE(plays[2].oneShot);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    EXPECT_EQ(LiveOf(source->instanceId()).size(), 3u);
    EXPECT_NEAR(MainOf(*source).position, 0.1, 1e-6) << "the clip went on from where it was";

    tw.StepSeconds(crash->length() + 0.1);
    EXPECT_EQ(LiveOf(source->instanceId()).size(), 1u) << "both one-shots ended";
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsAloneDoNotCountAsPlaying) {
    AudioSource* source = Speaker(nullptr);
    source->PlayOneShot(Generated("klik"));
    source->PlayOneShot(Generated("klik"));
    EXPECT_EQ(LiveOf(source->instanceId()).size(), 2u);
    EXPECT_FALSE(source->isPlaying());
}

// One row of the volume table. The clip should be heard at the listener volume, held to 0..1,
// times the source volume, and the one-shot at that times its scale; mute makes both 0. In
// with_scale that is 0.5 * 0.8 = 0.4 and 0.4 * 0.5 = 0.2.
struct Mix {
    // Becomes the end of the test's name, where gtest takes only letters, digits and underscores
    // and no two rows may match.
    const char* what;
    float listener;
    float volume;
    float scale;
    bool mute;
    float clipHeard;
    float oneShotHeard;
};

class AudioListenerVolume : public AudioSourceTest, public ::testing::WithParamInterface<Mix> {};

TEST_P(AudioListenerVolume, MultipliesWhatEverySourcePlays) {
    const Mix& m = GetParam();
    eng::AudioListener::SetVolume(m.listener);
    AudioSource* source = Speaker(Generated("bonus"));
    source->SetVolume(m.volume);
    source->SetMute(m.mute);
    source->Play();
    source->PlayOneShot(Generated("klik"), m.scale);
    auto plays = recording().plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].effectiveVolume, m.clipHeard) << "the clip";
    EXPECT_FLOAT_EQ(plays[1].effectiveVolume, m.oneShotHeard) << "the one-shot";
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioListenerVolume,
                         ::testing::Values(Mix{"full", 1, 1, 1, false, 1, 1},
                                           Mix{"half_listener", 0.5f, 0.8f, 1, false, 0.4f, 0.4f},
                                           Mix{"with_scale", 0.5f, 0.8f, 0.5f, false, 0.4f, 0.2f},
                                           Mix{"silent_listener", 0, 1, 1, false, 0, 0},
                                           Mix{"listener_clamped_high", 2, 0.5f, 1, false, 0.5f, 0.5f},
                                           Mix{"listener_clamped_low", -1, 1, 1, false, 0, 0},
                                           Mix{"muted", 1, 1, 1, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AudioSourceTest, ChangesReachWhatIsAlreadyPlaying) {
    AudioSource* source = Speaker(Generated("hudba_menu"));
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Generated("vybuch"), 0.5f);
    // Reads the live entries anew at each call. The matcher ignores order, so the checks do not
    // depend on which voice comes first.
    auto heard = [&] {
        std::vector<float> out;
        for (auto& v : LiveOf(source->instanceId())) out.push_back(v.effectiveVolume);
        return out;
    };
    using ::testing::UnorderedElementsAre;
    using ::testing::FloatEq;

    source->SetVolume(0.4f);
    // The one-shot keeps its own scale of 0.5 under the new source volume: 0.4 * 0.5 = 0.2. The
    // listener's 0.5 then halves both.
    EXPECT_THAT(heard(), UnorderedElementsAre(FloatEq(0.4f), FloatEq(0.2f)));
    eng::AudioListener::SetVolume(0.5f);
    EXPECT_THAT(heard(), UnorderedElementsAre(FloatEq(0.2f), FloatEq(0.1f)));
    source->SetMute(true);
    EXPECT_THAT(heard(), UnorderedElementsAre(FloatEq(0), FloatEq(0)));
    EXPECT_TRUE(source->isPlaying()) << "muted, not stopped";
    source->SetMute(false);
    EXPECT_THAT(heard(), UnorderedElementsAre(FloatEq(0.2f), FloatEq(0.1f)));

    // Slow motion bends the music and what plays over it.
    source->SetPitch(0.5f);
    for (auto& v : LiveOf(source->instanceId())) EXPECT_FLOAT_EQ(v.pitch, 0.5f);
    double before = MainOf(*source).position;
    tw.StepSeconds(0.2);
    EXPECT_NEAR(MainOf(*source).position - before, 0.1, 0.01);

    source->SetLoop(false);
    EXPECT_FALSE(MainOf(*source).loop);
}

TEST_F(AudioSourceTest, VolumeAndPitchStayInTheirRanges) {
    AudioSource* source = Speaker(nullptr);
    // One asked value goes to both setters, since their ranges differ: volume is held to 0..1 and
    // pitch to 0.1..3. Asking for 5 gives 1 and 3, asking for 0 gives 0 and 0.1.
    struct Case {
        float asked;
        float volume;
        float pitch;
    };
    for (const Case& c : {Case{-1, 0, 0.1f}, Case{0, 0, 0.1f}, Case{0.5f, 0.5f, 0.5f}, Case{1.2f, 1, 1.2f}, Case{5, 1, 3}}) {
        source->SetVolume(c.asked);
        source->SetPitch(c.asked);
        EXPECT_FLOAT_EQ(source->volume(), c.volume) << c.asked;
        EXPECT_FLOAT_EQ(source->pitch(), c.pitch) << c.asked;
    }
}

// One way to silence a source, and whether the source object is still there a frame later.
struct Ending {
    const char* what;
    std::function<void(AudioSource&)> act;
    bool sourceSurvives;
};

class AudioSourceEnding : public AudioSourceTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(AudioSourceEnding, StopsTheClipAndItsOneShots) {
    eng::GameObject* parent = eng::GameObject::Create("Machine");
    AudioSource* source = Speaker(Generated("motor"), &parent->transform());
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(Generated("vybuch"));
    // Taken before the act, because in the two destroying cases the source must not be touched
    // after the frame; the id and the Ref outlive it.
    std::uint32_t owner = source->instanceId();
    eng::Ref<AudioSource> ref(source);
    ASSERT_EQ(LiveOf(owner).size(), 2u);

    GetParam().act(*source);
    // Destroy takes effect at the end of a frame, so one frame has to run before the Ref can read
    // null.
    tw.Step();
    EXPECT_TRUE(LiveOf(owner).empty());
    EXPECT_EQ(bool(ref), GetParam().sourceSurvives);
    if (ref) {
        EXPECT_FALSE(ref->isPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, AudioSourceEnding,
    ::testing::Values(Ending{"stopped", [](AudioSource& s) { s.Stop(); }, true},
                      Ending{"disabled", [](AudioSource& s) { s.SetEnabled(false); }, true},
                      Ending{"object_deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }, true},
                      Ending{"parent_deactivated",
                             [](AudioSource& s) { s.transform().parent()->gameObject().SetActive(false); }, true},
                      Ending{"object_destroyed", [](AudioSource& s) { eng::Destroy(&s.gameObject()); }, false},
                      Ending{"component_destroyed", [](AudioSource& s) { eng::Destroy(&s); }, false}),
    [](const auto& info) { return std::string(info.param.what); });

// One run of the 0.2 s clip, which lasts 0.2 / pitch seconds: 0.1 s at pitch 2 and 0.4 s at pitch
// 0.5. The rows without a loop look a little before and a little after those ends.
struct Playback {
    const char* what;
    float pitch;
    bool loop;
    double seconds;
    bool playing;
};

class AudioSourceRun : public AudioSourceTest, public ::testing::WithParamInterface<Playback> {};

// A 0.2 s clip: it ends after its length at the pitch's rate, unless it loops.
TEST_P(AudioSourceRun, EndsAtTheClipsLengthUnlessItLoops) {
    const Playback& r = GetParam();
    AudioSource* source = Speaker(Tone(0.2f));
    source->SetPitch(r.pitch);
    source->SetLoop(r.loop);
    source->Play();
    tw.StepSeconds(r.seconds);
    EXPECT_EQ(source->isPlaying(), r.playing);
    EXPECT_EQ(LiveOf(source->instanceId()).size(), r.playing ? 1u : 0u);
    // Holds for the looping rows too because the position wraps: 1.3 s at half pitch is 0.65 s of
    // clip, three rounds and 0.05 s.
    EXPECT_GE(source->time(), 0.f);
    EXPECT_LT(source->time(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioSourceRun,
                         ::testing::Values(Playback{"before_the_end", 1, false, 0.1, true},
                                           Playback{"after_the_end", 1, false, 0.25, false},
                                           Playback{"fast_before", 2, false, 0.08, true},
                                           Playback{"fast_after", 2, false, 0.12, false},
                                           Playback{"slow_before", 0.5f, false, 0.35, true},
                                           Playback{"slow_after", 0.5f, false, 0.45, false},
                                           Playback{"looping", 1, true, 0.5, true},
                                           Playback{"looping_slow", 0.5f, true, 1.3, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(AudioSourceTest, SoundGoesOnAtTimeScaleZeroAndHoldsWhileTheListenerPauses) {
    AudioSource* source = Speaker(Generated("hudba_hra_1"));
    source->Play();
    // With the time scale at 0 scaled time stands still, so the position can reach 0.5 only by
    // following unscaled time.
    eng::Time::SetTimeScale(0);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);

    eng::AudioListener::SetPause(true);
    EXPECT_TRUE(eng::AudioListener::pause());
    AudioSource* later = Speaker(Generated("bonus"));
    // Asked for during the pause: 0.1 s is well within the 0.5 s stepped next, yet the only
    // recorded play stays the first source's. The delay runs once the pause is lifted.
    later->PlayDelayed(0.1f);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    // A paused voice stays in the live list with an effective volume of 0, which is why MainOf
    // still finds it.
    EXPECT_FLOAT_EQ(MainOf(*source).effectiveVolume, 0);
    EXPECT_EQ(recording().plays().size(), 1u) << "a delay waits out the pause";

    eng::AudioListener::SetPause(false);
    tw.StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    EXPECT_FLOAT_EQ(MainOf(*source).effectiveVolume, 1);
    EXPECT_EQ(recording().plays().size(), 2u);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* source = Speaker(Generated("hudba_menu"));
    source->Play();
    source->PlayOneShot(Generated("vybuch"));
    tw.StepSeconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    tw.StepSeconds(0.5);
    EXPECT_NEAR(source->time(), 0.3, 1e-3);
    for (auto& v : LiveOf(source->instanceId())) EXPECT_FLOAT_EQ(v.effectiveVolume, 0) << "one-shots pause too";

    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    tw.StepSeconds(0.2);
    // 0.3 s before the pause and 0.2 s after it; the paused half second does not count.
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    EXPECT_EQ(recording().plays().size(), 2u) << "nothing started again";
}

TEST_F(AudioSourceTest, TimeSeeksAndSetsWhereTheNextPlayStarts) {
    AudioClipPtr clip = Tone(1);
    AudioSource* source = Speaker(clip);
    // With nothing playing, the time set is kept as the starting offset of the next Play.
    source->SetTime(0.3f);
    EXPECT_FLOAT_EQ(source->time(), 0.3f);
    source->Play();
    EXPECT_NEAR(MainOf(*source).position, 0.3, 1e-6);
    tw.StepSeconds(0.1);
    EXPECT_NEAR(source->time(), 0.4, 1e-3);

    source->SetTime(0.1f);
    EXPECT_NEAR(source->time(), 0.1, 1e-6);
    source->SetTime(5);
    EXPECT_LT(source->time(), clip->length()) << "a seek past the end stays inside the clip";

    source->Stop();
    EXPECT_FLOAT_EQ(source->time(), 0);
    source->Play();
    EXPECT_NEAR(MainOf(*source).position, 0, 1e-9) << "the next play starts at the beginning";
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndAnotherClipStopsIt) {
    AudioSource* source = Speaker(Generated("hudba_hra_2"));
    source->Play();
    tw.StepSeconds(0.5);
    source->Play();
    EXPECT_EQ(LiveOf(source->instanceId()).size(), 1u);
    EXPECT_NEAR(source->time(), 0, 1e-9);
    EXPECT_EQ(recording().plays().size(), 2u);

    source->SetClip(Generated("hudba_hra_3"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(LiveOf(source->instanceId()).empty());
}

TEST_F(AudioSourceTest, PlayDelayedWaitsRealSeconds) {
    AudioSource* source = Speaker(Generated("turbo"));
    eng::Time::SetTimeScale(0);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->isPlaying()) << "waiting counts as playing";
    tw.StepSeconds(0.4);
    EXPECT_TRUE(recording().plays().empty());
    tw.StepSeconds(0.2);
    auto plays = recording().plays();
    ASSERT_EQ(plays.size(), 1u);
    // The start can only fall on a frame, so it may miss 0.5 s by about one; the tolerance is one
    // and a half.
    EXPECT_NEAR(plays[0].startTime, 0.5, 1.5 * test::kFrame);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ADelayedPlayIsCancelledByStopPlayOrDisable) {
    // Matched by index with expectedPlays. Play is the odd one: it starts the clip at once and
    // drops the waiting start, so one play is recorded, not two.
    std::vector<std::function<void(AudioSource&)>> cancels = {
        [](AudioSource& s) { s.Stop(); },
        [](AudioSource& s) { s.SetEnabled(false); },
        [](AudioSource& s) { s.Play(); },
    };
    std::vector<std::size_t> expectedPlays = {0, 0, 1};
    for (std::size_t i = 0; i < cancels.size(); ++i) {
        // The history runs on across rounds, so it is emptied for each count to stand alone.
        recording().ClearPlays();
        AudioSource* source = Speaker(Generated("past"));
        source->PlayDelayed(0.3f);
        tw.Step();
        cancels[i](*source);
        tw.StepSeconds(0.6);
        EXPECT_EQ(recording().plays().size(), expectedPlays[i]) << i;
        eng::DestroyImmediate(&source->gameObject());
    }
}

TEST_F(AudioSourceTest, ADelayedPlayOfADestroyedSourceIsDropped) {
    AudioSource* source = Speaker(Generated("past"));
    source->PlayDelayed(0.2f);
    eng::DestroyImmediate(source);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(recording().plays().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceIsEnabled) {
    AudioClipPtr motor = Generated("motor");
    eng::GameObject* asset = eng::GameObject::CreateAsset("Engine sound");
    // Nothing sets play-on-awake here, so the plays below show that it is on by default.
    AudioSource* original = asset->AddComponent<AudioSource>();
    original->SetClip(motor);
    original->SetVolume(0.7f);

    AudioSource* copy = eng::Instantiate(*original);
    EXPECT_TRUE(copy->isPlaying());
    EXPECT_FLOAT_EQ(copy->volume(), 0.7f);
    copy->SetEnabled(false);
    copy->SetEnabled(true);
    EXPECT_EQ(recording().plays().size(), 2u);
    EXPECT_FALSE(original->isPlaying()) << "a template never plays";

    // Cloned from a source that is playing: the copy's live entry stays its own, under its own id,
    // and the clone starts a fresh one.
    AudioSource* again = eng::Instantiate(*copy);
    EXPECT_NE(again->instanceId(), copy->instanceId());
    EXPECT_EQ(LiveOf(again->instanceId()).size(), 1u) << "the clone plays its own clip";
    EXPECT_EQ(LiveOf(copy->instanceId()).size(), 1u);

    original->SetPlayOnAwake(false);
    AudioSource* quiet = eng::Instantiate(*original);
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, ASceneBuiltWithASoundPlaysItWhenLoaded) {
    // The builder adds the source before it has a clip or a loop flag, yet both show in the play:
    // the source awakes once the builder is done.
    tw.Register("Hangar", [] {
        AudioSource* music = eng::GameObject::Create("Music")->AddComponent<AudioSource>();
        music->SetClip(eng::Clips::Load("hudba_menu"));
        music->SetLoop(true);
    });
    tw.Load("Hangar");
    auto plays = recording().plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip->name(), "hudba_menu");
    EXPECT_TRUE(plays[0].loop);
}

TEST_F(AudioSourceTest, RefusalsAreLoggedAndPlayNothing) {
    AudioSource* source = Speaker(Generated("klik"));
    // Otherwise enabling the source further down would start its clip and the empty history at the
    // end would fail.
    source->SetPlayOnAwake(false);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(Generated("klik"));
    EXPECT_EQ(tw.log().Count("is disabled"), 2);

    source->SetEnabled(true);
    source->PlayOneShot(nullptr);
    EXPECT_EQ(tw.log().Count("was given no clip"), 1);
    Speaker(nullptr)->Play();
    EXPECT_TRUE(recording().plays().empty());
}

TEST_F(AudioSourceTest, AFullPoolCutsTheOldestOneShotNeverALoop) {
    AudioSource* music = Speaker(Generated("hudba_hra_1"));
    music->SetLoop(true);
    music->Play();
    AudioSource* guns = Speaker(nullptr);
    AudioClipPtr blast = Generated("vybuch");
    // Of the 64 voices one holds the music, so 63 one-shots sound at the end and the rest were
    // cut. The history keeps cut plays too: 1 + 100 = 101.
    for (int i = 0; i < 100; ++i) guns->PlayOneShot(blast);
    EXPECT_EQ(recording().live().size(), std::size_t(eng::AudioBackend::kVoices));
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(recording().plays().size(), 101u);

    std::vector<AudioSource*> loops;
    // With the music this asks for 65 loops on 64 voices. The first 63 push out the remaining
    // one-shots, and the last finds only loops, so it is refused and logged once.
    for (int i = 0; i < eng::AudioBackend::kVoices; ++i) {
        loops.push_back(Speaker(Generated("motor")));
        loops.back()->SetLoop(true);
        loops.back()->Play();
    }
    EXPECT_TRUE(LiveOf(guns->instanceId()).empty());
    EXPECT_EQ(tw.log().Count("all 64 voices loop"), 1);
    EXPECT_FALSE(loops.back()->isPlaying());
}

}  // namespace
