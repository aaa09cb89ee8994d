// A locked machine on a phone: Play asks for a rewarded advert, and with adverts off the reward
// unlocks the machine at once.
#include <gtest/gtest.h>

#include "_Skripty/Externi/Reklama/ReklamniAdaptery.h"
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/store/protected_prefs.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

class OdmenaVMenu : public test::HraWorld {
protected:
    // Fetched anew on each call because the current machine is read from the engine's own pointer.
    // Null means either no current machine or one without the component, hence the assertion on
    // the first use.
    hra::LitatkoKoupeni* Koupeni() {
        hra::Litatko* l = hra::Engine::soucasneLitatko.get();
        return l ? l->GetComponent<hra::LitatkoKoupeni>() : nullptr;
    }
};

TEST_F(OdmenaVMenu, TheRewardOfAPhonesAdvertRequestUnlocksTheLockedMachineAndTheNextPlayFliesIt) {
    Spust();
    ASSERT_EQ(eng::ProtectedPrefs::GetInt("reklamaManagerInterDeaktivace"), 1);
    hra::VR_System::_vr = hra::VR_System::VR::Vypnuto;  // a phone
    // The start has left the stored switch at 1, so it is set to false before Menu is loaded and
    // the scene comes up under the new setting.
    hra::ReklamaManager::instance->SetDeaktivace(false);
    eng::SceneManager::LoadScene("Menu");
    tw.StepSeconds(0.5);
    Stiskni(scenes::panel::kMenu, "Arcade");
    tw.StepSeconds(0.5);
    // Every machine of the scene is unlocked from the first start; this one is locked here.
    hra::LitatkoKoupeni* koupeni = Koupeni();
    ASSERT_NE(koupeni, nullptr);
    koupeni->ziskanoDefault = false;
    koupeni->UzamkniLitatko();
    // Being locked shows in two places, the component's ziskano and the stored integer under
    // klicLitatka. Both are checked before Play, so the later true and 1 can only come from the
    // reward.
    ASSERT_FALSE(koupeni->ziskano);
    // A copy, because the last check compares it with the key of whichever machine is current
    // after the second Play.
    const std::string klic = koupeni->klicLitatka;
    ASSERT_EQ(eng::ProtectedPrefs::GetInt(klic), 0);

    Stiskni(scenes::panel::kGaraz, "Play");
    tw.StepSeconds(1);
    EXPECT_FALSE(hra::Engine::instance->startHry) << "a locked machine starts no run";
    EXPECT_EQ(eng::ProtectedPrefs::GetInt(klic), 1);
    EXPECT_TRUE(Koupeni()->ziskano);
    EXPECT_TRUE(tw.log().Contains("YOU HAVE A NEW MACHINE NOW!"));
    EXPECT_EQ(eng::FindObjectsOfType<hra::DialogOkno>().size(), 1u);

    Stiskni(scenes::panel::kGaraz, "Play");
    tw.StepSeconds(2);
    EXPECT_TRUE(hra::Engine::instance->startHry);
    EXPECT_EQ(hra::Engine::soucasneLitatko->GetComponent<hra::LitatkoKoupeni>()->klicLitatka, klic);
}

}  // namespace

namespace {

TEST_F(OdmenaVMenu, TheVrNetworksAdvertRunsInItsSceneAndComesBackToTheMenuWithTheReward) {
    Spust();
    hra::VirtualSky_moje* vr = hra::VirtualSky_moje::instance;
    ASSERT_NE(vr, nullptr) << "the adapter lives from Init on";
    vr->ZobrazRewardReklamu();
    tw.Step(2);
    EXPECT_EQ(Scena(), "VRAds");
    tw.StepSeconds(7.5);
    // The reward has to count as shown after about 7.5 s in the advert scene, while the return to
    // Menu is checked 1.5 s later.
    EXPECT_TRUE(hra::ReklamaRewardManager::instance->RewardZobrazen());
    tw.StepSeconds(1.5);
    EXPECT_EQ(Scena(), "Menu");
    EXPECT_TRUE(tw.log().Contains("VirtualSky: AdDestroyed - Reklama dokoncena"));
}

}  // namespace
