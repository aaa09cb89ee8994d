// Link buttons: web addresses for the browser and the headset store's pages.
#include <gtest/gtest.h>

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "_Skripty/GUI/Komponenty/GUIOtevriWeb_V2.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/analytics.h"
#include "engine/platform/headset_platform.h"
#include "engine/platform/links.h"
#include "engine/store/prefs.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIOtevriStore;
using hra::GUIOtevriWeb_V2;
using VR = hra::VR_System::VR;
using Akce = GUIOtevriStore::OculusNastaveni::AkceNastaveni;

class Odkazy : public ::testing::Test {
protected:
    // The analytics component is in the scene so that opening a link leaves its event in the log,
    // where the tests look for it.
    Odkazy() { eng::GameObject::Create("OzmoAnalyticsManager")->AddComponent<hra::OzmoAnalyticsManager>(); }
    ~Odkazy() override {
        hra::VR_System::_vr = VR::Vypnuto;
        hra::PlatformyManager::_tv = false;
    }

    // The parent is found by name and reused, so two calls with the same names give two buttons
    // with the same key. The button comes back inactive: a test fills in its settings and then
    // activates it.
    template <class T>
    T* Tlacitko(const char* jmeno = "Website", const char* rodic = "Menu") {
        eng::GameObject* r = eng::GameObject::Find(rodic);
        if (!r) r = eng::GameObject::Create(rodic);
        eng::GameObject* o = eng::GameObject::Create(jmeno, &r->transform());
        o->SetActive(false);
        T* t = o->AddComponent<T>();
        return t;
    }
    static bool Zobrazeno(const eng::Component* c) { return c->gameObject().activeSelf(); }

    test::TestWorld tw;
};

TEST_F(Odkazy, AWebButtonThatHidesAfterOpeningIsHiddenFromTheNextLoadOnAndSharesItsKeyByName) {
    GUIOtevriWeb_V2* web = Tlacitko<GUIOtevriWeb_V2>();
    web->nastaveni.schovejPoOtevreni = true;
    web->gameObject().SetActive(true);
    ASSERT_TRUE(Zobrazeno(web));
    EXPECT_EQ(web->GenerujKlic(), "GUIOtevriWeb_Website_Menu");
    web->Proved();
    EXPECT_EQ(eng::Links::openedUrls(), std::vector<std::string>{web->mobily.android});
    EXPECT_EQ(eng::Prefs::GetInt("GUIOtevriWeb_Website_Menu"), 1);
    EXPECT_TRUE(tw.log().Contains("Oteviram " + web->mobily.android));
    EXPECT_TRUE(tw.log().Contains("\"Otevri web\""));
    EXPECT_TRUE(tw.log().Contains("\"Android\":\"Website\""));
    // The twin is never pressed; it finds the 1 stored by the first button and hides as it is
    // activated.
    GUIOtevriWeb_V2* dvojce = Tlacitko<GUIOtevriWeb_V2>();
    dvojce->nastaveni.schovejPoOtevreni = true;
    dvojce->gameObject().SetActive(true);
    EXPECT_FALSE(Zobrazeno(dvojce)) << "same name, same parent, same key";
}

TEST_F(Odkazy, WebButtonsAreNeverShownInVrOrOnATv) {
    // Exactly one of the two conditions holds in each pass, so VR and TV must each be enough to
    // hide the button.
    for (bool vr : {true, false}) {
        hra::VR_System::_vr = vr ? VR::OculusQuest : VR::Vypnuto;
        hra::PlatformyManager::_tv = !vr;
        GUIOtevriWeb_V2* web = Tlacitko<GUIOtevriWeb_V2>(vr ? "A" : "B");
        web->gameObject().SetActive(true);
        EXPECT_FALSE(Zobrazeno(web)) << (vr ? "VR" : "TV");
    }
}

TEST_F(Odkazy, OnlyWebAddressesAreOpened) {
    // The list holds three other schemes, a space and a newline inside an https address, and a
    // character in front of the scheme.
    const char* odmitnute[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org/x",
                               "https://example.org/a b", "https://example.org/\n", "-https://example.org"};
    for (const char* adresa : odmitnute) {
        GUIOtevriWeb_V2* web = Tlacitko<GUIOtevriWeb_V2>();
        web->gameObject().SetActive(true);
        web->OtevriWeb(adresa, "Android");
        // A refused address must not count as opened. These buttons share one key, so a single
        // accepted address would also show up in the later passes.
        EXPECT_EQ(eng::Prefs::GetInt(web->GenerujKlic()), 0) << adresa;
    }
    EXPECT_TRUE(eng::Links::openedUrls().empty());
    EXPECT_TRUE(eng::Links::OpenURL("http://example.org/ok"));
    // The prefix alone is 20 characters long, which puts this address 20 bytes over kMaxUrlBytes.
    EXPECT_FALSE(eng::Links::OpenURL("https://example.org/" + std::string(eng::Links::kMaxUrlBytes, 'x')));
}

// The store button by headset and record: hidden unless this headset's record names an app.
TEST_F(Odkazy, TheStoreButtonShowsOnlyOnAHeadsetWhoseRecordNamesAnApplication) {
    // An ID of 0 means no application. The second row has an ID only for the other headset, which
    // must not be used in its place.
    struct Pripad {
        VR vr;
        std::uint64_t go, quest;
        bool zobrazeno;
    } pripady[] = {
        {VR::Vypnuto, 0, 7, false},
        {VR::OculusQuest, 7, 0, false},
        {VR::OculusQuest, 0, 7, true},
        {VR::OculusGo, 7, 0, true},
    };
    int i = 0;
    for (const Pripad& p : pripady) {
        hra::VR_System::_vr = p.vr;
        // Each button gets its own number and so its own key. i is raised here, so a failure
        // message counts from 1 while the names count from 0.
        GUIOtevriStore* store = Tlacitko<GUIOtevriStore>(("More games " + std::to_string(i++)).c_str());
        store->oculusGO.ID = p.go;
        store->oculusQuest.ID = p.quest;
        store->gameObject().SetActive(true);
        tw.Step();
        EXPECT_EQ(Zobrazeno(store), p.zobrazeno) << i;
    }
}

TEST_F(Odkazy, AQuestRecordLaunchesTheAppOrOpensTheStorePageAndIsRemembered) {
    hra::VR_System::_vr = VR::OculusQuest;
    GUIOtevriStore* spust = Tlacitko<GUIOtevriStore>("More games");
    // Only the ID is set, so launching is the default action; the record with 43 below asks for
    // the web page instead.
    spust->oculusQuest.ID = 42;
    spust->gameObject().SetActive(true);
    spust->Proved();
    EXPECT_EQ(eng::HeadsetPlatform::Current().launchedApps(), std::vector<std::uint64_t>{42});
    EXPECT_EQ(eng::Prefs::GetInt("GUIOtevriStore_More games_Menu"), 1);
    EXPECT_TRUE(tw.log().Contains("\"Otevri Oculus Store\""));
    EXPECT_TRUE(tw.log().Contains("\"Oculus Quest\":\"More games\""));

    GUIOtevriStore* web = Tlacitko<GUIOtevriStore>("Store page");
    web->oculusQuest = {Akce::OtevriWeb, 43};
    web->gameObject().SetActive(true);
    web->Proved();
    // The single entry also shows that launching app 42 opened no address.
    EXPECT_EQ(eng::Links::openedUrls(),
              std::vector<std::string>{std::string(eng::HeadsetPlatform::kStoreWebAddress) + "experiences/quest/43"});
    EXPECT_TRUE(tw.log().Contains("Debug store Quest"));

    hra::VR_System::_vr = VR::OculusGo;
    GUIOtevriStore* bez = Tlacitko<GUIOtevriStore>("No record");
    bez->oculusQuest.ID = 44;
    bez->gameObject().SetActive(true);
    // With only a Quest record nothing launches on the Go, yet the key is still written: the
    // stored 1 marks the call, not a launch.
    bez->Proved();
    EXPECT_EQ(eng::HeadsetPlatform::Current().launchedApps().size(), 1u) << "the Go has no record";
    EXPECT_EQ(eng::Prefs::GetInt("GUIOtevriStore_No record_Menu"), 1);
}

}  // namespace
