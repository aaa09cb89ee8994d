// OpenAL Soft on its null driver: a real device and mixer that sends the sound nowhere.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "app/backends.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "tests/support/test_world.h"

namespace {

using eng::AudioSource;

// Each test opens its backend itself, after SetUp has named the null driver, so the choice is in
// place before the first device opens. The null driver's mixer runs on real time, so the tests
// sleep as well as step.
class AudioOpenAl : public ::testing::Test {
protected:
    // OpenAL reads its driver list once, at the first device it opens in the process.
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 1); }

    AudioSource* Speaker(const char* clip) {
        AudioSource* source = eng::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(eng::Clips::Load(clip));
        return source;
    }
    // Runs frames on the wall clock until `done` holds, for at most two seconds.
    bool StepUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The condition is tested before the deadline, so one that already holds returns true
        // without a frame. Each round sleeps 10 ms for the mixer and steps one frame of 0.01 s for
        // the engine, which keeps the two clocks roughly together.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            tw.Step(1, 0.01);
        }
        return true;
    }
    void ExpectNoAlError() {
        // alGetError hands back the stored error and clears it, so one call covers what went wrong
        // since the last one; the log shows what the engine itself reported.
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        EXPECT_FALSE(tw.log().Contains("OpenAL error"));
    }

    test::TestWorld tw;
};

TEST_F(AudioOpenAl, TheNullDeviceOpensAndPlays) {
    ASSERT_TRUE(eng::OpenAudioDevice());
    EXPECT_EQ(eng::AudioSystem::Get().recording(), nullptr);
    EXPECT_TRUE(tw.log().Contains("Audio: playing on"));

    AudioSource* music = Speaker("hudba_menu");
    music->SetLoop(true);
    music->SetVolume(0.5f);
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(StepUntil([&] { return music->time() > 0.05f; })) << "the mixer moves the offset on";
    EXPECT_TRUE(music->isPlaying());
    ExpectNoAlError();
}

TEST_F(AudioOpenAl, AShortClipEndsAndItsSourceIsReused) {
    ASSERT_TRUE(eng::OpenAudioDevice());
    AudioSource* button = Speaker("klik");
    button->Play();
    EXPECT_TRUE(button->isPlaying());
    EXPECT_TRUE(StepUntil([&] { return !button->isPlaying(); })) << "a 50 ms click ends";

    // Once a click has ended on the device, a listener pause and resume must not replay it.
    button->Play();
    // No frame runs during this second, so the engine gets no step in which to notice that the
    // click has ended on the device.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    eng::AudioListener::SetPause(true);
    eng::AudioListener::SetPause(false);
    EXPECT_FALSE(button->isPlaying());

    // Far more one-shots than sources: the pool hands out ended and cut voices again.
    AudioSource* guns = Speaker("vystrel");
    // Three plays for every voice, with no real wait between them: a step moves engine time by 1
    // ms but the loop never sleeps.
    for (int i = 0; i < 3 * eng::AudioBackend::kVoices; ++i) {
        guns->PlayOneShot(guns->clip(), 0.3f);
        tw.Step(1, 0.001);
    }
    ExpectNoAlError();
}

TEST_F(AudioOpenAl, PauseSeekVolumeAndPitchReachTheDevice) {
    ASSERT_TRUE(eng::OpenAudioDevice());
    AudioSource* music = Speaker("hudba_hra_1");
    music->Play();
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    music->SetTime(2.5f);
    EXPECT_NEAR(music->time(), 2.5f, 0.01f);
    music->SetPitch(0.5f);
    music->SetVolume(0.2f);
    eng::AudioListener::SetVolume(0.5f);
    // Starts at 0 so that 0.5 can only come from the listener gain OpenAL itself holds.
    ALfloat gain = 0;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_FLOAT_EQ(gain, 0.5f);

    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    // At half pitch the 0.02 s past the seek point takes about 40 ms of real time.
    EXPECT_TRUE(StepUntil([&] { return music->time() > 2.52f; }));
    eng::AudioListener::SetPause(true);
    eng::AudioListener::SetPause(false);
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    ExpectNoAlError();
}

TEST_F(AudioOpenAl, NoDeviceLeavesTheSilentBackendAndSaysSoOnce) {
    EXPECT_FALSE(eng::OpenAudioDevice("Litatko test: no such device"));
    // A non-null recording() means the silent backend is the one in place; ASSERT because the test
    // dereferences it below.
    ASSERT_NE(eng::AudioSystem::Get().recording(), nullptr);
    EXPECT_EQ(tw.log().Count("Audio: no sound device"), 1);
    EXPECT_EQ(tw.log().Count("sound is off"), 1);

    AudioSource* button = Speaker("klik");
    button->Play();
    tw.Step(10);
    EXPECT_EQ(eng::AudioSystem::Get().recording()->plays().size(), 1u);
    EXPECT_EQ(tw.log().Count("Audio:"), 1) << "playing says nothing more";
}

TEST_F(AudioOpenAl, TheRunnerChoosesTheBackendFromTheOptions) {
    app::Options headless;
    headless.headless = true;
    ASSERT_TRUE(app::InstallAudio(headless));
    EXPECT_NE(eng::AudioSystem::Get().recording(), nullptr);
    EXPECT_FALSE(tw.log().Contains("Audio:"));

    app::Options window;
    // The second install replaces the headless backend, so recording() turns null as it does with
    // a real device.
    ASSERT_TRUE(app::InstallAudio(window));
    EXPECT_EQ(eng::AudioSystem::Get().recording(), nullptr);
}

}  // namespace
