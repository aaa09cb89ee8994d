// One-time random variation: chances, additive transforms, exactly N objects shown, colours
// and shader values drawn from the seeded source, and the guards on empty or wrong entries.
#include <gtest/gtest.h>

#include <set>

#include "_Skripty/Nahodne/NahodnaAnimace.h"
#include "_Skripty/Nahodne/NahodnaBarva.h"
#include "_Skripty/Nahodne/NahodnaTransformace_V2.h"
#include "_Skripty/Nahodne/NahodnaZobrazeni.h"
#include "_Skripty/Nahodne/NahodnyMaterialParametr_V2.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

namespace {

using hra::NahodnaTransformace_V2;
using hra::ZobrazSchovej;

TEST(NahodnaTransformace, TheChanceRollsOnlyBetweenZeroAndOne) {
    test::TestWorld tw(11);
    eng::GameObject* go = eng::GameObject::Create("Kamen");
    auto* n = go->AddComponent<NahodnaTransformace_V2>();
    // Both size limits are 1, so a run that takes place adds exactly 1 to the scale. With the
    // scale reset to 0 below, the final x is simply the number of runs out of 1000.
    n->velikost = {true, true, 1, 1};
    // The tuples hold the chance and the lowest and highest accepted number of runs. A chance of
    // 0.25 gives about 250 runs with a deviation near 14, so 200 to 300 leaves room for chance.
    // The values 0, 1 and -1 must run all 1000 times: nothing is rolled at the ends or outside
    // them.
    for (auto [sance, od, po] : {std::tuple{0.f, 1000, 1000}, {0.25f, 200, 300}, {1.f, 1000, 1000}, {-1.f, 1000, 1000}}) {
        SCOPED_TRACE(sance);
        // Without this reset the count of the previous chance would still be in the scale and the
        // bounds below would be meaningless.
        go->transform().SetLocalScale(eng::Vector3(0));
        n->sanceNaProvedeni = sance;
        for (int i = 0; i < 1000; ++i) n->Proved();
        float kolikrat = go->transform().localScale().x;
        EXPECT_GE(kolikrat, float(od));
        EXPECT_LE(kolikrat, float(po));
    }
    // The list was left empty by the test, so the component filled it in. After four passes of
    // 1000 calls it must still hold one entry, or later runs would change the same transform
    // several times.
    EXPECT_EQ(n->transform.size(), 1u) << "its own transform, added once";
}

TEST(NahodnaTransformace, AdditivePartsAccumulateAndRotationComposesLocalFirst) {
    test::TestWorld tw;
    eng::GameObject* go = eng::GameObject::Create("Strom");
    go->transform().SetLocalEulerAngles({0, 90, 0});
    auto* n = go->AddComponent<NahodnaTransformace_V2>();
    // Each range here has equal limits, which takes the randomness out and lets the sums below be
    // checked exactly.
    n->velikost = {true, true, 0.1f, 0.1f};
    n->rotace = {true, true, {30, 0, 0}, {30, 0, 0}};
    n->pozice = {true, true, {1, 2, 3}, {1, 2, 3}};
    for (int i = 0; i < 3; ++i) n->Proved();
    // Three runs add 0.1 each to the starting scale of 1, giving 1.3. The position starts at zero
    // and gets three times (1, 2, 3), giving (3, 6, 9).
    EXPECT_NEAR(go->transform().localScale().x, 1.3f, 1e-5);
    EXPECT_EQ(go->transform().localPosition(), eng::Vector3(3, 6, 9));
    // Each turn of 30 degrees is multiplied on the right, so it acts about the object's own axes
    // after the yaw of 90. Multiplied on the left, the turns would be about the parent's axes and
    // end in another orientation.
    eng::Quaternion cekano = eng::Euler({0, 90, 0}) * eng::Euler({30, 0, 0}) * eng::Euler({30, 0, 0}) * eng::Euler({30, 0, 0});
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(go->transform().localRotation(), cekano)), 1, 1e-5);
    // Only the position stops being additive. The next run must put it at (1, 2, 3) itself, where
    // one more addition would give (4, 8, 12).
    n->pozice.aditivni = false;
    n->Proved();
    EXPECT_EQ(go->transform().localPosition(), eng::Vector3(1, 2, 3)) << "not additive: set";
}

class NahodnaZobrazeniTest : public ::testing::Test {
protected:
    // Makes n objects named "O0", "O1" and so on, all in the given state, and returns references
    // in the form the components' lists take.
    std::vector<eng::Ref<eng::GameObject>> Objekty(int n, bool aktivni) {
        std::vector<eng::Ref<eng::GameObject>> v;
        for (int i = 0; i < n; ++i) {
            v.emplace_back(eng::GameObject::Create("O" + std::to_string(i)));
            v.back()->SetActive(aktivni);
        }
        return v;
    }
    // Counts the objects switched on by their own flag, without regard to a parent. An empty
    // reference counts as 0, because the test on `o` comes before the call.
    static int Aktivnich(const std::vector<eng::Ref<eng::GameObject>>& v) {
        int n = 0;
        for (const auto& o : v) n += o && o->activeSelf();
        return n;
    }
    // As a fixture member the world is built before each test body, so the objects made by the
    // helper have a world to live in, and each test gets a new one.
    test::TestWorld tw{5};
};

TEST_F(NahodnaZobrazeniTest, ExactlyNDistinctObjectsAreSwitchedAndTooManyIsAnError) {
    auto* n = eng::GameObject::Create("Dekorace")->AddComponent<hra::NahodnaZobrazeniPocet>();
    // All five start visible, so ending with two visible means the component first hides the whole
    // group and then shows its picks.
    auto pet = Objekty(5, true);
    n->objekty = {{"", ZobrazSchovej::Zobraz, 2, pet}};
    // Repeating the run shows that each call starts the group afresh. If earlier picks stayed
    // visible, the number of active objects would soon pass 2.
    for (int pokus = 0; pokus < 20; ++pokus) {
        std::vector<eng::GameObject*> vysledek = n->Proved();
        // An assertion that stops the test, because the next line reads elements 0 and 1.
        ASSERT_EQ(vysledek.size(), 2u);
        EXPECT_NE(vysledek[0], vysledek[1]);
        EXPECT_EQ(Aktivnich(pet), 2);
        for (eng::GameObject* o : vysledek) EXPECT_TRUE(o->activeSelf());
    }
    // Six out of five cannot be met. The log is cleared next so that the message found below must
    // come from this call.
    n->objekty[0].pocet = 6;
    tw.log().Clear();
    EXPECT_TRUE(n->Proved().empty());
    // Zero, although two were visible after the last run: the group is hidden before the request
    // is found to be too large, and it is not put back.
    EXPECT_EQ(Aktivnich(pet), 0) << "the group stays in the opposite state";
    EXPECT_TRUE(tw.log().Contains("<color=red>Nemuzu chtit provadet na vice objektech nez mam!</color>"));
}

TEST_F(NahodnaZobrazeniTest, TheGuardEndsAGroupThatCannotFinish) {
    auto* n = eng::GameObject::Create("Dekorace")->AddComponent<hra::NahodnaZobrazeniPocet>();
    // The same object twice: after the first switch every pick lands on a shown object.
    auto jeden = Objekty(1, false);
    n->objekty = {{"", ZobrazSchovej::Zobraz, 2, {jeden[0], jeden[0]}}};
    // The first pick shows the object and is returned. The second wanted one can't be found, so
    // the guard ends the search with one result instead of looping forever.
    EXPECT_EQ(n->Proved().size(), 1u);
    EXPECT_TRUE(tw.log().Contains("<color=red>Ochrana pretekla!</color>"));
    // An empty entry counts without switching anything.
    n->objekty = {{"", ZobrazSchovej::Schovej, 1, {nullptr}}};
    // The single wanted pick is used up by the empty entry, so the run ends normally and there is
    // no object to return.
    EXPECT_TRUE(n->Proved().empty());
}

TEST_F(NahodnaZobrazeniTest, ASchovejGroupHidesItsObjectsAndShowsTheSwapOnes) {
    auto* n = eng::GameObject::Create("Dekorace")->AddComponent<hra::NahodnaZobrazeni>();
    // The two lists start in opposite states, so both the hiding and the showing are visible
    // changes.
    auto objekty = Objekty(3, true), prehozeni = Objekty(2, false);
    // One group with a chance of 1: its three objects are hidden and the two in the second list
    // are shown in the same run.
    n->objekty = {{"", ZobrazSchovej::Schovej, 1, false, objekty, prehozeni}};
    n->Proved();
    EXPECT_EQ(Aktivnich(objekty), 0);
    EXPECT_EQ(Aktivnich(prehozeni), 2);
    // The objects are hidden from the run before. A group that acted would show them, so a count
    // of 0 proves that it did nothing. A chance of 0 therefore means the opposite of what it means
    // for NahodnaTransformace_V2, which then runs each time.
    n->objekty = {{"", ZobrazSchovej::Zobraz, 0, false, objekty, {}}};
    n->Proved();
    EXPECT_EQ(Aktivnich(objekty), 0) << "a chance of 0 never acts";
}

TEST(NahodnaBarvaTest, OneColourPerEntryAndTheGuardsOnBadEntries) {
    test::TestWorld tw(3);
    eng::GameObject* a = eng::GameObject::Create("A");
    eng::GameObject* b = eng::GameObject::Create("B");
    auto* ra = a->AddComponent<eng::MeshRenderer>();
    auto* rb = b->AddComponent<eng::MeshRenderer>();
    auto sdileny = std::make_shared<eng::Material>();
    eng::GameObject* nositel = eng::GameObject::Create("Barva");
    // The component does its work when its object becomes active. Keeping the carrier inactive
    // until the lists are filled stops it from running on empty ones.
    nositel->SetActive(false);
    auto* n = nositel->AddComponent<hra::NahodnaBarva>();
    const std::vector<eng::Color> barvy{eng::Color::red(), {0, 1, 0, 1}, {0, 0, 1, 1}};
    n->materialBarva.resize(2);
    n->materialBarva[0].barva = barvy;
    // Each pair is a material index and a renderer. A has no material at index 1, so the third
    // pair must be logged and passed over without spoiling the first two.
    n->materialBarva[0].meshRenderer = {{0, ra}, {0, rb}, {1, ra}};
    n->materialBarva[0].zmenMaterial = true;
    n->materialBarva[0].material = {sdileny};
    // This entry aims at A's material 0 as well but has no colours. It must leave A alone: if it
    // painted anything, A would no longer match B below.
    n->materialBarva[1].meshRenderer = {{0, ra}};
    nositel->SetActive(true);
    EXPECT_EQ(ra->material()->color(), rb->material()->color()) << "both renderers of one entry alike";
    EXPECT_EQ(sdileny->color(), ra->material()->color()) << "the shared material too";
    // Which of the three colours is drawn doesn't matter here, just that it comes from the list.
    EXPECT_NE(std::find(barvy.begin(), barvy.end(), ra->material()->color()), barvy.end());
    EXPECT_TRUE(tw.log().Contains("NahodnaBarva Barva: A nema material 1"));
    EXPECT_TRUE(tw.log().Contains("NahodnaBarva Barva: prazdny seznam barev"));
}

TEST(NahodnyMaterialParametrTest, ValuesPerRendererThroughTheirPropertyBlocks) {
    test::TestWorld tw(9);
    std::vector<eng::Ref<eng::Renderer>> renderery;
    for (int i = 0; i < 8; ++i) renderery.emplace_back(eng::GameObject::Create("R")->AddComponent<eng::MeshRenderer>());
    auto* n = eng::GameObject::Create("Parametry")->AddComponent<hra::NahodnyMaterialParametr_V2>();
    // The record's property name is left as it is; the values are read back below as "_Offset".
    // The w range of 5 to 5 gives an exact value, while x may fall anywhere from 0 to 1.
    hra::NahodnyMaterialParametr_V2::HodnotaVector4 v;
    v.x = {0, 1};
    v.w = {5, 5};
    n->hodnotaVector4 = {v};
    n->hodnotaFloat = {{"_Rotace", {0, 360}}};
    // The second colour entry and the texture entry have nothing to choose from. Each must be
    // reported by its property name while the other properties are still set.
    n->hodnotaColor = {{"_BaseColor", {eng::Color::red()}}, {"_Prazdna", {}}};
    n->hodnotaTexture = {{"_Texture", {}}};
    n->renderer = renderery;
    // An empty renderer must be skipped. It is added to the component's copy of the list, so the
    // checking loop over `renderery` doesn't meet it.
    n->renderer.emplace_back(nullptr);
    tw.Step();
    std::set<float> rotace;
    for (const auto& r : renderery) {
        const eng::MaterialPropertyBlock& b = r->propertyBlock();
        rotace.insert(b.GetFloat("_Rotace"));
        EXPECT_EQ(b.GetColor("_BaseColor"), eng::Color::red());
        EXPECT_FLOAT_EQ(b.GetVector("_Offset").w, 5);
        EXPECT_GE(b.GetVector("_Offset").x, 0);
        EXPECT_LE(b.GetVector("_Offset").x, 1);
    }
    // One draw shared by all renderers would leave a single value in the set. More than 4 of 8 is
    // asked for, which leaves room for equal draws.
    EXPECT_GT(rotace.size(), 4u) << "drawn anew for each renderer";
    EXPECT_TRUE(tw.log().Contains("NahodnyMaterialParametr_V2 Parametry: _Prazdna nema barvy"));
    EXPECT_TRUE(tw.log().Contains("NahodnyMaterialParametr_V2 Parametry: _Texture nema textury"));
}

TEST(NahodnaAnimaceTest, PicksAStateSpeedAndStartAndRestartsTheCurrentOneForAnUnknownName) {
    test::TestWorld tw(4);
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddState("Klid", eng::LinearClip("klid", 1, {}, true));
    c->AddState("Mava", eng::LinearClip("mava", 1, {}, true));
    struct Case {
        std::vector<std::string> animace;
        const char* stav;
        bool log;
    };
    // A known name is played; an empty list and an unknown name both stay in "Klid", the state
    // added first. Only the unknown name is logged.
    for (const Case& k : {Case{{"Mava"}, "Mava", false}, Case{{}, "Klid", false}, Case{{"Tanec"}, "Klid", true}}) {
        SCOPED_TRACE(k.stav);
        eng::GameObject* go = eng::GameObject::Create("Postava");
        auto* a = go->AddComponent<eng::Animator>();
        a->SetController(c);
        auto* n = go->AddComponent<hra::NahodnaAnimace>();
        n->animator = a;
        n->rychlost = {0.5f, 1.5f};
        n->animace = k.animace;
        // Clearing just before the step ties the message to this pass, so that the log check below
        // can also prove its absence.
        tw.log().Clear();
        tw.Step();
        EXPECT_EQ(a->CurrentStateName(), k.stav);
        EXPECT_GE(a->speed(), 0.5f);
        EXPECT_LE(a->speed(), 1.5f);
        EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f) << "a random start";
        EXPECT_EQ(tw.log().Contains("NahodnaAnimace Postava: animator nema stav \"Tanec\""), k.log);
    }
}

}  // namespace
