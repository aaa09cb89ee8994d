// The chain of segments: the order of a look's sequence, the spacing and offsets in size units,
// the look-ahead, gaps, removal behind the body and the guards against bad looks.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/_Skripty/_Engine/Blok/prostredi_fixture.h"

namespace {

using hra::ProstrediVzhled;
using test::kJednotka;
using test::ProstrediFixture;

// Keeps the body far behind, so only the test's own calls place segments.
class ProstrediRetez : public ProstrediFixture {
protected:
    // The base set-up runs first because Telo needs the objects it builds. At -100000 the body is
    // far behind the look-ahead distance, so the generation routine adds no segment between the
    // tests' own calls.
    void SetUp() override {
        ProstrediFixture::SetUp();
        Telo(-100000);
        // This step lets the chain place its garage at the origin, so the first VyrobNoveBloky of
        // a test already gives the look's first entry.
        tw.Step();
    }
    // Named T0, T1 and so on in list order, so a sequence can be compared by the names Puvod
    // returns.
    std::vector<hra::Blok*> Sablony(int pocet, float delka = 40) {
        std::vector<hra::Blok*> t;
        for (int i = 0; i < pocet; ++i) t.push_back(Sablona("T" + std::to_string(i), delka));
        return t;
    }
    // Reads the last segment after each call. A call that places nothing would repeat the previous
    // name, so this suits looks without gaps.
    std::vector<std::string> Poloz(int kolikrat) {
        std::vector<std::string> puvod;
        for (int i = 0; i < kolikrat; ++i) {
            prostredi->VyrobNoveBloky();
            puvod.push_back(Puvod(Posledni()));
        }
        return puvod;
    }
};

// One restart index and the template names expected in order; the length of poradi also sets how
// many segments are placed.
struct Cyklus {
    int startCyklovani;
    std::vector<std::string> poradi;
};

class ProstrediCyklovani : public ProstrediRetez, public ::testing::WithParamInterface<Cyklus> {};

TEST_P(ProstrediCyklovani, SequenceStartsAgainAtItsClampedRestartIndex) {
    prostredi->SetSoucasneProstredi(Vzhled(Sablony(5), GetParam().startCyklovani));
    EXPECT_EQ(Poloz(int(GetParam().poradi.size())), GetParam().poradi);
}

// With five templates, restart 3 runs T0 to T4 and then repeats T3, T4. Restart 7 is clamped to
// the last index 4, so T4 repeats, and -2 is clamped to 0, which replays the whole list.
INSTANTIATE_TEST_SUITE_P(
    Prostredi, ProstrediCyklovani,
    ::testing::Values(Cyklus{3, {"T0", "T1", "T2", "T3", "T4", "T3", "T4", "T3", "T4"}},
                      Cyklus{0, {"T0", "T1", "T2", "T3", "T4", "T0", "T1"}},
                      Cyklus{7, {"T0", "T1", "T2", "T3", "T4", "T4", "T4"}},
                      Cyklus{-2, {"T0", "T1", "T2", "T3", "T4", "T0", "T1"}}));

// Two placements leave the index at 2. Entry 2 of the reversed look is t[0], hence T0; the index
// then passes the end and restarts at entry 0, which is t[2], hence T2.
TEST_F(ProstrediRetez, AnotherLookGoesOnWithTheSequenceIndex) {
    std::vector<hra::Blok*> t = Sablony(3);
    prostredi->SetSoucasneProstredi(Vzhled(t));
    Poloz(2);
    prostredi->SetSoucasneProstredi(Vzhled({t[2], t[1], t[0]}));
    EXPECT_EQ(Poloz(2), (std::vector<std::string>{"T0", "T2"}));
}

// The two lengths differ so that the second gap tells whose length counts: 40 units is the new
// segment's own, while the previous one's would give 10.
TEST_F(ProstrediRetez, EachSegmentLiesItsLengthTimesTheSizeUnitFurther) {
    hra::Blok* kratky = Sablona("Kratky", 10);
    hra::Blok* dlouhy = Sablona("Dlouhy", 40);
    prostredi->SetSoucasneProstredi(Vzhled({kratky, dlouhy, kratky}));
    std::vector<float> z;
    for (int i = 0; i < 3; ++i) {
        prostredi->VyrobNoveBloky();
        z.push_back(Posledni()->position().z);
    }
    EXPECT_NEAR(z[0], 10 * kJednotka, 1e-3) << "after the garage at the origin";
    EXPECT_NEAR(z[1] - z[0], 40 * kJednotka, 1e-3) << "the new template's own length";
    EXPECT_NEAR(z[2] - z[1], 10 * kJednotka, 1e-3);
    EXPECT_EQ(Posledni()->parent(), rodic) << "under the run controller's segment parent";
    // Compared as the angle between two rotations, since equal rotations can have different Euler
    // components.
    EXPECT_LT(eng::Angle(Posledni()->rotation(), eng::Euler(-90, 0, 0)), 0.01f);
}

// The flags switch on the look's range, the entry's range and the cube mode. popis becomes part of
// the test name, so it must be unique and free of spaces.
struct OffsetPripad {
    const char* popis;
    bool vzhled, polozka, kostka;
    eng::Vector2 x, y;  // expected ranges of the sideways and vertical steps, in size units
};

class ProstrediOffset : public ProstrediRetez, public ::testing::WithParamInterface<OffsetPripad> {};

TEST_P(ProstrediOffset, StepsAreDrawnFromTheRangeThatApplies) {
    const OffsetPripad& p = GetParam();
    ProstrediVzhled* v = Vzhled({Sablona("A", 20)});
    // Both ranges are filled in for every case and only the flags differ. They do not overlap, so
    // a step drawn from the wrong one falls outside the expected bounds.
    v->offset = {p.vzhled, {-2, 2}, {-1, 2}};
    v->prostredi[0].offset = {p.polozka, {5, 6}, {-4, -3}};
    if (p.kostka) hra::VR_System::_vr = hra::VR_System::VR::MergeCube;
    prostredi->SetSoucasneProstredi(v);
    // Starting from the garage's position makes the first placed segment count as a step too.
    eng::Vector3 predchozi = Posledni()->position();
    eng::Vector2 nejmensi(1e9f), nejvetsi(-1e9f);
    for (int i = 0; i < 200; ++i) {
        prostredi->VyrobNoveBloky();
        // World distance is divided back into size units, the units in which the ranges are given.
        eng::Vector3 krok = (Posledni()->position() - predchozi) / kJednotka;
        predchozi = Posledni()->position();
        nejmensi = glm::min(nejmensi, eng::Vector2(krok.x, krok.y));
        nejvetsi = glm::max(nejvetsi, eng::Vector2(krok.x, krok.y));
    }
    // Absorbs rounding from the division, and keeps a tolerance above zero where the expected
    // range has no width.
    const float e = 1e-3f;
    EXPECT_GE(nejmensi.x, p.x[0] - e);
    EXPECT_LE(nejvetsi.x, p.x[1] + e);
    EXPECT_GE(nejmensi.y, p.y[0] - e);
    EXPECT_LE(nejvetsi.y, p.y[1] + e);
    // A drawn range is used across its width, not at one point.
    EXPECT_NEAR(nejvetsi.x - nejmensi.x, p.x[1] - p.x[0], 0.1f * (p.x[1] - p.x[0]) + e);
    // For the look's vertical range, 3 wide, the 200 draws must span at least about 2.7.
    EXPECT_NEAR(nejvetsi.y - nejmensi.y, p.y[1] - p.y[0], 0.1f * (p.y[1] - p.y[0]) + e);
}

INSTANTIATE_TEST_SUITE_P(
    Prostredi, ProstrediOffset,
    ::testing::Values(OffsetPripad{"NoRange", false, false, false, {0, 0}, {0, 0}},
                      OffsetPripad{"LookRange", true, false, false, {-2, 2}, {-1, 2}},
                      OffsetPripad{"EntryRangeWins", true, true, false, {5, 6}, {-4, -3}},
                      OffsetPripad{"EntryRangeAlone", false, true, false, {5, 6}, {-4, -3}},
                      OffsetPripad{"ArCubeFliesStraight", true, true, true, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.popis); });

// ---- the generation routine ----

class ProstrediGenerovani : public ProstrediFixture {};

// Setting the look with the body at 0 places the first segment at 16.5 at once. With the body at
// 200 the last must reach 282.5: 17 x 16.5 is 280.5, still short, so the 18th at 297 ends it after
// 17 frames.
TEST_F(ProstrediGenerovani, TheCorridorKeepsAheadOfTheBodyOneSegmentPerFrame) {
    Telo(0);
    tw.Step();
    ASSERT_EQ(Puvod(Posledni()), "Garaz");
    prostredi->SetSoucasneProstredi(Vzhled({Sablona("A", 10)}));
    Telo(200);
    const float predstih = 50 * kJednotka;
    int snimky = 0;
    while (Posledni()->position().z - predstih < 200) {
        float z = Posledni()->position().z;
        tw.Step();
        ASSERT_NEAR(Posledni()->position().z - z, 10 * kJednotka, 1e-3) << "exactly one segment a frame";
        // Ends the test if the chain never gets far enough ahead.
        ASSERT_LT(++snimky, 100);
    }
    float z = Posledni()->position().z;
    tw.Step(5);
    EXPECT_EQ(Posledni()->position().z, z) << "nothing more once the body is over 82.5 units behind the last";
    EXPECT_EQ(snimky, 17) << "from 1 x 16.5 until the last lies beyond 200 + 82.5";
}

TEST_F(ProstrediGenerovani, AGapPlacesNothingAndTheNextSegmentFollowsTheSameOneAFrameLater) {
    Telo(0);
    tw.Step();
    hra::Blok* a = Sablona("A", 40);
    hra::Blok* b = Sablona("B", 20);
    // A null entry is a gap. A lands at 66, still short of the 82.5 look-ahead, so the routine
    // goes on to the gap and then places B at 66 + 33 = 99.
    prostredi->SetSoucasneProstredi(Vzhled({a, nullptr, b}));
    ASSERT_EQ(Puvod(Posledni()), "A") << "the first test runs when the look is set";
    eng::Transform* prvni = Posledni();
    tw.Step();
    EXPECT_EQ(Posledni(), prvni) << "the gap's frame";
    tw.Step();
    ASSERT_EQ(Puvod(Posledni()), "B");
    EXPECT_NEAR(Posledni()->position().z - prvni->position().z, 20 * kJednotka, 1e-3) << "no extra distance";
}

TEST_F(ProstrediGenerovani, BadLooksPlaceNothingAndDoNotStopTheChain) {
    Telo(0);
    tw.Step();
    eng::Transform* garazova = Posledni();
    // An empty list, and a list of nothing but gaps whose restart index lies past its end.
    for (ProstrediVzhled* spatny : {Vzhled({}), Vzhled({nullptr, nullptr}, 5)}) {
        prostredi->SetSoucasneProstredi(spatny);
        // The routine gets ten frames to misbehave, then a direct call tries the same path without
        // it.
        tw.Step(10);
        prostredi->VyrobNoveBloky();
        EXPECT_EQ(Posledni(), garazova);
    }
    // Both indices are out of range: -3 is below the list, and restart 9 is clamped to 0 in a list
    // of one.
    prostredi->jakyBlok = -3;
    prostredi->SetSoucasneProstredi(Vzhled({Sablona("A", 40)}, 9));
    EXPECT_EQ(Puvod(Posledni()), "A") << "an index below the list starts again at the clamped restart";
}

TEST_F(ProstrediGenerovani, WithoutAGarageTemplateTheChainStartsAtTheOriginAndSaysSo) {
    // Cleared before the step that would place the garage.
    prostredi->garaz.prvni = nullptr;
    Telo(0);
    tw.Step();
    EXPECT_TRUE(tw.log().Contains("garaz.prvni")) << "a clear error";
    prostredi->SetSoucasneProstredi(Vzhled({Sablona("A", 40)}));
    ASSERT_TRUE(Posledni());
    EXPECT_NEAR(Posledni()->position().z, 40 * kJednotka, 1e-3);
}

// ---- removal ----

class ProstrediOdstraneni : public ProstrediFixture {
protected:
    // Setting the look places a segment at 66 and the next frame one at 132, beyond the 82.5
    // look-ahead, so three steps leave a settled corridor.
    void SetUp() override {
        ProstrediFixture::SetUp();
        Telo(0);
        tw.Step();
        prostredi->SetSoucasneProstredi(Vzhled({Sablona("A", 40, 3)}));
        tw.Step(3);
        for (const auto& b : prostredi->SeznamBloku()) segmenty.push_back(b->gameobject);
    }
    // Still in the corridor: a removed one waits inactive in the pool.
    bool Polozen(std::size_t i) const { return segmenty[i] && segmenty[i]->activeInHierarchy(); }
    // Kept apart from the controller's list, which drops removed segments, so a test can still ask
    // about each one by its index.
    std::vector<eng::Ref<eng::GameObject>> segmenty;
};

TEST_F(ProstrediOdstraneni, ASegmentGoesOnceTheBodyIsMoreThanItsPlainLengthPast) {
    ASSERT_EQ(segmenty.size(), 3u) << "the garage at 0 and two segments at 66 and 132";
    ASSERT_EQ(prostredi->PocetSegmentu(), 3);
    ASSERT_TRUE(hra::Engine::prostredi.blokDestroyTest) << "the delayed start starts removal through its hook";
    // At 105.5 the body is past the garage's 0 + 40 but not past 66 + 40 = 106. The length is not
    // multiplied by the size unit here, unlike in the spacing.
    Telo(66 + 40 - 0.5f);
    hra::Engine::prostredi.blokDestroyTest();
    tw.Step();
    EXPECT_FALSE(Polozen(0)) << "the garage: 0 + 40 lies behind";
    EXPECT_TRUE(Polozen(1)) << "66 + 40 does not, though the body is inside it at 1.65 x 40";
    Telo(66 + 40 + 0.5f);
    // The body is now past 106, but the hook's call made its test already and the next comes a
    // second later: 0.9 s is too early, 1.1 s is enough.
    tw.StepSeconds(0.9);
    EXPECT_TRUE(Polozen(1)) << "tested once a second";
    tw.StepSeconds(0.2);
    EXPECT_FALSE(Polozen(1));
    EXPECT_TRUE(Polozen(2));
    // Compared with the list, not a fixed number, because moving the body forward also makes the
    // chain add segments.
    EXPECT_EQ(prostredi->PocetSegmentu(), int(prostredi->SeznamBloku().size()));
}

TEST_F(ProstrediOdstraneni, TheBlocksGoWithTheirSegmentAndDeadEntriesLeaveTheList) {
    int predtim = tw.world().objectCount();
    // Destroyed directly, not through removal, so the controller's list keeps a dead entry until
    // its next test.
    eng::Destroy(segmenty[2].get());
    tw.Step();
    EXPECT_EQ(tw.world().objectCount(), predtim - 1 - 3 - 3) << "the segment, its three slots and three blocks";
    EXPECT_EQ(prostredi->PocetSegmentu(), 2);
    // Far behind every segment, the body gives no reason to remove a live one, so only the dead
    // entry can go.
    Telo(-1000);
    hra::Engine::prostredi.blokDestroyTest();
    EXPECT_EQ(prostredi->SeznamBloku().size(), 2u) << "the destroyed one is dropped, the others stay";
}

}  // namespace
