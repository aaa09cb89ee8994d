// The game's own canvases in the headset mode, through the menu and into a run: the reticle's
// casts, which use what was kept of each canvas's walk, hit what casts after fresh walks hit,
// and each frame's layout pass leaves nothing that a full pass would still change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "scenes/menu/panels.h"
#include "scenes/register.h"
#include "tests/_Skripty/System/startup_fixture.h"
#include "tests/engine/ui/kept_walk.h"

namespace {

using ::testing::IsEmpty;

class UiKeptWalkInGame : public ::testing::Test {
protected:
    UiKeptWalkInGame() {
        test::ResetStartupStatics();
        hra::VR_System::naklonVertikalniOffset = 0;
        hra::Engine::playAgainArcade = false;
        scenes::RegisterGameScenes(tw.world().scenes());
        tw.Load("Init");
        for (int i = 0; i < 20 && eng::SceneManager::GetActiveScene().name != "Menu"; ++i) tw.Step();
        tw.Step(5);
    }
    ~UiKeptWalkInGame() override {
        test::ResetStartupStatics();
        hra::VR_System::naklonVertikalniOffset = 0;
    }

    static void Press(const std::string& path) {
        eng::Button* b = scenes::MenuButton(path);
        ASSERT_NE(b, nullptr) << path;
        b->Press();
    }
    // Casts over the whole screen, 40 pixels apart, as kept and after fresh walks.
    static void ExpectCastsAsFresh() {
        eng::EventSystem* events = eng::EventSystem::current();
        ASSERT_NE(events, nullptr);
        std::vector<std::vector<uitest::CastHit>> kept, fresh;
        auto probe = [&](std::vector<std::vector<uitest::CastHit>>& out) {
            for (int y = 0; y < eng::Screen::height(); y += 40)
                for (int x = 0; x < eng::Screen::width(); x += 40) out.push_back(uitest::CastAt(*events, eng::Vector2(x, y)));
        };
        probe(kept);
        uitest::FreshCastAt(*events, eng::Vector2(0));
        probe(fresh);
        EXPECT_EQ(kept, fresh);
        bool any = false;
        for (const auto& hits : kept) any = any || !hits.empty();
        EXPECT_TRUE(any) << "the probe meets the interface somewhere";
    }
    // A frame can show a panel after its layout pass; the pass run again at the frame's end
    // must leave nothing stale.
    void StepAndCheck(int frames) {
        for (int i = 0; i < frames; ++i) {
            tw.Step();
            eng::UiSystem::Get().LayOut();
            EXPECT_THAT(uitest::LeftStale(), IsEmpty());
        }
        ExpectCastsAsFresh();
    }

    test::TestWorld tw;
};

TEST_F(UiKeptWalkInGame, TheMenuAndARunAreCastAndLaidOutAsFreshWalksWould) {
    ASSERT_EQ(eng::SceneManager::GetActiveScene().name, "Menu");
    StepAndCheck(3);
    Press(std::string(scenes::panel::kMenu) + "/Arcade");
    StepAndCheck(3);
    Press(std::string(scenes::panel::kGaraz) + "/Play");
    for (int i = 0; i < 4 && !hra::Engine::instance->startHry; ++i) StepAndCheck(30);
    ASSERT_TRUE(hra::Engine::instance->startHry);
    for (int i = 0; i < 6 && !hra::Engine::instance->konecHry; ++i) StepAndCheck(45);
}

}  // namespace
