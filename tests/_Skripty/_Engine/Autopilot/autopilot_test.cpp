// The autopilot probes of the game's scene with real physics: the first free probe's proposal
// while a block stays in the manager's volume, nothing when every probe is blocked, the 0.1 s
// hold in game time, and the probe set's contacts kept away from the flying body.
#include <gtest/gtest.h>

#include <vector>

#include "_Skripty/_Engine/Autopilot/AutopilotManager.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "scenes/menu/autopilot.h"
#include "tests/support/test_world.h"

namespace {

using hra::AutopilotManager;

// Records every trigger contact the flying body's own object hears.
class Doteky : public eng::Component {
public:
    int pocet = 0;
    void OnTriggerEnter(eng::Collider&) override { ++pocet; }
    void OnTriggerStay(eng::Collider&) override { ++pocet; }
};

class Autopilot : public ::testing::Test {
protected:
    void SetUp() override {
        tw.Register("Autopilot", [this] {
            telo = eng::GameObject::Create("Engine");
            telo->SetTag("Player");
            auto* rb = telo->AddComponent<eng::Rigidbody>();
            rb->SetUseGravity(false);
            auto* koule = telo->AddComponent<eng::SphereCollider>();
            koule->SetRadius(0.3f);
            koule->SetIsTrigger(true);
            doteky = telo->AddComponent<Doteky>();
            scenes::BuildAutopilot(telo->transform());
        });
        tw.Load("Autopilot");
        tw.Step(2);
    }
    void TearDown() override { eng::Time::SetTimeScale(1); }

    // A corridor block (untagged, static) centred at `kde`, in the body's frame at the origin.
    eng::GameObject* Kostka(eng::Vector3 kde, eng::Vector3 velikost = eng::Vector3(2)) {
        eng::GameObject* go = eng::GameObject::Create("Kostka");
        go->transform().SetPosition(kde);
        go->AddComponent<eng::BoxCollider>()->SetSize(velikost);
        bloky.push_back(go);
        return go;
    }
    void Kroky(int n) { tw.Step(n, tw.world().time().fixedDeltaTime); }
    static eng::Vector2 Navrh() { return AutopilotManager::instance->vysledek; }

    test::TestWorld tw;
    eng::GameObject* telo = nullptr;
    Doteky* doteky = nullptr;
    std::vector<eng::GameObject*> bloky;
};

TEST_F(Autopilot, TheFirstFreeProbeProposesItsDirection) {
    ASSERT_NE(AutopilotManager::instance, nullptr);
    struct Case {
        const char* co;
        std::vector<eng::Vector3> bloky;  // besides the one in the manager's volume
        eng::Vector2 navrh;
    } cases[] = {
        {"all free: the first, up", {}, {0, 1}},
        {"up blocked: left", {{0, 5, 6}}, {-1, 0}},
        {"up and left blocked: right", {{0, 5, 6}, {-5, 0, 6}}, {1, 0}},
        {"only down free", {{0, 5, 6}, {-5, 0, 6}, {5, 0, 6}}, {0, -1}},
        {"every probe blocked: none", {{0, 5, 6}, {-5, 0, 6}, {5, 0, 6}, {0, -5, 6}}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        for (eng::Vector3 kde : c.bloky) Kostka(kde);
        Kroky(2);
        Kostka({0, 0, 10});
        Kroky(2);
        EXPECT_EQ(Navrh(), c.navrh);
        for (eng::GameObject* b : bloky) b->transform().SetPosition({0, 0, 500});
        Kroky(30);
        EXPECT_EQ(Navrh(), eng::Vector2(0, 0)) << "every block gone, the hold ran out";
        for (eng::GameObject* b : bloky) eng::Destroy(b);
        bloky.clear();
        Kroky(2);
    }
    EXPECT_EQ(doteky->pocet, 0) << "the probes' contacts never reach the flying body";
}

TEST_F(Autopilot, AProposalHoldsForATenthOfGameTimeAndContactsChangeNothingMeanwhile) {
    eng::GameObject* vpredu = Kostka({0, 0, 10});
    Kroky(2);
    ASSERT_EQ(Navrh(), eng::Vector2(0, 1));
    eng::Time::SetTimeScale(0.5f);
    vpredu->transform().SetPosition({0, 0, 500});
    Kostka({0, 5, 6});  // up is blocked now: a new proposal would be left
    const double zacatek = eng::Time::time();
    while (eng::Time::time() - zacatek < 0.08) {
        Kroky(1);
        EXPECT_EQ(Navrh(), eng::Vector2(0, 1)) << "held";
        EXPECT_TRUE(AutopilotManager::instance->presouvam);
    }
    while (eng::Time::time() - zacatek < 0.12) Kroky(1);
    EXPECT_EQ(Navrh(), eng::Vector2(0, 0)) << "released after 0.1 s of game time";
    EXPECT_FALSE(AutopilotManager::instance->presouvam);
    vpredu->transform().SetPosition({0, 0, 10});
    Kroky(4);
    EXPECT_EQ(Navrh(), eng::Vector2(-1, 0)) << "the next contact takes the first free probe again";
}

TEST_F(Autopilot, TheProbesFollowTheFlyingBody) {
    telo->transform().SetPosition({20, 3, 400});
    Kroky(2);
    Kostka({20, 3, 410});
    Kroky(2);
    EXPECT_EQ(Navrh(), eng::Vector2(0, 1));
}

}  // namespace
