// The end of a run in the game's own scene: each mode's keeper compares the run's score with
// its mode's best, under its own key, and writes its label on the mode's result panel.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/text.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"
#include "tests/support/test_world.h"

namespace {

using hra::Engine;
using Mode = Engine::Mode;

class KonecBehu : public ::testing::Test {
protected:
    KonecBehu() {
        enginetest::VycistiStatiky();
        tw.Register("Menu", scenes::BuildMenu);
    }
    ~KonecBehu() override {
        eng::ShutdownInput();
        enginetest::VycistiStatiky();
    }

    // A fresh game scene whose run of the mode ends with the score.
    void Dohraj(Mode mode, int skore, float obtiznost = 1) {
        tw.Load("Menu");
        tw.Step();
        Engine::mode = mode;
        hra::EngineEvent::KOTHAktivni = mode == Mode::KOTH;
        hra::EngineEvent::MoSAktivni = mode == Mode::MOS;
        Engine* e = Engine::instance;
        e->obtiznost = obtiznost;
        e->skore = skore;
        e->KonecHryMetoda();
        tw.Step();
    }
    static std::string Best(Mode mode) {
        const char* panel = mode >= Mode::KOTH ? scenes::panel::kKonecHryEvent : scenes::panel::kKonecHry;
        eng::Transform* t = scenes::PanelChild(hra::PanelManager::instance, panel, "Best");
        return t ? t->GetComponent<eng::Text>()->text() : "(no label)";
    }
    static eng::Color BarvaStatistiky() { return Engine::instance->UI.textStatistika->color(); }

    test::TestWorld tw;
};

TEST_F(KonecBehu, EveryModeKeepsItsOwnBestAndMarksEachStoredOneForSending) {
    for (int m = 0; m < 9; ++m) {
        Mode mode = Mode(m);
        std::string klic = std::string("nejlepsiSkore_") + Engine::JmenoModu(mode);
        SCOPED_TRACE(klic);
        int prvni = 40 + m;
        Dohraj(mode, prvni);
        EXPECT_EQ(Best(mode), "NO BEST");
        EXPECT_EQ(eng::ProtectedPrefs::GetInt(klic), prvni);
        EXPECT_EQ(eng::Prefs::GetInt(klic + "_odesli"), 1);
        EXPECT_NE(BarvaStatistiky(), (eng::Color{1, 0, 0, 1})) << "a first score is no record";

        eng::Prefs::SetInt(klic + "_odesli", 0);
        Dohraj(mode, prvni + 30);
        EXPECT_EQ(Best(mode), "NEW BEST SCORE\n");
        EXPECT_EQ(BarvaStatistiky(), (eng::Color{1, 0, 0, 1}));
        EXPECT_EQ(eng::Prefs::GetInt(klic + "_odesli"), 1);

        eng::Prefs::SetInt(klic + "_odesli", 0);
        Dohraj(mode, prvni + 10);
        EXPECT_EQ(Best(mode), "BEST\n" + std::to_string(prvni + 30));
        EXPECT_EQ(eng::ProtectedPrefs::GetInt(klic), prvni + 30);
        EXPECT_EQ(eng::Prefs::GetInt(klic + "_odesli"), 0);
    }
}

// A run below full difficulty is not compared, so its mode's best stays as it was.
TEST_F(KonecBehu, RunAtLoweredDifficultyLeavesTheBestAlone) {
    eng::ProtectedPrefs::SetInt("nejlepsiSkore_Madness", 30);
    Dohraj(Mode::Madness, 90, 0.5f);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("nejlepsiSkore_Madness"), 30);
    EXPECT_EQ(Best(Mode::Madness), "");
    EXPECT_FALSE(eng::Prefs::HasKey("nejlepsiSkore_Madness_odesli"));
}

}  // namespace
