// The lock text of a locked machine: hidden on the headsets, elsewhere the device's words from
// its translation table, with the English fallback where the table has no entry.
#include <gtest/gtest.h>

#include <string>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/WatchAdToUnlockText.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "_Skripty/_Engine/Litatko/LitatkoKoupeni.h"
#include "engine/render/text_mesh.h"
#include "engine/store/protected_prefs.h"
#include "scenes/menu/menu.h"
#include "tests/support/test_world.h"

namespace {

using VR = hra::VR_System::VR;
using Jazyk = hra::GUILokalizaceManager::Jazyk;

// The device and the language are statics that outlive the test world, so the destructor puts both
// back to phone and English. Otherwise the last case of one test would decide how the next test
// starts.
class Zamek : public ::testing::Test {
protected:
    ~Zamek() override {
        hra::VR_System::_vr = VR::Vypnuto;
        hra::GUILokalizaceManager::soucasnyJazyk = Jazyk::English;
    }
    test::TestWorld tw;
};

// One entry can serve several languages, so the text is paired with a list of them.
hra::GUILokalizaceText::Lokalizace Zaznam(std::string text, std::vector<Jazyk> jazyky) {
    hra::GUILokalizaceText::Lokalizace l;
    l.lokalizovanyText = std::move(text);
    l.jazyk = std::move(jazyky);
    return l;
}

// The device picks the table and, when that table has no entry for the language, also the English
// wording. The English rows reach the fallback through a table that holds just Czech and Slovak,
// the "no table" row through one with no entries at all.
TEST_F(Zamek, TheTableOfTheDeviceOrItsFallbackGivesTheText) {
    const struct {
        const char* popis;
        VR vr;
        Jazyk jazyk;
        bool tabulka;  // the chosen table holds a Czech entry
        const char* text;
    } cases[] = {
        {"phone, English", VR::Vypnuto, Jazyk::English, true, "WATCH AD\nTO UNLOCK"},
        {"phone, Czech", VR::Vypnuto, Jazyk::Czech, true, "Cesky"},
        {"phone, no table", VR::Vypnuto, Jazyk::Czech, false, "WATCH AD\nTO UNLOCK"},
        {"phone VR", VR::GoogleVRTlacitkove, Jazyk::English, true, "WATCH AD IN NON-VR\nMODE TO UNLOCK"},
        {"phone VR, Czech", VR::KvortaVRBezTlacitek, Jazyk::Czech, true, "Cesky"},
        {"AR cube", VR::MergeCube, Jazyk::English, true, "SHOW MERGECUBE\nTO UNLOCK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        hra::VR_System::_vr = c.vr;
        hra::GUILokalizaceManager::soucasnyJazyk = c.jazyk;
        eng::GameObject* go = eng::GameObject::Create("Zamek");
        auto* text = go->AddComponent<eng::TextMesh>();
        text->SetText(hra::WatchAdToUnlockText::kBezPrekladu);
        auto* zamek = go->AddComponent<hra::WatchAdToUnlockText>();
        hra::GUILokalizaceText* tabulky[3];
        // Taken by reference to the pointer so that the loop fills the array itself. All three
        // tables get the same content, so the expected Czech text does not depend on the device.
        for (auto*& t : tabulky) {
            t = go->AddComponent<hra::GUILokalizaceText>();
            if (c.tabulka) t->lokalizace = {Zaznam("Cesky", {Jazyk::Czech, Jazyk::Slovak})};
        }
        // The tables are linked before the first step, because the text is chosen during that step
        // and not when the component is added.
        zamek->guiLokalizaceMC = tabulky[0];
        zamek->guiLokalizaceVR = tabulky[1];
        zamek->guiLokalizaceNormal = tabulky[2];
        tw.Step();
        EXPECT_EQ(text->text(), c.text);
        EXPECT_TRUE(go->activeSelf());
        for (auto* t : tabulky) EXPECT_FALSE(t->textMesh) << "the table keeps no target";
        // The object goes away with the following step, so the next case does not start beside
        // this one's lock.
        eng::Destroy(go);
        tw.Step();
    }
}

// The menu is built anew for each device, because the lock's text component acts on the device set
// at that time.
TEST_F(Zamek, HeadsetsHideItAndTheGameSceneCarriesOneOnEveryMachine) {
    tw.Register("Menu", scenes::BuildMenu);
    for (VR vr : {VR::OculusQuest, VR::Vypnuto}) {
        SCOPED_TRACE(hra::VRNazev(vr));
        hra::VR_System::_vr = vr;
        tw.Load("Menu");
        tw.Step();
        auto stroje = eng::FindObjectsOfType<hra::LitatkoKoupeni>();
        ASSERT_EQ(stroje.size(), 14u) << "the nine mode machines and five more Explorers";
        for (hra::LitatkoKoupeni* k : stroje) {
            ASSERT_TRUE(k->zamek);
            EXPECT_FALSE(k->zamek->activeSelf()) << "unlocked in the scene: no lock";
            EXPECT_TRUE(k->zamek->GetComponent<hra::WatchAdToUnlockText>());
        }
        // A machine locked again shows its lock from then on, with the text of the device.
        hra::LitatkoKoupeni* stroj = stroje.front();
        // A machine that the scene marks as unlocked would ignore the lock call, so that mark is
        // removed first.
        stroj->ziskanoDefault = false;
        stroj->UzamkniLitatko();
        // Locking turns the sign on at once on both devices. Hiding it on the headset is the text
        // component's work in the next step, which is why the state is checked before and after
        // the step.
        ASSERT_TRUE(stroj->zamek->activeSelf());
        tw.Step();
        EXPECT_EQ(stroj->zamek->activeSelf(), vr != VR::OculusQuest);
        if (vr != VR::OculusQuest) {
            EXPECT_EQ(stroj->zamek->GetComponent<eng::TextMesh>()->text(), "WATCH AD\nTO UNLOCK");
        }
        // Clears the state kept under this machine's key, so that the next device's menu load
        // finds the machines as the scene defines them.
        eng::ProtectedPrefs::DeleteKey(stroj->klicLitatka);
    }
}

}  // namespace
