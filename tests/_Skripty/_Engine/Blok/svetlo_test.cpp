// The environment's colours, the night, the breathing of the light and fog, and the segments at
// game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "engine/store/prefs.h"
#include "engine/render/particles.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/_Skripty/_Engine/Blok/prostredi_fixture.h"

namespace {

using eng::Color;
using hra::ProstrediVzhled;
using test::ProstrediFixture;

// The tests here act on the one environment object that the shared fixture provides. Each fixture
// wires its own materials, lights or template segment into that object, places the body with Telo
// and steps the world. Applying a look through SetSoucasneProstredi then sets colours, draws the
// night and starts the routine that generates segments and animates the light. Results are read
// back from the engine objects themselves, such as material colours, light intensities, layers and
// active flags. A look therefore has to be applied before night, breathing or game over can be
// observed.
constexpr Color kCervena{1, 0, 0, 1};
constexpr Color kZelena{0, 1, 0, 1};
constexpr Color kPuvodni{0.5f, 0.5f, 0.5f, 1};

// Both materials start in the same grey, which matches neither test colour, so red or green on
// them can only have come from a look.
class ProstrediBarvy : public ProstrediFixture {
protected:
    void SetUp() override {
        ProstrediFixture::SetUp();
        for (auto& m : materialy) m = std::make_shared<eng::Material>(eng::ShaderKind::Lit, kPuvodni);
        // The null between the two materials makes painting step over an empty slot before it
        // reaches materialy[1].
        prostredi->materialy.prostredi.material = {materialy[0], nullptr, materialy[1]};
        Telo(-1000);
        tw.Step();
    }
    // The leading true switches the look's colours on, and c is the one the environment materials
    // take. The look counts as a candidate for the random choice even when the caller drops the
    // returned pointer.
    ProstrediVzhled* SBarvou(Color c) {
        ProstrediVzhled* v = Vzhled({});
        v->barvy = {true, Color::white(), c};
        return v;
    }
    eng::MaterialPtr materialy[2];
};

TEST_F(ProstrediBarvy, ALookWithColoursPaintsEveryEnvironmentMaterial) {
    prostredi->SetSoucasneProstredi(SBarvou(kCervena));
    EXPECT_EQ(materialy[0]->color(), kCervena);
    EXPECT_EQ(materialy[1]->color(), kCervena);
}

// Two of the four looks are coloured, so each colour should come up about 100 times in 200 rounds.
// The bound of 60 lies more than five standard deviations (about 7 each) below that, so an even
// draw practically cannot fail it.
TEST_F(ProstrediBarvy, ALookWithoutColoursTakesThoseOfAnyColouredLookAtRandom) {
    SBarvou(kCervena);
    SBarvou(kZelena);
    Vzhled({});
    ProstrediVzhled* bez = Vzhled({});
    int cervene = 0, zelene = 0;
    for (int i = 0; i < 200; ++i) {
        prostredi->SetSoucasneProstredi(bez);
        Color c = materialy[0]->color();
        cervene += c == kCervena;
        zelene += c == kZelena;
        // One draw has to serve all the materials: with a draw for each, the two would disagree in
        // about half of the rounds.
        ASSERT_EQ(materialy[1]->color(), c);
    }
    EXPECT_EQ(cervene + zelene, 200) << "only coloured looks are taken";
    EXPECT_GT(cervene, 60);
    EXPECT_GT(zelene, 60);
}

// No draw can succeed here, so the search has to give up by itself instead of drawing again
// without end. It then logs a message and leaves the grey in place.
TEST_F(ProstrediBarvy, WithNoColouredLookTheSearchEndsAndTheColoursStay) {
    ProstrediVzhled* bez = Vzhled({});
    Vzhled({});
    prostredi->SetSoucasneProstredi(bez);
    EXPECT_EQ(materialy[0]->color(), kPuvodni);
    EXPECT_TRUE(tw.log().Contains("zadny vzhled nema zapnute barvy"));
}

// One row of the cockpit test. The toggle is created only when there is a camera to hold it, and
// hodnota is stored only when there is a toggle, so it has no effect in the last two rows.
struct Kabina {
    const char* popis;
    bool kamera, toggle;
    int hodnota;
    bool obarveno;
};

class ProstrediKabina : public ProstrediBarvy, public ::testing::WithParamInterface<Kabina> {};

// The machine's colour needs the camera, its toggle and a stored 1 together. If one of them is
// missing, the material keeps its grey, while the environment is painted in all four cases.
TEST_P(ProstrediKabina, TheMachineTakesTheLooksColourOnlyInTheCockpitView) {
    const Kabina& p = GetParam();
    auto stroj = std::make_shared<eng::Material>(eng::ShaderKind::Lit, kPuvodni);
    prostredi->materialy.litatko.material = {stroj};
    if (p.kamera) {
        auto* kamera = eng::GameObject::Create("Kamera")->AddComponent<hra::ChovaniKamery>();
        if (p.toggle) {
            auto* toggle = kamera->gameObject().AddComponent<hra::GUIToggleNastaveni>();
            toggle->klic = "Kabina";
            // The toggle's key and the stored preference share one name, and both are in place
            // before the look is applied.
            eng::Prefs::SetInt("Kabina", p.hodnota);
            kamera->komponenty.toggleKabina = toggle;
        }
    }
    ProstrediVzhled* v = SBarvou(kCervena);
    // Green for the machine against red for the environment shows which of the look's two colours
    // reached which material.
    v->barvy.litatko = kZelena;
    prostredi->SetSoucasneProstredi(v);
    EXPECT_EQ(stroj->color(), p.obarveno ? kZelena : kPuvodni);
    EXPECT_EQ(materialy[0]->color(), kCervena) << "the environment in every view";
}

// The lambda turns popis into the test's name, so the texts must be unique and hold no spaces or
// punctuation, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Prostredi, ProstrediKabina,
                         ::testing::Values(Kabina{"CockpitOn", true, true, 1, true},
                                           Kabina{"CockpitOff", true, true, 0, false},
                                           Kabina{"NoToggle", true, false, 0, false},
                                           Kabina{"NoCamera", false, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.popis); });

// The second look carries a spread of (3, 3) that is switched off. The expected (1, 1) therefore
// rules out both taking the disabled value and keeping the (1.4, 1.2) of the look before.
TEST_F(ProstrediBarvy, TheLookSetsTheSpawnersSearchSpreadOrResetsIt) {
    auto* vytvor = eng::GameObject::Create("EnemyVytvor")->AddComponent<hra::EnemyVytvor>();
    ProstrediVzhled* siroky = Vzhled({});
    siroky->hledaniPozice = {true, {1.4f, 1.2f}};
    prostredi->SetSoucasneProstredi(siroky);
    EXPECT_EQ(vytvor->hledaniPozice, eng::Vector2(1.4f, 1.2f));
    ProstrediVzhled* vypnuty = Vzhled({});
    vypnuty->hledaniPozice = {false, {3, 3}};
    prostredi->SetSoucasneProstredi(vypnuty);
    EXPECT_EQ(vytvor->hledaniPozice, eng::Vector2(1, 1)) << "a look without its own spread";
}

// ---- night ----

class ProstrediNoc : public ProstrediFixture {
protected:
    void SetUp() override {
        ProstrediFixture::SetUp();
        // NameToLayer answers below zero for an unknown name. The guard keeps the layer from being
        // defined again when an earlier test has already named it.
        if (eng::LayerMask::NameToLayer("Noc") < 0) {
            ASSERT_TRUE(eng::LayerMask::Define(8, "Noc"));
        }
        vrstva = eng::LayerMask::NameToLayer("Noc");
        // The intensities differ so that the night copies of the two lights can be told apart
        // later.
        prostredi->osvetleni.svetlo1 = Svetlo(1);
        prostredi->osvetleni.svetlo2 = Svetlo(0.5f);
        hrac = eng::GameObject::Create("Stroj", &engine->transform());
        hrac->AddComponent<eng::MeshRenderer>();
        eng::GameObject* partikly = eng::GameObject::Create("Partikly", &hrac->transform());
        partikly->AddComponent<eng::ParticleSystem>();
        // Switched off before the night begins, so the layer change has to reach inactive children
        // as well.
        partikly->SetActive(false);
        cizi = eng::GameObject::Create("Kostka")->AddComponent<eng::MeshRenderer>();
        Telo(-1000);
        tw.Step();
    }
    eng::Light* Svetlo(float intenzita) {
        auto* l = eng::GameObject::Create("Svetlo")->AddComponent<eng::Light>();
        l->SetIntensity(intenzita);
        return l;
    }
    // A chance of 1 makes the draw certain, so the night has already begun when this returns.
    void NocniVzhled() {
        ProstrediVzhled* v = Vzhled({});
        v->noc = 1;
        prostredi->SetSoucasneProstredi(v);
    }
    // Copies are recognised by their narrowed culling mask, because the original lights keep
    // kEverything. A test that narrowed an original's mask would have it counted here too.
    std::vector<eng::Light*> Kopie() {
        std::vector<eng::Light*> kopie;
        for (eng::Light* l : eng::FindObjectsOfType<eng::Light>())
            if (l->cullingMask() != eng::LayerMask::kEverything) kopie.push_back(l);
        return kopie;
    }

    int vrstva = -1;
    eng::GameObject* hrac = nullptr;
    eng::MeshRenderer* cizi = nullptr;
};

// The night is drawn anew at each change of look, so fifty changes give a chance of zero fifty
// occasions to go wrong.
TEST_F(ProstrediNoc, ALookWithoutNightChanceIsNeverFlownAtNight) {
    ProstrediVzhled* v = Vzhled({});
    for (int i = 0; i < 50; ++i) prostredi->SetSoucasneProstredi(v);
    EXPECT_FALSE(prostredi->Noc());
    EXPECT_TRUE(Kopie().empty());
}

// A copy lights nothing but the night layer, so the player's objects have to move there to be lit
// by it. The untouched Kostka shows that the move is not applied to the whole scene.
TEST_F(ProstrediNoc, TheNightCopiesBothLightsForTheNightLayerAndMovesThePlayerThere) {
    NocniVzhled();
    ASSERT_TRUE(prostredi->Noc());
    std::vector<eng::Light*> kopie = Kopie();
    ASSERT_EQ(kopie.size(), 2u);
    for (eng::Light* l : kopie) EXPECT_EQ(l->cullingMask(), eng::LayerMask::Bit(vrstva));
    EXPECT_EQ(hrac->layer(), vrstva);
    EXPECT_EQ(hrac->transform().GetChild(0)->gameObject().layer(), vrstva) << "inactive particles too";
    EXPECT_EQ(cizi->gameObject().layer(), 0) << "only what is tagged Player";

    eng::MeshRenderer* nepritel = eng::GameObject::Create("Enemy")->AddComponent<eng::MeshRenderer>();
    prostredi->NastavGOProNoc(&nepritel->gameObject());
    EXPECT_EQ(nepritel->gameObject().layer(), vrstva) << "what starts at night is moved by its own call";
}

TEST_F(ProstrediNoc, AtNightTheLightsFadeAtTheFrameTimeRateToTheirTargets) {
    NocniVzhled();
    tw.Step(90);
    // The first step runs when the night starts, then one a frame.
    float zbyva = std::pow(1 - float(test::kFrame), 91.f);
    // Each step closes the fraction kFrame of the gap that is left. The gap starts at 1 - 0.1 =
    // 0.9, so after 91 steps the light is 0.9 * (1 - kFrame)^91 above its target.
    EXPECT_NEAR(prostredi->osvetleni.svetlo1->intensity(), 0.1f + 0.9f * zbyva, 2e-3f);
    tw.StepSeconds(30);
    // The comparison is exact on purpose: a step proportional to the gap shrinks along with it, so
    // the fade has to be closed off on the target and not left approaching it.
    EXPECT_EQ(prostredi->osvetleni.svetlo1->intensity(), 0.1f) << "the fade ends on its target";
    EXPECT_EQ(prostredi->osvetleni.svetlo2->intensity(), 0.1f);
    std::vector<float> nocni;
    for (eng::Light* l : Kopie()) nocni.push_back(l->intensity());
    // Sorting removes any dependence on the order in which the lights are found. Copies end at 0.7
    // of their original's starting intensity: 0.35 for the light of 0.5 and 0.7 for the light of
    // 1.
    std::sort(nocni.begin(), nocni.end());
    EXPECT_EQ(nocni, (std::vector<float>{0.7f * 0.5f, 0.7f * 1.f}));
}

// A second start would copy the lights again and leave four, so the count of two covers both ways
// of asking for the night: by a look and by SetNoc.
TEST_F(ProstrediNoc, TheNightCannotBeUndoneNorStartedTwice) {
    NocniVzhled();
    prostredi->SetNoc(false);
    EXPECT_TRUE(prostredi->Noc());
    NocniVzhled();
    prostredi->SetNoc(true);
    EXPECT_EQ(Kopie().size(), 2u);
}

TEST_F(ProstrediNoc, TheLightDoesNotBreatheAtNight) {
    // The same call sets the animation going in the daytime test below, so the zero at the end is
    // the night's doing and not a switch left off.
    hra::Engine::prostredi.menSvetlo(true);
    NocniVzhled();
    tw.StepSeconds(5);
    EXPECT_EQ(prostredi->animaceLerp, 0);
}

// ---- the breathing light ----

class ProstrediDychani : public ProstrediFixture {
protected:
    // The second light starts at 0.4, under the minimum of 0.6, while the first starts above it,
    // so the two must move in opposite directions. The linear curve returns its input, which keeps
    // the expected values simple.
    void SetUp() override {
        ProstrediFixture::SetUp();
        auto& o = prostredi->osvetleni;
        o.svetlo1 = eng::GameObject::Create("Svetlo 1")->AddComponent<eng::Light>();
        o.svetlo2 = eng::GameObject::Create("Svetlo 2")->AddComponent<eng::Light>();
        o.svetlo2->SetIntensity(0.4f);
        o.minimalniOsvetleni = 0.6f;
        o.prubeh = eng::AnimationCurve::Linear(0, 0, 1, 1);
        o.bila = Color::white();
        // Blue and alpha differ both from white and from each other, so each channel can be
        // checked on its own.
        o.tmava = {{0, 0, 0.2f, 0.6f}};
        o.kamera = eng::GameObject::Create("Kamera")->AddComponent<eng::Camera>();
        Telo(-1000);
        tw.Step();
    }
    // Seconds until the direction of the animation turns.
    double DoObratu() {
        // Remembering the direction at entry lets the same helper time the darkening and the
        // return.
        bool smer = prostredi->snizuji;
        double t = 0;
        // The limit of 200 simulated seconds ends the loop if the direction never turns. The
        // longest stretch expected is 47.5 seconds.
        while (prostredi->snizuji == smer && t < 200) {
            tw.Step();
            t += test::kFrame;
        }
        return t;
    }
};

TEST_F(ProstrediDychani, TheLightDarkensForAboutFortySevenSecondsAndComesBackTwiceAsFast) {
    hra::Engine::prostredi.menSvetlo(true);
    prostredi->SetSoucasneProstredi(Vzhled({}));
    // 0.95 / 0.02 is 47.5 seconds. The tolerance leaves room for the turn being noticed only at
    // the end of a whole frame.
    EXPECT_NEAR(DoObratu(), 0.95 / 0.02, 0.05) << "to 0.95 at 0.02 a second";
    float k = prostredi->animaceLerpKrivka;
    EXPECT_GE(k, 0.95f);
    // With k at 0.95 the first light has come down to 1 - 0.4 * 0.95 = 0.62 and the second has
    // risen to 0.4 + 0.2 * 0.95 = 0.59.
    EXPECT_NEAR(prostredi->osvetleni.svetlo1->intensity(), 1 + (0.6f - 1) * k, 1e-5f);
    EXPECT_NEAR(prostredi->osvetleni.svetlo2->intensity(), 0.4f + (0.6f - 0.4f) * k, 1e-5f) << "toward the minimum from below too";
    Color mlha = eng::RenderSettings::fogColor();
    EXPECT_NEAR(mlha.b, 1 + (0.2f - 1) * k, 1e-5f);
    EXPECT_NEAR(mlha.a, 1 + (0.6f - 1) * k, 1e-5f) << "alpha included";
    EXPECT_EQ(prostredi->osvetleni.kamera->backgroundColor(), mlha);
    // The way back covers 0.95 to 0.05, which at 0.04 a second takes 22.5 seconds. It turns at
    // 0.05, before the light is fully back.
    EXPECT_NEAR(DoObratu(), 0.9 / 0.04, 0.05) << "back to 0.05 at twice the rate";
}

TEST_F(ProstrediDychani, TheCurveShapesTheAnimationWithinZeroToOne) {
    prostredi->osvetleni.prubeh = eng::AnimationCurve::Linear(0, 0, 1, 4);
    prostredi->SetMenSvetlo(true);
    prostredi->SetSoucasneProstredi(Vzhled({}));
    tw.StepSeconds(5);
    EXPECT_NEAR(prostredi->animaceLerpKrivka, 4 * prostredi->animaceLerp, 1e-5f);
    tw.StepSeconds(20);
    EXPECT_EQ(prostredi->animaceLerpKrivka, 1) << "clamped";
    EXPECT_NEAR(prostredi->osvetleni.svetlo1->intensity(), 0.6f, 1e-6f);
}

// Each half supplies one of the two conditions without the other: first the switch with no look
// applied, then a look with the switch off.
TEST_F(ProstrediDychani, WithoutTheSwitchOrBeforeALookTheLightStaysStill) {
    prostredi->SetMenSvetlo(true);
    tw.StepSeconds(3);
    EXPECT_EQ(prostredi->animaceLerp, 0) << "the animation belongs to the generation routine";
    prostredi->SetMenSvetlo(false);
    prostredi->SetSoucasneProstredi(Vzhled({}));
    tw.StepSeconds(3);
    EXPECT_EQ(prostredi->animaceLerp, 0);
    EXPECT_EQ(prostredi->osvetleni.svetlo1->intensity(), 1);
}

// ---- game over ----

class ProstrediKonec : public ProstrediFixture {
protected:
    void SetUp() override {
        ProstrediFixture::SetUp();
        kvalita = eng::GameObject::Create("Kvalita")->AddComponent<hra::KvalitaSystem>();
        // The Offset child and the renderer are put on the template before the look is applied, so
        // the segments cloned from it carry them.
        hra::Blok* s = Sablona("A", 40, 4);
        eng::GameObject::Create("Offset", &s->transform());
        s->gameObject().AddComponent<eng::MeshRenderer>();
        Telo(0);
        tw.Step();
        prostredi->SetSoucasneProstredi(Vzhled({s}));
        tw.Step(3);
        segment = prostredi->SeznamBloku().back().get();
    }
    // The name separates the placed blocks from other children of the segment, such as Offset.
    std::vector<eng::Transform*> Bloky() const {
        std::vector<eng::Transform*> b;
        for (eng::Transform* t : segment->transform().children())
            if (t->gameObject().name() == "Kostka(Clone)") b.push_back(t);
        return b;
    }
    hra::KvalitaSystem* kvalita = nullptr;
    hra::Blok* segment = nullptr;
};

TEST_F(ProstrediKonec, AtTheLowestGraphicsStepTheSegmentsVanish) {
    kvalita->SetStupenGrafiky(0);
    prostredi->KonecHry();
    for (const auto& b : prostredi->SeznamBloku()) EXPECT_FALSE(b->gameObject().activeSelf());
}

TEST_F(ProstrediKonec, OtherwiseThePlacedBlocksDriveBackAndTumbleEachAtItsOwnSpeed) {
    kvalita->SetStupenGrafiky(2);
    std::vector<eng::Transform*> bloky = Bloky();
    ASSERT_EQ(bloky.size(), 4u);
    std::vector<eng::Vector3> pred;
    for (eng::Transform* b : bloky) pred.push_back(b->position());
    prostredi->KonecHry();
    EXPECT_FALSE(segment->transform().Find("Offset")->gameObject().activeSelf());
    // Only the renderer is switched off. The driving blocks are children of the segment, so
    // deactivating the segment itself would take them out of view too.
    EXPECT_FALSE(segment->GetComponent<eng::MeshRenderer>()->enabled());
    EXPECT_TRUE(segment->gameObject().activeSelf());
    tw.StepSeconds(0.5);
    for (std::size_t i = 0; i < bloky.size(); ++i) {
        float ujeto = eng::Distance(bloky[i]->position(), pred[i]);
        // Speeds run from 2 to 14 kJednotka a second, so half a second covers 1 to 7 of them. The
        // added margins absorb frame steps.
        EXPECT_GE(ujeto, 0.5f * 2 * test::kJednotka - 0.05f);
        EXPECT_LE(ujeto, 0.5f * 14 * test::kJednotka + 0.5f);
        // The angle is measured against the identity rotation.
        EXPECT_GT(eng::Angle(bloky[i]->localRotation(), eng::Quaternion(1, 0, 0, 0)), 0.5f) << "tumbling";
    }
}

// The body moves far beyond the segment after game over, which would normally make the segment due
// for recycling. Taking it back then would remove the blocks in the middle of their drive.
TEST_F(ProstrediKonec, DrivingBlocksStayWithTheirSegmentsOnceTheBodyHasPassed) {
    kvalita->SetStupenGrafiky(2);
    hra::Engine::prostredi.blokDestroyTest();
    prostredi->KonecHry();
    Telo(10000);
    tw.StepSeconds(2.5);
    EXPECT_TRUE(segment->gameObject().activeInHierarchy()) << "not handed back to the pool";
    EXPECT_EQ(Bloky().size(), 4u);
}

TEST_F(ProstrediKonec, AHideListIsHiddenInsteadOfTheOffset) {
    kvalita->SetStupenGrafiky(1);
    eng::GameObject* ozdoba = eng::GameObject::Create("Ozdoba", &segment->transform());
    // The list is set on the living segment, not on its template. Any entry in it takes the place
    // of the default choice, so Offset stays visible.
    segment->schovej = {ozdoba};
    prostredi->KonecHry();
    EXPECT_FALSE(ozdoba->activeSelf());
    EXPECT_TRUE(segment->transform().Find("Offset")->gameObject().activeSelf());
}

}  // namespace
