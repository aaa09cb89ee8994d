// The advert networks' adapters: the reports they take and the VR network's advert scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Skripty/Externi/Reklama/ReklamniAdaptery.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "engine/core/scene.h"
#include "engine/store/protected_prefs.h"
#include "scenes/vr_ads.h"
#include "tests/support/test_world.h"

namespace {

using hra::VirtualSky_moje;

// Starts in a scene "Hra" that holds the VR network's adapter and the reward manager. Both
// callbacks write into poradi, so a test can check which of them ran and in what order.
class VRReklama : public ::testing::Test {
protected:
    VRReklama() {
        eng::ProtectedPrefs::UseProcessKey();
        tw.Register("Hra", [] {
            auto* o = eng::GameObject::Create("VirtualSky");
            o->AddComponent<VirtualSky_moje>()->cachujPriStartu = false;
            auto* r = eng::GameObject::Create("ReklamaRewardManager")->AddComponent<hra::ReklamaRewardManager>();
            // An empty callback stands in while the scene is built; the constructor puts the
            // recording one in its place after the load.
            r->metodaReward = [] {};
        });
        tw.Load("Hra");
        // The adapter is made by the scene's builder, so its instance can be fetched only after
        // the load.
        adapter = VirtualSky_moje::instance;
        hra::ReklamaRewardManager::instance->metodaReward = [this] { poradi.push_back("reward"); };
        adapter->metodaNavrat = [this] { poradi.push_back("navrat"); };
    }
    std::string Scena() { return eng::SceneManager::GetActiveScene().name; }

    test::TestWorld tw;
    VirtualSky_moje* adapter = nullptr;
    std::vector<std::string> poradi;
};

TEST_F(VRReklama, ReturningWithoutARememberedSceneLoadsNothing) {
    // No advert was shown first, so there is no scene to go back to. The 2 s that follow are
    // longer than the 1 s return wait, so a delayed load would be noticed too.
    adapter->NavratDoHry();
    tw.StepSeconds(2);
    EXPECT_TRUE(tw.log().Contains("VirtualSky: Nebyl jsem ve VR scene, bez navratu"));
    EXPECT_EQ(Scena(), "Hra");
}

TEST_F(VRReklama, ANetworkThatNeverReportsReturnsFiftySecondsLaterAfterTheReturnWait) {
    // The advert scene is registered empty: nothing in it can report back, which leaves the
    // adapter's own time limit as the way out.
    tw.Register("VRAds", [] {});
    adapter->ZobrazReklamu();
    tw.Step();
    EXPECT_EQ(Scena(), "VRAds");
    // The limit runs out at 50 s and the return waits 1 s more, so at 50.5 s the advert scene is
    // still active. Another 0.7 s passes the 51 s mark.
    tw.StepSeconds(50.5);
    EXPECT_EQ(Scena(), "VRAds") << "the return waits 1 s";
    tw.StepSeconds(0.7);
    EXPECT_EQ(Scena(), "Hra");
    EXPECT_EQ(poradi, std::vector<std::string>{}) << "no report, no reward";
}

// The house network: loading screen gone after 2 s, its advert for 5 s, then the reward before
// the return callback and the way back 1 s later.
TEST_F(VRReklama, TheHouseAdvertGrantsTheRewardBeforeTheReturnCallbackAndGoesBack) {
    tw.Register("VRAds", scenes::BuildVRAds);
    adapter->ZobrazRewardReklamu();
    tw.Step();
    ASSERT_EQ(Scena(), "VRAds");
    // The pointer is taken while the loading screen is still active and kept, so its state can be
    // read after it has been switched off.
    eng::GameObject* nacitani = eng::GameObject::Find("Canvas VirtualSky");
    ASSERT_NE(nacitani, nullptr);
    tw.StepSeconds(2.1);
    EXPECT_FALSE(nacitani->activeSelf());
    EXPECT_TRUE(eng::GameObject::Find("Reklama")->activeSelf());
    EXPECT_TRUE(tw.log().Contains("VirtualSky: AdStarted"));
    // 2.1 s and 5.1 s make 7.2 s, just past the 2 s of loading and 5 s of advert. The last 1.1 s
    // then reach 8.3 s, past the return at about 8 s.
    tw.StepSeconds(5.1);
    EXPECT_EQ(poradi, (std::vector<std::string>{"reward", "navrat"}));
    EXPECT_TRUE(tw.log().Contains("VirtualSky: AdDestroyed - Reklama dokoncena"));
    EXPECT_TRUE(hra::ReklamaRewardManager::instance->RewardZobrazen());
    tw.StepSeconds(1.1);
    EXPECT_EQ(Scena(), "Hra");
}

TEST(ReklamniAdaptery, AnExpiredColorTvAdvertGrantsARewardOnlyWhenItWasARewardedOne) {
    test::TestWorld tw;
    eng::ProtectedPrefs::UseProcessKey();
    auto* reward = eng::GameObject::Create("R")->AddComponent<hra::ReklamaRewardManager>();
    int odmeny = 0;
    reward->metodaReward = [&odmeny] { ++odmeny; };
    auto* tv = eng::GameObject::Create("ColorTV")->AddComponent<hra::ColorTV_moje>();
    tv->NastavRewardReklamu(true);
    // The same report comes twice. The first one finds the reward flag set and pays out; the
    // second finds it cleared, so odmeny stays at 1.
    tv->OnAdExpired("StageFailed");
    tv->OnAdExpired("StageFailed");
    EXPECT_EQ(odmeny, 1) << "the flags are cleared by the first report";
    EXPECT_TRUE(tw.log().Contains("ColorTV: Ad has expired for placement: StageFailed"));
}

TEST(ReklamniAdaptery, TheAdvertIdsAreTheAndroidRecordsOnThisBuild) {
    test::TestWorld tw;
    auto* ozmo = eng::GameObject::Create("OzmoAds")->AddComponent<hra::OzmoAds_moje>();
    // Only the plain ID is changed, so the three placement names checked below are the defaults of
    // the Android record.
    ozmo->android.ID = "1234";
    EXPECT_EQ(ozmo->VratID(), "1234");
    EXPECT_EQ(ozmo->VratRewardedID(), "Android_Rewarded");
    EXPECT_EQ(ozmo->VratInterstitialID(), "Android_Interstitial");
    EXPECT_EQ(ozmo->VratBannerID(), "Android_Banner");
}

}  // namespace
