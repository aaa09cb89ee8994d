// A segment filling its slots on its first frame: how many specials and plain blocks, where and
// how turned and sized they land.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "_Skripty/_Engine/Blok/Blok.h"
#include "tests/support/test_world.h"

namespace {

using hra::Blok;

// Each test shapes a template, lets Vyrob copy it and run the frame in which the copy fills its
// slots, then reads the result back with Bloky. The two block templates differ in name, which is
// how specials and plain blocks are told apart.
class BlokSloty : public ::testing::Test {
protected:
    void SetUp() override {
        normalni = eng::GameObject::CreateAsset("Normal");
        specialni = eng::GameObject::CreateAsset("Special");
    }
    // A template with one group of `pocet` slots in a row, each turned a little differently.
    Blok* Sablona(int pocet) {
        eng::GameObject* go = eng::GameObject::CreateAsset("Segment");
        Blok* b = go->AddComponent<Blok>();
        Blok::BlokyTypy& s = b->bloky.emplace_back();
        for (int i = 0; i < pocet; ++i) {
            eng::Transform& slot = eng::GameObject::Create("Pozice", &go->transform())->transform();
            // Slots are 3 units apart, far more than the tolerance of 0.0001 used later to match a
            // block with its slot.
            slot.SetLocalPosition({float(i) * 3, 1, 2});
            slot.SetLocalEulerAngles({float(i) * 40, float(i) * 25, 0});
            // The slots are children of the template and the group refers to them; a copied
            // segment must end up with references to its own children.
            s.pozice.emplace_back(&slot);
        }
        s.normalni.blok = {normalni};
        s.specialni.blok = {specialni};
        return b;
    }
    // Places a copy, runs its first frame and returns it.
    Blok* Vyrob(const Blok& sablona) {
        // The copy is moved and turned so that local and world places differ: the first slot at
        // local (0, 1, 2) lies at (10, 2, 49) in the world.
        Blok* kopie = eng::Instantiate(sablona, {10, 0, 50}, eng::Euler(-90, 0, 0));
        tw.Step();
        return kopie;
    }
    static std::vector<eng::Transform*> Bloky(const Blok& b, const std::string& jmeno) {
        std::vector<eng::Transform*> out;
        // Direct children only, matched by the name a copy gets from its template, so the slots
        // are left out.
        for (eng::Transform* t : b.transform().children())
            if (t->gameObject().name() == jmeno + "(Clone)") out.push_back(t);
        return out;
    }

    test::TestWorld tw;
    eng::GameObject* normalni = nullptr;
    eng::GameObject* specialni = nullptr;
};

// One filling case. The name becomes part of the test's name, so it must be unique and made of
// letters and digits; the two flags say which template lists are kept, and the last two numbers
// are the expected blocks.
struct Plneni {
    const char* popis;
    glm::ivec2 pocet;
    bool specialniSablony, normalniSablony;
    int specialnich, normalnich;
};

class BlokPlneni : public BlokSloty, public ::testing::WithParamInterface<Plneni> {};

TEST_P(BlokPlneni, SpecialsTakeTheirSlotsFirstAndPlainBlocksFillTheRest) {
    const Plneni& p = GetParam();
    Blok* sablona = Sablona(8);
    Blok::BlokyTypy& s = sablona->bloky[0];
    // The template is changed before it is copied, because the copy fills its slots from the
    // values it was made with.
    s.specialni.pocet = p.pocet;
    if (!p.specialniSablony) s.specialni.blok.clear();
    if (!p.normalniSablony) s.normalni.blok.clear();
    Blok* b = Vyrob(*sablona);
    std::vector<eng::Transform*> specialni = Bloky(*b, "Special"), norm = Bloky(*b, "Normal");
    EXPECT_EQ(int(specialni.size()), p.specialnich);
    EXPECT_EQ(int(norm.size()), p.normalnich);
    std::set<std::tuple<float, float, float>> mista;
    for (auto* t : specialni) mista.insert({t->position().x, t->position().y, t->position().z});
    for (auto* t : norm) mista.insert({t->position().x, t->position().y, t->position().z});
    // Two blocks on one slot would share a position and fall together in the set, making it
    // smaller than the number of blocks.
    EXPECT_EQ(mista.size(), specialni.size() + norm.size()) << "one block a slot at most";
}

// Equal ends fix the draw, so each case has one right answer. Of 20 specials only 8 fit the 8
// slots and no plain block is left a place; with 2 specials and no plain templates, 6 slots stay
// empty.
INSTANTIATE_TEST_SUITE_P(
    Blok, BlokPlneni,
    ::testing::Values(Plneni{"NoSpecialsDrawn", {0, 0}, true, true, 0, 8},
                      Plneni{"NoSpecialTemplates", {3, 3}, false, true, 0, 8},
                      Plneni{"SomeSpecials", {3, 3}, true, true, 3, 5},
                      Plneni{"MoreSpecialsThanSlots", {20, 20}, true, true, 8, 0},
                      Plneni{"SpecialsWithoutPlainTemplates", {2, 2}, true, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.popis); });

TEST_F(BlokSloty, TheSpecialCountIsDrawnWithBothEndsIncluded) {
    Blok* sablona = Sablona(6);
    sablona->bloky[0].specialni.pocet = {1, 2};
    std::set<std::size_t> pocty;
    // Forty draws make it all but certain that both counts turn up if they are equally likely.
    // Earlier segments stay in the world, but each count looks only under its own segment.
    for (int i = 0; i < 40; ++i) pocty.insert(Bloky(*Vyrob(*sablona), "Special").size());
    EXPECT_EQ(pocty, (std::set<std::size_t>{1, 2}));
}

TEST_F(BlokSloty, BlocksSitOnTheirSlotsQuarterTurnedAboutTheSlotsDepthAxis) {
    Blok* sablona = Sablona(6);
    sablona->bloky[0].specialni.pocet = {0, 0};
    // This range applies to the depth alone and lies apart from the 0.8 to 1.1 of the width and
    // height, so a mixed-up axis would fail the checks.
    sablona->bloky[0].normalni.velikost = {2, 3};
    std::set<int> otocky;
    for (int i = 0; i < 10; ++i) {
        Blok* b = Vyrob(*sablona);
        std::vector<eng::Transform*> sloty;
        for (const auto& s : b->bloky[0].pozice) sloty.push_back(s.get());
        for (eng::Transform* blok : Bloky(*b, "Normal")) {
            eng::Transform* slot = nullptr;
            for (eng::Transform* s : sloty)
                if (eng::Distance(s->position(), blok->position()) < 1e-4f) slot = s;
            ASSERT_TRUE(slot) << "at a slot's position";
            EXPECT_EQ(blok->parent(), &b->transform()) << "a child of the segment";
            EXPECT_LT(eng::Angle(blok->forward(), slot->forward()), 1.5f) << "tilted less than a degree";
            // The angle between two directions runs only from 0 to 180, so a quarter turn either
            // way reads as 90. The cross product against the slot's forward axis gives the side: a
            // turn of 270 gives 90, points against the axis and is noted as -1.
            float otocka = eng::Angle(slot->right(), blok->right());
            int ctvrt = eng::RoundToInt(otocka / 90);
            EXPECT_NEAR(otocka, 90.f * float(ctvrt), 1.5f);
            bool zaporna = eng::Dot(eng::Cross(slot->right(), blok->right()), slot->forward()) < 0;
            otocky.insert(ctvrt == 1 && zaporna ? -1 : ctvrt);
            eng::Vector3 s = blok->localScale();
            EXPECT_TRUE(s.x >= 0.8f && s.x <= 1.1f && s.y >= 0.8f && s.y <= 1.1f) << s.x << " " << s.y;
            EXPECT_TRUE(s.z >= 2 && s.z <= 3) << s.z;
        }
    }
    // Sixty blocks are looked at, so each of the four turns should come up even though they are
    // drawn at random.
    EXPECT_EQ(otocky, (std::set<int>{0, 1, -1, 2})) << "every quarter turn occurs";
}

TEST_F(BlokSloty, SpecialsAreSizedUniformlyOrByDepthAsTheirGroupSays) {
    Blok* sablona = Sablona(4);
    auto& p = sablona->bloky[0].specialni;
    p.pocet = {4, 4};
    // Chosen outside 0.8 to 1.1, so the width shows which rule was used: at least 1.5 when sized
    // uniformly, at most 1.1 when only the depth follows the range.
    p.velikost = {1.5f, 2.5f};
    p.velikostStejna = true;
    for (eng::Transform* t : Bloky(*Vyrob(*sablona), "Special")) {
        eng::Vector3 s = t->localScale();
        EXPECT_TRUE(s.x == s.y && s.y == s.z && s.x >= 1.5f && s.x <= 2.5f) << s.x << " " << s.y << " " << s.z;
    }
    // Changes the template and not the copy already placed, so a second copy is made to see the
    // other rule.
    p.velikostStejna = false;
    for (eng::Transform* t : Bloky(*Vyrob(*sablona), "Special")) {
        eng::Vector3 s = t->localScale();
        EXPECT_TRUE(s.x >= 0.8f && s.x <= 1.1f && s.z >= 1.5f && s.z <= 2.5f) << s.x << " " << s.z;
    }
}

TEST_F(BlokSloty, MissingSlotsAndTemplatesPlaceNothing) {
    Blok* sablona = Sablona(5);
    Blok::BlokyTypy& s = sablona->bloky[0];
    // The list now has six entries but still only five real slots, so at most five blocks can be
    // placed.
    s.pozice.insert(s.pozice.begin() + 2, nullptr);
    s.normalni.blok = {nullptr};
    s.specialni.pocet = {9, 9};
    // A draw may land on the null template and leave its slot empty, so the number of specials is
    // not fixed, only limited to 5.
    s.specialni.blok = {specialni, nullptr};
    Blok* b = Vyrob(*sablona);
    std::size_t specialni = Bloky(*b, "Special").size();
    EXPECT_LE(specialni, 5u);
    EXPECT_TRUE(Bloky(*b, "Normal").empty());
    // Five slots plus the specials found make up all the children, so nothing nameless was added
    // for a null slot or template.
    EXPECT_EQ(b->transform().childCount(), int(5 + specialni)) << "the slots and the specials that had a template";
}

TEST_F(BlokSloty, GroupsFillInTurnAndTheSegmentCopiesKeepTheirOwnSlots) {
    Blok* sablona = Sablona(3);
    // A copy of the first group refers to the same slots. Its plain blocks are made from the other
    // template, so the names show which group placed them.
    Blok::BlokyTypy druha = sablona->bloky[0];
    druha.normalni.blok = {specialni};
    druha.specialni.pocet = {0, 0};
    sablona->bloky[0].specialni.pocet = {0, 0};
    sablona->bloky.push_back(druha);
    Blok* b = Vyrob(*sablona);
    // The reference must have been moved to the copy's own slot; otherwise the blocks would be
    // placed by the template's slots.
    EXPECT_EQ(b->bloky[0].pozice[0]->parent(), &b->transform()) << "the copy's slots, not the template's";
    EXPECT_EQ(Bloky(*b, "Normal").size(), 3u);
    EXPECT_EQ(Bloky(*b, "Special").size(), 3u) << "the second group over the same slots";
    EXPECT_EQ(b->gameobject.get(), &b->gameObject()) << "the object removed with the segment";
}

}  // namespace
