// The game's sound table: one-shots that overlap on one source, and a game scene whose table
// and machines have every sound they name.
#include <gtest/gtest.h>

#include <set>

#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_backend.h"
#include "scenes/menu/menu.h"
#include "tests/support/test_world.h"

namespace {

TEST(EngineZvuky, EffectsOverlapOnOneSourceAtTheirVolume) {
    test::TestWorld tw;
    eng::GameObject* go = eng::GameObject::Create("EngineZvuky");
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    // The source must not play by itself, as the test counts everything it plays.
    zdroj->SetPlayOnAwake(false);
    auto* zvuky = go->AddComponent<hra::EngineZvuky>();
    zvuky->audioSource = zdroj;
    zvuky->konecHry = {eng::Clips::Load("konec_hry"), 0.5f};
    zvuky->meta = {eng::Clips::Load("meta"), 1};
    // Forgets whatever was recorded during the setup, so the list holds only the calls below.
    eng::AudioSystem::Get().recording()->ClearPlays();
    hra::EngineZvuky::instance->ProvedOneShot(zvuky->konecHry);
    hra::EngineZvuky::instance->ProvedOneShot(zvuky->meta);
    hra::EngineZvuky::instance->ProvedOneShot(zvuky->turbo);  // no clip: nothing plays
    tw.Step();
    auto plays = eng::AudioSystem::Get().recording()->plays();
    // Three calls but two plays, since turbo was given no clip. An ASSERT, because the lines below
    // index both entries.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip->name(), "konec_hry");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].clip->name(), "meta");
    for (const auto& p : plays) {
        EXPECT_TRUE(p.oneShot);
        EXPECT_EQ(p.owner, zdroj->instanceId()) << "one source for every effect";
    }
    int soucasne = 0;
    // Adds 1 for each sound still live on this source. A source that restarted for each effect
    // would leave only the later one.
    for (const auto& l : eng::AudioSystem::Get().recording()->live()) soucasne += l.owner == zdroj->instanceId();
    EXPECT_EQ(soucasne, 2) << "the second does not cut the first";
}

// Checks the real menu scene and not a miniature, so a clip missing from its setup fails here.
TEST(EngineZvuky, GameSceneHasEverySoundOfItsTableAndMachines) {
    test::TestWorld tw;
    tw.Register("Menu", scenes::BuildMenu);
    tw.Load("Menu");
    tw.Step();
    hra::EngineZvuky* z = hra::EngineZvuky::instance;
    ASSERT_TRUE(z);
    for (const hra::EngineZvuky::ZvukNastaveni* zn :
         {&z->miseSplnena, &z->konecHry, &z->zrychleni, &z->meta, &z->turbo, &z->turboNejde, &z->zpomaleni, &z->prehrati})
        EXPECT_TRUE(zn->klip);
    EXPECT_TRUE(z->strileni);
    // The argument includes switched-off machines; without it a machine inactive in the scene
    // would go unchecked.
    auto stroje = eng::FindObjectsOfType<hra::Litatko>(true);
    std::set<hra::Engine::Mode> typy;
    for (hra::Litatko* l : stroje) {
        typy.insert(l->typ);
        SCOPED_TRACE(l->gameObject().name());
        // An ASSERT, because the lines below dereference the source.
        ASSERT_TRUE(l->au);
        EXPECT_TRUE(l->au->clip()) << "its engine sound";
        EXPECT_TRUE(l->au->loop());
    }
    // A set keeps one entry per mode however many machines share it, so 9 means that each of the
    // nine modes has at least one.
    EXPECT_EQ(typy.size(), 9u) << "a machine of every mode";
}

}  // namespace
