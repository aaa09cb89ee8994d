// The achievement keeper: unlock by name whatever the case, once per achievement, stored in the
// protected store, announced with a pop-up (not in a headset unless asked) and sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/world.h"
#include "engine/store/protected_prefs.h"
#include "engine/ui/text.h"
#include "tests/support/test_world.h"

namespace {

using hra::AchievementyManager_V2;

// Each test gets a keeper from Keeper(), unlocks by name through AchievementSplnen() and checks
// its return value, the achievement's state, the protected store, the log and the pop-ups on
// screen. Pop-ups are counted as children of rodic, which each Keeper() call replaces, so Popupu()
// and PrvniText() see just the latest keeper's parent. The headset state is static and outlives a
// test, hence the reset in the destructor.
class Achievementy : public ::testing::Test {
protected:
    ~Achievementy() override { hra::VR_System::_vr = hra::VR_System::VR::Vypnuto; }

    // A keeper of the names under a canvas-like parent, with a pop-up template of one text.
    AchievementyManager_V2& Keeper(const std::vector<std::string>& nazvy, bool vr = false) {
        rodic = &eng::GameObject::Create("Rodic")->transform();
        eng::GameObject* sablona = eng::GameObject::CreateAsset("Popup");
        eng::GameObject::Create("Nazev", &sablona->transform())->AddComponent<eng::Text>();
        eng::GameObject* go = eng::GameObject::Create("AchievementyManager_V2");
        // The component is added while its object is inactive, so names and pop-up settings are in
        // place when activation reads the store.
        go->SetActive(false);
        auto* am = go->AddComponent<AchievementyManager_V2>();
        for (const std::string& n : nazvy) am->achievement.emplace_back(n);
        // The 5 is the pop-up's time in seconds, which the first test outlasts by stepping 5.1.
        am->oznameni.panel = {5, vr, rodic, &sablona->transform()};
        go->SetActive(true);
        return *am;
    }
    int Popupu() const { return int(rodic->children().size()); }
    // Needs at least one pop-up, since front() on an empty list is undefined; check Popupu()
    // first.
    std::string PrvniText() const { return rodic->children().front()->GetComponentInChildren<eng::Text>()->text(); }

    test::TestWorld tw;
    eng::Transform* rodic = nullptr;
};

TEST_F(Achievementy, UnlocksByNameInAnyCaseOnceStoresItAndShowsItsPopUpForItsTime) {
    AchievementyManager_V2& am = Keeper({"No move", "100 points"});
    EXPECT_TRUE(am.AchievementSplnen("no move"));
    // The store key is the name in capitals, while the list, the pop-up and the log keep the
    // name's own spelling.
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("NO MOVE"), 1);
    EXPECT_TRUE(am.achievement[0].Stav());
    ASSERT_EQ(Popupu(), 1);
    EXPECT_EQ(PrvniText(), "No move");
    EXPECT_TRUE(tw.log().Contains("AM: Ukladam nove splneny achievment lokalne No move"));
    EXPECT_FALSE(am.AchievementSplnen("No move")) << "already unlocked";
    EXPECT_EQ(Popupu(), 1);
    tw.StepSeconds(5.1);
    EXPECT_EQ(Popupu(), 0) << "the pop-up goes after its time";
    EXPECT_FALSE(am.Splneno("100 points"));
}

TEST_F(Achievementy, TwoOfOneNameUnlockOneAfterTheOtherThenNone) {
    AchievementyManager_V2& am = Keeper({"Dvojce", "Dvojce"});
    EXPECT_TRUE(am.AchievementSplnen("Dvojce"));
    EXPECT_TRUE(am.achievement[0].Stav());
    EXPECT_FALSE(am.achievement[1].Stav());
    // The second call passes over index 0, already unlocked, and takes its twin at index 1; a
    // third finds none left.
    EXPECT_TRUE(am.AchievementSplnen("DVOJCE"));
    EXPECT_TRUE(am.achievement[1].Stav());
    EXPECT_FALSE(am.AchievementSplnen("dvojce"));
}

TEST_F(Achievementy, AnUnknownNameIsLoggedAndIgnored) {
    AchievementyManager_V2& am = Keeper({"No move"});
    EXPECT_FALSE(am.AchievementSplnen("Fly to the moon"));
    EXPECT_TRUE(tw.log().Contains("AchManager: Nebyl nalezen achievement: Fly to the moon"));
    EXPECT_EQ(Popupu(), 0);
    EXPECT_FALSE(am.achievement[0].Stav());
}

TEST_F(Achievementy, InAHeadsetThePopUpShowsOnlyWhenAskedFor) {
    hra::VR_System::_vr = hra::VR_System::VR::OculusQuest;
    for (bool vr : {false, true}) {
        // The name differs by round, "No move0" then "No move1". With one name, the flag stored in
        // the first round would make the second keeper start unlocked and announce nothing.
        AchievementyManager_V2& am = Keeper({"No move" + std::to_string(vr)}, vr);
        EXPECT_TRUE(am.AchievementSplnen("No move" + std::to_string(vr)));
        EXPECT_EQ(Popupu(), vr ? 1 : 0) << vr;
    }
}

TEST_F(Achievementy, OneUnlockedInAnEarlierRunIsUnlockedAtCreationAndNeverAnnouncedAgain) {
    // Must come before Keeper(), because stored flags are read when the keeper is activated.
    eng::ProtectedPrefs::SetInt("100 POINTS", 1);
    AchievementyManager_V2& am = Keeper({"No move", "100 points"});
    EXPECT_TRUE(am.achievement[1].Stav());
    EXPECT_FALSE(am.achievement[0].Stav());
    EXPECT_TRUE(tw.log().Contains("AM: Achievement 100 points splnen drive"));
    EXPECT_FALSE(am.AchievementSplnen("100 points"));
    EXPECT_EQ(Popupu(), 0);
}

}  // namespace
