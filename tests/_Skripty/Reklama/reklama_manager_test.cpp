// The advert switches and the rewarded-advert request.
#include <gtest/gtest.h>

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Reklama/ReklamaManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/protected_prefs.h"
#include "scenes/init.h"
#include "tests/support/test_world.h"

namespace {

using hra::ReklamaManager;
using hra::ReklamaRewardManager;
using Sit = ReklamaRewardManager::RewardReklama;
using VR = hra::VR_System::VR;

class Reklamy : public ::testing::Test {
protected:
    // The key is set before any test body runs, because the switches are kept in protected
    // preferences.
    Reklamy() { eng::ProtectedPrefs::UseProcessKey(); }
    // The VR mode is static, so it is switched off here, or a VR test would change which list the
    // next test uses.
    ~Reklamy() override { hra::VR_System::_vr = VR::Vypnuto; }

    // Both lists are filled before activation, since they are examined at that point. The callback
    // is set afterwards and counts rewards in odmeny.
    ReklamaRewardManager* Manazer(std::vector<Sit> site = {}, std::vector<Sit> siteVR = {}) {
        eng::GameObject* o = eng::GameObject::Create("ReklamaRewardManager");
        o->SetActive(false);
        auto* m = o->AddComponent<ReklamaRewardManager>();
        m->rewardReklama = std::move(site);
        m->rewardReklamaVR = std::move(siteVR);
        o->SetActive(true);
        m->metodaReward = [this] { ++odmeny; };
        return m;
    }

    test::TestWorld tw;
    int odmeny = 0;
};

TEST_F(Reklamy, BothSwitchesAreWrittenOffAtStartAndARequestGrantsTheRewardOnceAtOnce) {
    // Starts from the opposite value, so reading 1 later proves that the start wrote the switch.
    eng::ProtectedPrefs::SetInt("reklamaRewardManagerDeaktivace", 0);
    eng::GameObject::Create("ReklamaManager")->AddComponent<ReklamaManager>();
    ReklamaRewardManager* m = Manazer({Sit::AdColony});
    tw.Step();
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("reklamaManagerInterDeaktivace"), 1);
    EXPECT_EQ(eng::ProtectedPrefs::GetInt("reklamaRewardManagerDeaktivace"), 1);
    EXPECT_TRUE(ReklamaManager::instance->Deaktivace());
    EXPECT_FALSE(ReklamaManager::instance->reklamaPriVypnuti);
    // With adverts off the reward comes inside this call, with no frame stepped, even though a
    // network is listed.
    m->ZobrazRewardReklamu();
    EXPECT_EQ(odmeny, 1);
    EXPECT_TRUE(tw.log().Contains("ReklamaRewardManager: Nastaveny metoda reward"));
    EXPECT_FALSE(tw.log().Contains("ReklamaRewardManager: AdColony")) << "no network is asked";
    EXPECT_EQ(int(eng::FindObjectsOfType<hra::DialogOkno>().size()), 0);
}

TEST_F(Reklamy, WithoutACallbackARequestOnlyLogsTheRedConfigurationLine) {
    ReklamaRewardManager* m = Manazer();
    tw.Step();
    // Removed after the first frame, so the request finds no callback. It still ends as shown,
    // which RewardZobrazen confirms.
    m->metodaReward = nullptr;
    m->ZobrazRewardReklamu();
    EXPECT_TRUE(tw.log().Contains("<color=red>ReklamaRewardManager: Metoda pro reward nebyla nastavena!"));
    EXPECT_TRUE(m->RewardZobrazen());
}

// With the switch on, the networks in use are tried in turn; a pass that granted nothing ends
// with the not-available message, in VR its own one.
TEST_F(Reklamy, WithAdvertsOnTheNetworksAreTriedInTurnAndAnEmptyListReportsNothingAvailable) {
    struct Pripad {
        std::vector<Sit> site;
        bool vr;
        int pozadavky, odmeny;
        std::vector<const char*> radky;
    } pripady[] = {
        {{Sit::OzmoAds}, false, 2, 2,
         {"ReklamaRewardManager: OzmoAds", "ReklamaRewardManager: Nejaky reward byl zobrazen, zkousim znova"}},
        {{}, false, 1, 0, {"ReklamaRewardManager: Zadna reward reklama neni dostupna"}},
        {{}, true, 1, 0, {"ReklamaRewardManager: Zadna reward reklama neni dostupna"}},
    };
    for (const Pripad& p : pripady) {
        // A separate world for each row keeps one row's log lines and dialogs out of the next.
        test::TestWorld svet;
        eng::ProtectedPrefs::UseProcessKey();
        svet.Register("Init", scenes::BuildInit);
        svet.Register("Prazdna", [] {
            eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
        });
        svet.Load("Init");
        hra::VR_System::_vr = p.vr ? VR::OculusQuest : VR::Vypnuto;
        // This manager comes from the Init scene and is still used after the next load, so it has
        // to survive scene changes.
        ReklamaRewardManager* m = ReklamaRewardManager::instance;
        ASSERT_NE(m, nullptr);
        m->rewardReklama = m->rewardReklamaVR = p.site;
        svet.Load("Prazdna");  // the list in use is picked at every scene load
        int dostal = 0;
        m->metodaReward = [&dostal] { ++dostal; };
        // Turns adverts on before the requests. With the switch off, each request would be
        // rewarded at once and no network tried.
        m->SetDeaktivace(false);
        for (int i = 0; i < p.pozadavky; ++i) m->ZobrazRewardReklamu();
        svet.StepSeconds(0.5);
        EXPECT_EQ(dostal, p.odmeny);
        for (const char* radek : p.radky) EXPECT_TRUE(svet.log().Contains(radek)) << radek;
        const auto okna = eng::FindObjectsOfType<hra::DialogOkno>();
        ASSERT_EQ(int(okna.size()), p.odmeny ? 0 : 1);
        // The rewarded row has no dialog to read and ends here. It ran outside VR, so skipping the
        // reset below changes nothing.
        if (okna.empty()) continue;
        const auto* jazyk = hra::GUILokalizaceManager::instance;
        ASSERT_NE(jazyk, nullptr);
        EXPECT_EQ(okna[0]->dialogText->text(), p.vr ? jazyk->LokalizaceRewardVRNemam() : jazyk->LokalizaceRewardNeniDustupny());
        hra::VR_System::_vr = VR::Vypnuto;
    }
}

TEST_F(Reklamy, AListOfTwoInVrLogsThatOnlyTheFirstIsEverUsed) {
    hra::VR_System::_vr = VR::OculusQuest;
    // The log line is expected straight after activation, without a frame. Only the VR list has
    // entries, so the warning must come from its length of two.
    Manazer({}, {Sit::VirtualSky, Sit::ColorTV});
    EXPECT_TRUE(tw.log().Contains("Pro VR se muze pouzit pouze jedna reklama"));
}

TEST_F(Reklamy, AStartedAdvertMarksItsNetworkUnavailableAndTheEarlierShownFlags) {
    auto* m = eng::GameObject::Create("ReklamaManager")->AddComponent<ReklamaManager>();
    m->reklamaPouzita = {{ReklamaManager::ReklamaTyp::VirtualSky, {}}, {ReklamaManager::ReklamaTyp::ColorTV, {}}};
    // Reports the first entry as started. Only that entry becomes unavailable; the second keeps
    // its unknown state, while both shown flags are set for the manager as a whole.
    m->ReklamaZobrazena(ReklamaManager::ReklamaTyp::VirtualSky);
    using D = ReklamaManager::ReklamaNastaveni::DostupnostReklamy;
    EXPECT_EQ(m->reklamaPouzita[0].dostupnostReklamy, D::Nedostupna);
    EXPECT_EQ(m->reklamaPouzita[1].dostupnostReklamy, D::Nezjisteno);
    EXPECT_TRUE(m->ReklamaBylaZobrazena());
    EXPECT_TRUE(m->ReklamaZobrazenaDrive());
}

}  // namespace
