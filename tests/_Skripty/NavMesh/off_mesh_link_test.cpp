// Crossing links by script: teleport, straight, jump (with the link's own override) and curve.
#include <gtest/gtest.h>

#include <vector>

#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLinkOverride_V2.h"
#include "_Skripty/NavMesh/OffMeshLink/NavMesh_OffMeshLink_V2.h"
#include "tests/_Skripty/NavMesh/postava_fixture.h"

namespace {

using eng::Vector3;
using hra::NavMesh_OffMeshLink_V2;
using Metoda = NavMesh_OffMeshLink_V2::MetodaPresunu;

// A character "A" on the ground at (0, 0, 3), sent over the link "Most" to the island.
NavMesh_OffMeshLink_V2* Skokan(Metoda metoda) {
    eng::NavMeshAgent* agent = test::NavAgent("A", {0, 0, 3});
    auto* l = agent->gameObject().AddComponent<NavMesh_OffMeshLink_V2>();
    // The component is given its agent before the scene starts, together with the way of crossing,
    // so both are there when it takes the crossing over.
    l->komponenty.navMeshAgent = agent;
    l->typPrechodu = metoda;
    // Returned so that the caller can set the values of its chosen method inside the same builder.
    return l;
}

// The starting height and depth are taken before the crossing moves the character, so the tests
// can measure relative to them.
struct Prechod {
    std::vector<Vector3> pozice;  // one per frame on the link
    float startZ = 0;
    float startY = 0;
};

// Frames from the first one on the link to the first one off it.
Prechod Prejdi(test::TestWorld& tw, eng::NavMeshAgent& a, int maxFrames = 900) {
    Prechod p;
    // The point lies on the island, behind the link, so the way there must lead over it.
    a.SetDestination({0, 0, 12});
    // One counter serves both loops, so the limit covers the approach and the crossing together. A
    // crossing that doesn't end still returns.
    int f = 0;
    while (!a.isOnOffMeshLink() && f++ < maxFrames) tw.Step();
    p.startZ = a.transform().position().z;
    p.startY = a.transform().position().y;
    while (a.isOnOffMeshLink() && f++ < maxFrames) {
        tw.Step();
        // Stored after the step, so the last entry is the position in the first frame off the
        // link.
        p.pozice.push_back(a.transform().position());
    }
    return p;
}

TEST(NavMeshOffMeshLink, TeleportPutsTheCharacterAtTheEndInTheFrameItReachesTheLink) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {true, [] { Skokan(Metoda::Teleport); }});
    auto* a = test::Najdi<eng::NavMeshAgent>("A");
    // The component needs a frame to take over the crossing. If the destination were set earlier,
    // the agent might still cross in its own way.
    tw.Step();
    EXPECT_FALSE(a->autoTraverseOffMeshLink) << "the crossing is taken away from the agent";
    a->SetDestination({0, 0, 12});
    // The position is watched here because the link is entered and left within one frame, so
    // waiting for isOnOffMeshLink would miss it.
    int f = 0;
    while (a->transform().position().z < 5 && f++ < 900) tw.Step();
    // The first position past 5 must already be near the link's far end. A gradual crossing would
    // stop this loop just beyond 5.
    EXPECT_GT(a->transform().position().z, 10.3f) << "from the ground straight onto the island";
    EXPECT_FALSE(a->isOnOffMeshLink());
    tw.StepSeconds(2);
    EXPECT_NEAR(a->transform().position().z, 12, 0.1f);
}

TEST(NavMeshOffMeshLink, TheStraightCrossingMovesAtTheAgentsSpeed) {
    test::TestWorld tw;
    // The value is a factor on the agent's speed, so 1 means exactly that speed.
    test::LoadNavYard(tw, {true, [] { Skokan(Metoda::Linearni)->linearni.rychlost = 1; }});
    auto* a = test::Najdi<eng::NavMeshAgent>("A");
    tw.Step();
    Prechod p = Prejdi(tw, *a);
    ASSERT_GE(p.pozice.size(), 10u);
    // Two frames from inside the crossing, where a full step is made; the last step may be cut
    // short by the link's end.
    float krok = p.pozice[5].z - p.pozice[4].z;
    EXPECT_NEAR(krok, a->speed * float(test::kFrame), 1e-3f);
    EXPECT_NEAR(p.pozice.back().z, 10.8f, 0.3f);
}

TEST(NavMeshOffMeshLink, AStraightCrossingAtSpeedZeroNeverEnds) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {true, [] { Skokan(Metoda::Linearni)->linearni.rychlost = 0; }});
    auto* a = test::Najdi<eng::NavMeshAgent>("A");
    tw.Step();
    // Six seconds are ample for a crossing at normal speed, and the limit is what ends this one.
    Prechod p = Prejdi(tw, *a, 90 * 6);
    EXPECT_TRUE(a->isOnOffMeshLink());
    // A factor of 0 gives steps of no length, so the character stays where it entered and holds
    // the link.
    EXPECT_NEAR(a->transform().position().z, p.startZ, 1e-4f);
}

struct SkokCase {
    const char* what;
    bool prepis;
    float vyska, trvani;
};

class NavMeshSkok : public ::testing::TestWithParam<SkokCase> {};

// The jump peaks at its height half way, after half its duration; a link's override gives its
// own values for that link only.
TEST_P(NavMeshSkok, PeaksHalfWayAtItsHeight) {
    const SkokCase& c = GetParam();
    test::TestWorld tw;
    test::LoadNavYard(tw, {false, [c] {
                               // The link is made here instead of by the yard, so that the
                               // override can be put on its object.
                               eng::OffMeshLink* most = test::NavLink("Most", {0, 0, 4.2f}, {0, 0, 10.8f});
                               Skokan(Metoda::Parabola);
                               // The override keeps its default values, which are the height 1 and
                               // duration 0.7 expected in the second case.
                               if (c.prepis) most->gameObject().AddComponent<hra::NavMesh_OffMeshLinkOverride_V2>();
                           }});
    auto* a = test::Najdi<eng::NavMeshAgent>("A");
    auto* l = test::Najdi<NavMesh_OffMeshLink_V2>("A");
    tw.Step();
    Prechod p = Prejdi(tw, *a);
    int frames = int(p.pozice.size());
    // 0.5 seconds are 45 frames and one more makes 46; with the override, 63 and one make 64.
    EXPECT_NEAR(frames, c.trvani * 90 + 1, 2) << c.what << ": the whole jump, then one frame";
    float nejvys = 0;
    int kdy = 0;
    for (int i = 0; i < frames; ++i)
        if (p.pozice[std::size_t(i)].y > nejvys) nejvys = p.pozice[std::size_t(i)].y, kdy = i;
    EXPECT_NEAR(nejvys - p.startY, c.vyska, 0.05f) << c.what;
    // Entry 0 is the position after one frame, hence the + 1. For the plain jump the peak belongs
    // near 0.25 seconds, for the override near 0.35.
    EXPECT_NEAR((kdy + 1) * test::kFrame, c.trvani / 2, 0.03f) << c.what;
    // The override's values apply during the crossing alone. If they stayed in the component, the
    // next link without an override would be jumped with them.
    EXPECT_FLOAT_EQ(l->parabola.vyska, 2) << "its own values again for the next link";
    EXPECT_FLOAT_EQ(l->parabola.trvani, 0.5f);
    tw.StepSeconds(1);
    EXPECT_NEAR(a->transform().position().z, 12, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Nav, NavMeshSkok,
                         ::testing::Values(SkokCase{"its own jump", false, 2, 0.5f},
                                           SkokCase{"the link's override", true, 1, 0.7f}));

TEST(NavMeshOffMeshLink, TheCurveCrossingAddsTheCurvesHeightOverItsDuration) {
    test::TestWorld tw;
    test::LoadNavYard(tw, {true, [] {
                               auto* l = Skokan(Metoda::Krivka);
                               // The height added rises evenly from 0 to 3, so unlike the jump it
                               // is highest at the end.
                               l->krivka.prubeh = eng::AnimationCurve::Linear(0, 0, 1, 3);
                               l->krivka.trvani = 1;
                               // The animation is switched on although this test assigns no
                               // animator; the crossing must still run to its end.
                               l->animace.aktivni = true;
                           }});
    auto* a = test::Najdi<eng::NavMeshAgent>("A");
    tw.Step();
    Prechod p = Prejdi(tw, *a);
    ASSERT_NEAR(double(p.pozice.size()), 91, 3);
    // Entry 44 is 45 frames in, half of the one second, so the curve gives 1.5. Entry 88 is 89
    // frames in and gives about 2.97.
    EXPECT_NEAR(p.pozice[44].y - p.startY, 1.5f, 0.1f) << "half way, half the curve's height";
    EXPECT_NEAR(p.pozice[88].y - p.startY, 3, 0.1f) << "rising to the end";
    // The added height ends with the crossing: the last entry is back at ground level, not 3 above
    // it.
    EXPECT_LT(p.pozice.back().y - p.startY, 0.2f) << "then it stands at the link's end";
}

}  // namespace
