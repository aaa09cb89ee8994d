// The random material, the eraser with pooled objects, the water and the development aids.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Blok/BlokNastaveniBarvy.h"
#include "_Skripty/_Engine/Blok/DebugBloky.h"
#include "_Skripty/_Engine/Blok/Mazani.h"
#include "_Skripty/_Engine/Blok/SubBlokAudio.h"
#include "_Skripty/_Engine/Blok/TstAudio.h"
#include "_Skripty/_Engine/Blok/Voda.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes.h"
#include "tests/support/test_world.h"

namespace {

// Google Test builds a new fixture object for each test, so each one starts with its own TestWorld
// and creates the objects it needs.
class BlokOstatni : public ::testing::Test {
protected:
    test::TestWorld tw;
};

// Thirty copies make a missing material very unlikely: with three equally likely choices, one of
// them stays undrawn with a chance of about 3 * (2/3)^30, or 0.00002. The pointers are compared,
// since a copied material would look the same but have another address.
TEST_F(BlokOstatni, ABlockTakesOneOfItsSharedMaterialsOnItsFirstFrame) {
    std::vector<eng::MaterialPtr> materialy;
    for (int i = 0; i < 3; ++i) materialy.push_back(std::make_shared<eng::Material>());
    eng::GameObject* sablona = eng::GameObject::CreateAsset("Kostka");
    auto* barva = sablona->AddComponent<hra::BlokNastaveniBarvy>();
    barva->render = sablona->AddComponent<eng::MeshRenderer>();
    barva->material = materialy;
    std::set<eng::Material*> videne;
    for (int i = 0; i < 30; ++i) {
        eng::GameObject* kopie = eng::Instantiate(*sablona);
        tw.Step();
        eng::Material* m = kopie->GetComponent<eng::MeshRenderer>()->sharedMaterial().get();
        EXPECT_NE(std::find_if(materialy.begin(), materialy.end(), [&](auto& x) { return x.get() == m; }), materialy.end())
            << "shared, not copied";
        videne.insert(m);
    }
    EXPECT_EQ(videne.size(), 3u);
    // With no materials left, a copy only has to get through its first frame; nothing is asserted
    // about its look.
    barva->material.clear();
    eng::Instantiate(*sablona);
    tw.Step();
}

// The eraser takes pooled objects out of the game; their pool and the registry go on without them.
TEST_F(BlokOstatni, TheEraserDestroysWhatEntersAndPoolsSkipTheDestroyed) {
    eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
    eng::GameObject* sablona = eng::GameObject::CreateAsset("Enemy");
    sablona->AddComponent<hra::PollObjekt>();
    sablona->AddComponent<eng::BoxCollider>();
    auto* rb = sablona->AddComponent<eng::Rigidbody>();
    // Kinematic and without gravity, the bodies stay where they are put, so only the MovePosition
    // call below can bring one into the eraser.
    rb->SetUseGravity(false);
    rb->SetIsKinematic(true);
    eng::GameObject* go = eng::GameObject::Create("Pool");
    auto* pool = go->AddComponent<hra::PollManager>();
    pool->instance.objekty = {sablona};
    eng::GameObject* mazani = eng::GameObject::Create("Mazani");
    mazani->transform().SetPosition({0, 0, 10});
    auto* spoust = mazani->AddComponent<eng::BoxCollider>();
    spoust->SetIsTrigger(true);
    // The trigger reaches 2 units each way from z 10, that is z 8 to 12, so a copy lent at the
    // origin starts outside it.
    spoust->SetSize(eng::Vector3(4));
    mazani->AddComponent<hra::Mazani>();

    // Both are held as Ref, because a raw pointer could not be tested after the eraser has
    // destroyed its object.
    eng::Ref<eng::Transform> obet = pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0});
    eng::Ref<eng::Transform> mimo = pool->InstantiatePoll({30, 0, 0}, {1, 0, 0, 0});
    tw.Step(2);
    obet->GetComponent<eng::Rigidbody>()->MovePosition({0, 0, 10});
    tw.Step(5);
    EXPECT_FALSE(obet);
    EXPECT_TRUE(mimo);
    EXPECT_EQ(pool->pocetPujcenych(), 1) << "the destroyed one counts no more";
    int mrtvych = 0;
    // A destroyed entry stays in the list and reads as null, so !o adds 1 for it and 0 for a
    // living one.
    for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu()) mrtvych += !o;
    EXPECT_EQ(mrtvych, 1) << "the registry entry reads null and is skipped";
    pool->DoPollu(mimo->GetComponent<hra::PollObjekt>());
    EXPECT_EQ(pool->InstantiatePoll({0, 0, 0}, {1, 0, 0, 0}), mimo.get()) << "the pool lends on";
}

TEST_F(BlokOstatni, WaterWavesItsOwnCopyOfTheMesh) {
    eng::MeshPtr sdileny = eng::Meshes::Plane();
    // Copied by value before the water runs, so it still holds the flat shape when the shared mesh
    // is compared with it.
    std::vector<eng::Vector3> puvodni = sdileny->vertices();
    eng::GameObject* go = eng::GameObject::Create("Voda");
    go->AddComponent<eng::MeshFilter>(sdileny);
    auto* voda = go->AddComponent<hra::Voda>();
    // Without noise only the sine is left, and each height can be worked out exactly.
    voda->noiseStrength = 0;
    voda->scale = 0.5f;
    tw.StepSeconds(1);
    EXPECT_EQ(sdileny->vertices(), puvodni) << "the shared mesh stays flat";
    const auto& vrcholy = go->GetComponent<eng::MeshFilter>()->mesh()->vertices();
    ASSERT_EQ(vrcholy.size(), puvodni.size());
    float t = eng::Time::time();
    // Every 17th vertex is enough of a sample. The phase is the time plus the sum of the flat
    // coordinates: at t = 1 a vertex at the origin rises to 0.5 * sin(1), about 0.42.
    for (std::size_t i = 0; i < vrcholy.size(); i += 17) {
        eng::Vector3 b = puvodni[i];
        EXPECT_NEAR(vrcholy[i].y, b.y + 0.5f * std::sin(t + b.x + b.y + b.z), 1e-4f);
        EXPECT_EQ(vrcholy[i].x, b.x);
    }
}

TEST_F(BlokOstatni, WaterNoiseAddsADriftingRipple) {
    eng::GameObject* go = eng::GameObject::Create("Voda");
    go->AddComponent<eng::MeshFilter>(eng::Meshes::Plane());
    auto* voda = go->AddComponent<hra::Voda>();
    // Zero scale removes the sine, so whatever height remains comes from the noise.
    voda->scale = 0;
    tw.Step(2);
    std::vector<eng::Vector3> pred = go->GetComponent<eng::MeshFilter>()->mesh()->vertices();
    float nejvic = 0;
    for (eng::Vector3 v : pred) nejvic = std::max(nejvic, std::fabs(v.y));
    EXPECT_GT(nejvic, 0.05f);
    EXPECT_LE(nejvic, 1.f) << "noise of 0..1 times its strength of 1";
    tw.StepSeconds(3);
    EXPECT_NE(go->GetComponent<eng::MeshFilter>()->mesh()->vertices(), pred);
}

TEST_F(BlokOstatni, DebugBlocksRunTheSceneAtNormalSpeed) {
    // A slowed scale is set first, because at the usual 1 the check would pass without the
    // component doing anything.
    eng::Time::SetTimeScale(0.2f);
    eng::GameObject::Create("Debug")->AddComponent<hra::DebugBloky>();
    tw.Step();
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(BlokOstatni, AudioBlocksTakeTheLoudnessOnceThePlayerComesNear) {
    eng::GameObject* zvuk = eng::GameObject::Create("TstAudio");
    // Kept inactive while it is wired, so the meter first wakes with its source, clip and distance
    // in place.
    zvuk->SetActive(false);
    auto* tst = zvuk->AddComponent<hra::TstAudio>();
    tst->audioSource = zvuk->AddComponent<eng::AudioSource>();
    std::vector<float> vzorky(44100, 0.5f);
    // Samples alternate between 0.5 and -0.5, so the loudness is 0.5 by mean magnitude while the
    // plain average is 0.
    for (std::size_t i = 1; i < vzorky.size(); i += 2) vzorky[i] = -0.5f;
    tst->audioSource->SetClip(eng::AudioClip::Create("ton", vzorky, 1, 44100));
    tst->vzdelanost = 10;
    zvuk->SetActive(true);
    eng::GameObject* blok = eng::GameObject::Create("Sub");
    blok->transform().SetPosition({0, 0, 50});
    // A depth of 3 is given so that the later 0 can only have been written by the block.
    blok->transform().SetLocalScale({1, 1, 3});
    blok->AddComponent<hra::SubBlokAudio>();
    eng::GameObject* hrac = eng::GameObject::Create("Hrac");
    hrac->SetTag("Player");
    tw.StepSeconds(0.2);
    EXPECT_NEAR(tst->ClipLoudness(), 0.5f, 1e-3f);
    EXPECT_EQ(blok->transform().localScale().z, 0) << "flat until the player is near";
    // The player moves from 50 units away to 5, inside the distance of 10 set on the meter.
    hrac->transform().SetPosition({0, 0, 45});
    tw.Step();
    EXPECT_NEAR(blok->transform().localScale().z, 0.5f, 1e-3f);
    // Far away again and with another loudness on the meter, the block must neither go flat nor
    // follow the new value.
    hrac->transform().SetPosition({0, 0, 300});
    tst->clipLoudness = 0.9f;
    tw.Step();
    EXPECT_NEAR(blok->transform().localScale().z, 0.5f, 1e-3f) << "once";
}

TEST_F(BlokOstatni, AudioMeterWithoutSourceSaysSo) {
    eng::GameObject::Create("TstAudio")->AddComponent<hra::TstAudio>();
    // A missing source must be reported and read as silence over several frames, not stop the run.
    tw.Step(12);
    EXPECT_TRUE(tw.log().Contains("TstAudio: neni nastaven audioSource"));
    EXPECT_EQ(hra::TstAudio::instance->ClipLoudness(), 0);
}

}  // namespace
