// Black-box runs of the game binary for its music, sound and graphics settings, read from the
// state dump's "music", "listenerVolume" and "quality".
#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs.h"
#include "tests/support/game_binary.h"

namespace {

// A returning player who set the music to half.
void PolovicniHudba(const test::TempDir& dir) {
    // The values have to be in the database before the game starts on this directory. The flag is
    // written with the volume to mark it as the player's own choice.
    auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
    store->SetInt("hudbaNastavena", 1);
    store->SetFloat("hudbaHlasitost", 0.5f);
}

TEST(RunnerHudbaKvalita, TheMenuAndARunPlayTheirMusicUnderTheStoredVolume) {
    // The stored 0.5 times the run's 0.8 gives 0.4. The third case goes back to the menu and
    // expects 0.5 again, so the reduction must not outlast the run.
    const struct {
        const char* co;
        std::string script;
        int frames;
        const char* kolekce;
        float hlasitost;
    } cases[] = {
        {"the menu", "", 150, "Menu", 0.5f},
        {"an Explorer run, at 0.8 of the stored volume", "1.5 click Arcade\n3.0 click Play\n", 450, "Explorer", 0.4f},
        {"the result's Menu", "1.5 click Arcade\n3.0 click Play\n4.5 key down Left\n7.0 key up Left\n9.0 click Menu\n",
         1000, "Menu", 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.co);
        test::TempDir dir;
        PolovicniHudba(dir);
        // A run must outlast its script: at 90 frames a second 450 frames are 5 s, past Play at
        // 3.0, and 1000 are about 11 s, past Menu at 9.0.
        nlohmann::json s = test::RunScript(dir, c.script, c.frames);
        const nlohmann::json& hudba = s["music"];
        EXPECT_EQ(hudba["collection"], c.kolekce) << s.dump();
        EXPECT_EQ(hudba["playing"], true) << hudba.dump();
        EXPECT_NEAR(hudba["volume"].get<float>(), c.hlasitost, 1e-4) << hudba.dump();
        EXPECT_EQ(hudba["pitch"], 1.0) << hudba.dump();
    }
}

// "Music" dragged to 0 stops the music; "Mute" silences the listener; six "Graphics Down"
// reach step 0 without fog; a click on "Resolution" sets its middle, -2, render scale 0.7.
TEST(RunnerHudbaKvalita, TheSettingsPanelStopsTheMusicMutesAndLowersTheGraphics) {
    test::TempDir dir;
    // The press at 2.55 carries no position, so it relies on the click before it having left the
    // pointer on the slider.
    std::string script = "1.5 click Settings\n2.0 click Audio\n2.5 click Music\n2.55 mouse down left\n"
                         "2.6 mouse move 0 0\n2.7 mouse up left\n3.0 click Mute\n3.15 click Display\n";
    // The clicks fall at 3.3, 3.5 and so on to 4.3, after Display has opened and before Resolution
    // at 5.0.
    for (int i = 0; i < 6; ++i) script += std::to_string(3.3 + 0.2 * i) + " click Graphics Down\n";
    script += "5.0 click Resolution\n";
    nlohmann::json s = test::RunScript(dir, script, 500);
    EXPECT_EQ(s["panel"], "Nastaveni");
    EXPECT_EQ(s["music"]["playing"], false) << s["music"].dump();
    // The dump holds the text "null" here, not a JSON null.
    EXPECT_EQ(s["music"]["collection"], "null") << s["music"].dump();
    EXPECT_EQ(s["listenerVolume"], 0.0);
    const nlohmann::json& q = s["quality"];
    EXPECT_EQ(q["step"], 0) << q.dump();
    EXPECT_EQ(q["level"], 0) << q.dump();
    EXPECT_EQ(q["fog"], false) << q.dump();
    EXPECT_NEAR(q["renderScale"].get<float>(), 0.7f, 1e-4) << q.dump();
    EXPECT_EQ(q["antiAliasing"], 0) << q.dump();
    auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
    // The default of -1 tells a missing entry from a stored step 0.
    EXPECT_EQ(store->GetInt("grafika", -1), 0) << "the step is kept for the next start";
}

TEST(RunnerHudbaKvalita, ASecondMuteRestoresTheEarlierVolume) {
    test::TempDir dir;
    {
        // The braces end the store's life before the game opens the same file.
        auto store = eng::OpenPrefsDatabase(dir.File("prefs.db"));
        store->SetInt("globalniZvukHlasitost_defaultniNastaven", 1);
        store->SetFloat("globalniZvukHlasitost", 0.7f);
    }
    nlohmann::json s = test::RunScript(dir, "1.5 click Settings\n2.0 click Audio\n2.5 click Mute\n3.0 click Mute\n", 300);
    // 0.7 is neither silence nor full volume, so the second click has to bring back the remembered
    // value.
    EXPECT_NEAR(s["listenerVolume"].get<float>(), 0.7f, 1e-4) << s.dump();
    EXPECT_EQ(s["music"]["playing"], true) << "the music has its own control";
}

}  // namespace
