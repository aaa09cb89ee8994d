// The real game's start-up and menu scenes: the music of the menu and of a run, the sound table
// of a run, and the menu's graphics steps.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "_Skripty/Kvalita/KvalitaManager.h"
#include "_Skripty/Kvalita/KvalitaObjekt.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "engine/audio/audio_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/store/prefs.h"
#include "engine/ui/slider.h"
#include "scenes/menu/panels.h"
#include "scenes/register.h"
#include "tests/_Skripty/Kvalita/kvalita_fixture.h"
#include "tests/_Skripty/System/startup_fixture.h"

namespace {

using hra::HudbaManager;

// Brings the game from its first scene to the menu before each test. Static game state outlives a
// test, so it is reset both before the scenes load and after the test.
class HraScena : public ::testing::Test {
protected:
    HraScena() {
        test::ResetStartupStatics();
        hra::HudbaSpoustec::predchoziHlasitostOverride = -1;
        hra::Engine::playAgainArcade = false;
        hra::EngineArkady::menu = false;
        scenes::RegisterGameScenes(tw.world().scenes());
        tw.Load("Init");
        // The wait is bounded, so a start that never reaches the menu makes a test fail instead of
        // hanging.
        for (int i = 0; i < 20 && eng::SceneManager::GetActiveScene().name != "Menu"; ++i) tw.Step();
        tw.Step(5);
    }
    // This body runs before the members are destroyed, so the world still exists while the statics
    // and render quality are reset.
    ~HraScena() override {
        test::ResetStartupStatics();
        test::ResetRenderQuality();
        hra::HudbaSpoustec::predchoziHlasitostOverride = -1;
    }
    // Needs the recording audio backend to be in use, as the pointer is followed without a check.
    static eng::RecordingBackend& Rec() { return *eng::AudioSystem::Get().recording(); }
    // Searches the plays recorded since the last ClearPlays, passing over entries without a clip.
    static bool Zaznel(const std::string& klip) {
        for (const auto& p : Rec().plays())
            if (p.clip && p.clip->name() == klip) return true;
        return false;
    }
    static eng::AudioSource& Hudba() { return *HudbaManager::instance->audioSource; }
    // Goes through the garage panel as a player would, then steps until the run starts. It returns
    // after 600 steps even if the run has not begun, so the caller must check startHry itself.
    void Hraj() {
        hra::PanelManager::instance->ZobrazPanel(scenes::panel::kGaraz);
        tw.Step(2);
        scenes::PanelButton(hra::PanelManager::instance, scenes::panel::kGaraz, "Play")->Press();
        for (int i = 0; i < 600 && !hra::Engine::instance->startHry; ++i) tw.Step();
    }

    // Constructed before the fixture's constructor body, which already registers scenes with it.
    test::TestWorld tw;
};

TEST_F(HraScena, MenuAndRunPlayTheirMusicUnderTheStoredVolume) {
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name, "Menu");
    ASSERT_TRUE(HudbaManager::instance);
    EXPECT_EQ(HudbaManager::instance->PosledniKolekce(), "Menu");
    EXPECT_EQ(Hudba().clip()->name(), "hudba_menu");
    EXPECT_TRUE(Hudba().loop());
    EXPECT_FLOAT_EQ(Hudba().volume(), 1);

    eng::Prefs::SetFloat("hudbaHlasitost", 0.5f);
    Hraj();
    ASSERT_TRUE(hra::Engine::instance->startHry);
    EXPECT_EQ(HudbaManager::instance->PosledniKolekce(), "Explorer");
    // The run multiplies the stored volume by 0.8, so 0.5 gives 0.4; the menu plays it unscaled,
    // hence 0.5 at the end of the test.
    EXPECT_FLOAT_EQ(Hudba().volume(), 0.4f) << "0.8 of the stored volume";
    EXPECT_FALSE(Hudba().loop()) << "three tracks follow each other";

    // Empties the record first, so that the sound looked for below can only come from the end of
    // this run.
    Rec().ClearPlays();
    hra::Engine::instance->KonecHryNasilne();
    tw.Step(3);
    EXPECT_TRUE(Zaznel("konec_hry")) << "the run's sound table";
    scenes::PanelButton(hra::PanelManager::instance, scenes::panel::kKonecHry, "Menu")->Press();
    for (int i = 0; i < 400 && HudbaManager::instance->PosledniKolekce() != "Menu"; ++i) tw.Step();
    EXPECT_EQ(HudbaManager::instance->PosledniKolekce(), "Menu");
    EXPECT_FLOAT_EQ(Hudba().volume(), 0.5f) << "the menu's own factor";
    EXPECT_EQ(Hudba().clip()->name(), "hudba_menu");
}

TEST_F(HraScena, MenuStepsChangeFogProfileAndDecoration) {
    hra::KvalitaManager* manager = eng::FindObjectOfType<hra::KvalitaManager>();
    ASSERT_TRUE(manager);
    // The manager holds six entries, for steps 0 to 5, while PocetStupnuGrafiky answers 5, the
    // number of the highest step.
    ASSERT_EQ(manager->stupne.size(), 6u);
    ASSERT_EQ(hra::KvalitaSystem::instance->PocetStupnuGrafiky(), 5);
    auto objekty = eng::FindObjectsOfType<hra::KvalitaObjekt_V2>();
    ASSERT_FALSE(objekty.empty()) << "the machines' flames";
    // Goes up to the top and back down, so that switching things off again is covered too. At step
    // 1 fog and flames are on, while the speed particles wait for step 2 and the post-processing
    // volume for step 5.
    for (int stupen : {0, 5, 0, 1}) {
        SCOPED_TRACE(stupen);
        manager->NastavGrafiku(stupen);
        // Applied by hand, as no step of the world runs between setting the quality and checking
        // it.
        for (hra::KvalitaObjekt_V2* o : objekty) o->Proved();
        EXPECT_EQ(eng::RenderSettings::fog(), stupen != 0);
        EXPECT_EQ(eng::QualitySettings::GetQualityLevel(), stupen);
        auto* volume = eng::Camera::main()->GetComponent<eng::PostProcessVolume>();
        ASSERT_TRUE(volume);
        EXPECT_EQ(volume->enabled(), stupen == 5);
        for (hra::KvalitaObjekt_V2* o : objekty) EXPECT_EQ(o->komponenty.normalni->activeSelf(), stupen >= 1);
        EXPECT_EQ(hra::Engine::instance->komponenty.partiklyRychlost->enabled(), stupen >= 2);
    }
}

TEST_F(HraScena, SettingsPanelDrivesMusicSoundAndGraphics) {
    using scenes::panel::kNastaveni;
    hra::PanelManager* pm = hra::PanelManager::instance;
    eng::GameObject* panel = pm->NajdiPanelPodleJmena(kNastaveni);
    pm->ZobrazSubPanel(panel, "Audio");
    tw.Step(2);
    // Gives null for a missing child, so the loop below can name the slider that is absent. The
    // text lookup after it has no such check and needs both the child and its Text.
    auto slider = [&](const char* jmeno) {
        eng::Transform* t = scenes::PanelChild(pm, kNastaveni, jmeno);
        return t ? t->GetComponent<eng::Slider>() : nullptr;
    };
    auto text = [&](const char* jmeno) { return scenes::PanelChild(pm, kNastaveni, jmeno)->GetComponent<eng::Text>()->text(); };
    for (const char* jmeno : {"Music", "Sound", "Graphics", "Resolution", "Anti-aliasing"}) ASSERT_TRUE(slider(jmeno)) << jmeno;
    EXPECT_EQ(text("Music Value"), "100%");

    // Zero stops the music altogether, and the last collection then reads as the word "null", not
    // as an empty name.
    slider("Music")->SetValue(0);
    EXPECT_FALSE(Hudba().isPlaying());
    EXPECT_EQ(HudbaManager::instance->PosledniKolekce(), "null");
    slider("Music")->SetValue(0.5f);
    EXPECT_TRUE(Hudba().isPlaying()) << "raising it starts the menu's music";
    EXPECT_EQ(HudbaManager::instance->PosledniKolekce(), "Menu");

    slider("Sound")->SetValue(0.7f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.7f);
    eng::Button* mute = scenes::PanelButton(pm, kNastaveni, "Mute");
    // The first press silences the listener and the second brings back the 0.7 set by the slider,
    // not full volume.
    mute->Press();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0);
    mute->Press();
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 0.7f);

    pm->ZobrazSubPanel(panel, "Display");
    tw.Step();
    EXPECT_EQ(text("Graphics Value"), std::to_string(hra::KvalitaSystem::instance->StupenGrafiky()));
    eng::Button* dolu = scenes::PanelButton(pm, kNastaveni, "Graphics Down");
    // Six presses reach the bottom from any of the steps 0 to 5, and the extra ones must stay at
    // 0.
    for (int i = 0; i < 6; ++i) dolu->Press();
    EXPECT_EQ(hra::KvalitaSystem::instance->StupenGrafiky(), 0);
    EXPECT_FALSE(eng::RenderSettings::fog());
    EXPECT_EQ(text("Graphics Value"), "0");
    EXPECT_FALSE(scenes::PanelChild(pm, kNastaveni, "Pozadi")->gameObject().activeSelf()) << "the scene shows";
    scenes::PanelButton(pm, kNastaveni, "Graphics Up")->Press();
    EXPECT_TRUE(eng::RenderSettings::fog());

    slider("Resolution")->SetValue(-2);
    EXPECT_FLOAT_EQ(eng::QualitySettings::renderScale(), 0.7f);
    // The slider holds a position, not a sample count: position 2 stands for 4x.
    slider("Anti-aliasing")->SetValue(2);
    EXPECT_EQ(text("Anti-aliasing Value"), "4x");
    EXPECT_EQ(eng::QualitySettings::antiAliasing(), 4);
    // The backdrop hidden by the graphics change comes back by itself after a while, so time has
    // to pass before the last check.
    tw.StepSeconds(3.2);
    EXPECT_TRUE(scenes::PanelChild(pm, kNastaveni, "Pozadi")->gameObject().activeSelf());
    // Sets the stored manual anti-aliasing back to 0, so the choice made here is not what the next
    // reader of this key finds.
    eng::Prefs::SetInt("grafika_manualniAA", 0);
}

}  // namespace
