// The adapters of services that are not connected: they take the run's calls and do nothing.
#include <gtest/gtest.h>

#include "_Skripty/Externi/Everyplay/EveryplayManager.h"
#include "_Skripty/Externi/IdNet/IdNetManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/toggle.h"
#include "tests/support/menu_run.h"
#include "tests/support/test_world.h"

namespace {

// A run is started and forced to its end with all three adapters present, to see that the end
// reaches the recording and that the others do not disturb it.
TEST(SluzbyAdaptery, ARunEndHandsTheScoreToTheRecordingAndTheRestAcceptTheirCalls) {
    test::TestWorld tw;
    for (const char* jmeno : {"EveryplayManager", "IdNetManager", "KongregateManager"}) eng::GameObject::Create(jmeno);
    eng::GameObject::Find("EveryplayManager")->AddComponent<hra::EveryplayManager>();
    eng::GameObject::Find("IdNetManager")->AddComponent<hra::IdNetManager>();
    eng::GameObject::Find("KongregateManager")->AddComponent<hra::KongregateManager>();
    ASSERT_TRUE(test::StartRunInMenu(tw));
    hra::Engine* engine = hra::Engine::instance;
    // The score is set before the forced end, but the check below compares with the score read
    // after it, so it also holds if ending the run changes the value.
    engine->skore = 1234;
    engine->KonecHryNasilne();
    // The end of the run is given two frames to go through before its result is read.
    tw.Step(2);
    ASSERT_TRUE(engine->konecHry);
    EXPECT_EQ(hra::EveryplayManager::instance->MetadataHodnota(), std::to_string(engine->skore));
    ASSERT_NE(hra::IdNetManager::instance, nullptr) << "the adapters live on through the run";
}

TEST(SluzbyAdaptery, TheShareButtonStaysHiddenWhateverTheSwitchAndItsBehaviour) {
    using K = hra::EveryplaySdilej::KdyzVypnuto;
    // Both switch values are crossed with the three behaviours, six cases in all, each in a fresh
    // world so that no preference or object carries over.
    for (int zapnuto : {0, 1})
        for (K kdyz : {K::Schovej, K::Deaktivuj, K::Hlaska}) {
            test::TestWorld tw;
            eng::Prefs::SetInt("everyplay", zapnuto);
            eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
            eng::Button* b = eng::DefaultControls::CreateButton(&canvas->transform(), "Share");
            // The object is switched off while the component is added, so that kdyzVypnuto is set
            // before the component wakes. On an active object it would wake with its default
            // behaviour.
            b->gameObject().SetActive(false);
            b->gameObject().AddComponent<hra::EveryplaySdilej>()->kdyzVypnuto = kdyz;
            b->gameObject().SetActive(true);
            EXPECT_FALSE(b->gameObject().activeSelf()) << zapnuto << " " << int(kdyz);
            // Only one behaviour touches interactable: with the switch at 0, Deaktivuj turns it
            // off. In the other five cases the button is hidden but stays interactable.
            EXPECT_EQ(b->interactable(), zapnuto == 1 || kdyz != K::Deaktivuj) << zapnuto << " " << int(kdyz);
        }
}

TEST(SluzbyAdaptery, AToggleWithoutAnImageTurnsItsNormalColourRedWhenOnAndWhiteWhenOff) {
    test::TestWorld tw;
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    eng::Toggle* toggle = eng::DefaultControls::CreateToggle(&canvas->transform(), "Record");
    auto* t = eng::GameObject::Create("EveryplayToggle")->AddComponent<hra::EveryplayToggle>();
    t->Zmena(toggle, true);
    EXPECT_EQ(toggle->colors().normalColor, (eng::Color{1, 0, 0, 1}));
    // Read while the toggle is on, so the comparison below shows that switching it off changes the
    // normal colour alone.
    const eng::Color zvyrazneni = toggle->colors().highlightedColor;
    t->Zmena(toggle, false);
    EXPECT_EQ(toggle->colors().normalColor, eng::Color::white());
    EXPECT_EQ(toggle->colors().highlightedColor, zvyrazneni) << "the other colours stay";
    EXPECT_TRUE(toggle->enabled());
}

TEST(SluzbyAdaptery, TheRecordingIsOffInVrAndItsMetadataIsTheLastValueAsText) {
    test::TestWorld tw;
    auto* m = eng::GameObject::Create("EveryplayManager")->AddComponent<hra::EveryplayManager>();
    // A float is written in its short form, "2.5", not with the six decimals that std::to_string
    // would give. The next call replaces the value and does not add to it.
    m->NastavMetadata(2.5f);
    EXPECT_EQ(m->MetadataHodnota(), "2.5");
    m->NastavMetadata(std::string("level"));
    EXPECT_EQ(m->MetadataHodnota(), "level");
    EXPECT_TRUE(m->NeniVRAktivni());
}

}  // namespace
