// The special blocks: destructible, speed gate, breakable, random material and the eraser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Poll/PollManager.h"
#include "_Skripty/_Engine/Blok/BlokNastaveniBarvy.h"
#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "_Skripty/_Engine/Blok/BlokZrychleni.h"
#include "_Skripty/_Engine/Blok/Mazani.h"
#include "_Skripty/_Engine/Blok/Rozbitelne.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics.h"
#include "engine/render/meshes.h"
#include "engine/render/text_mesh.h"
#include "engine/store/prefs.h"
#include "tests/_Skripty/_Engine/Blok/prostredi_fixture.h"
#include "tests/support/menu_run.h"

namespace {

using test::ProstrediFixture;

// A run controller, the explosion pool of the shooting resources and a shot to hit with.
class BlokSpecialni : public ProstrediFixture {
protected:
    // Builds the chain by which a breaking block gets its explosion: EngineStrileni names the
    // pool, and the pool clones the Vybuch asset. Pool and EngineStrileni sit on one object, and
    // the pool is kept in vybuchy so that tests can count its loans.
    void SetUp() override {
        ProstrediFixture::SetUp();
        eng::GameObject::Create("PollSystem")->AddComponent<hra::PollSystem>();
        eng::GameObject* vybuch = eng::GameObject::CreateAsset("Vybuch");
        vybuch->AddComponent<hra::PollObjekt>();
        eng::GameObject* go = eng::GameObject::Create("EngineStrileni");
        vybuchy = go->AddComponent<hra::PollManager>();
        vybuchy->instance.objekty = {vybuch};
        go->AddComponent<hra::EngineStrileni>()->vybuch.objektPM = vybuchy;
        kvalita = eng::GameObject::Create("Kvalita")->AddComponent<hra::KvalitaSystem>();
        strela = eng::GameObject::Create("Strela");
        strela->SetTag("Strela");
        // A collision made by hand with only the other object filled in. Passing it straight to
        // OnCollisionEnter lets most tests hit a block without running physics, and the tag on
        // strela is what makes it a shot.
        zasah.gameObject = strela;
        Telo(-1000);
    }
    // Explosions are counted as loans from the pool, so no test has to search the scene for
    // effects.
    int Vybuchy() const { return vybuchy->pocetPujcenych(); }

    hra::PollManager* vybuchy = nullptr;
    hra::KvalitaSystem* kvalita = nullptr;
    eng::GameObject* strela = nullptr;
    eng::Collision zasah;
};

// The fixture has the same name as the component it tests, which is why the component is written
// with hra:: throughout.
class BlokZnicitelny : public BlokSpecialni {
protected:
    void SetUp() override {
        BlokSpecialni::SetUp();
        material = std::make_shared<eng::Material>(eng::ShaderKind::Lit, eng::Color::red());
        rozbity = eng::GameObject::CreateAsset("Rozbity");
        for (float x : {-1.f, 0.f, 1.f}) {
            eng::GameObject* kus = eng::GameObject::Create("Kus", &rozbity->transform());
            // Raising the pieces by 0.5 gives the middle one a direction away from the block's
            // centre as well. At height 0 it would lie exactly in the centre and have no outward
            // side.
            kus->transform().SetLocalPosition({x, 0.5f, 0});
            kus->AddComponent<eng::MeshFilter>(eng::Meshes::Cube());
            kus->AddComponent<eng::MeshRenderer>();
            // Colliders of 0.4 spaced 1 apart do not touch, so the pieces do not push one another.
            kus->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(0.4f));
            // Without gravity, the velocity a piece has after the break comes from the blast
            // alone.
            kus->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
        }
        segment = eng::GameObject::Create("Segment");
        segment->transform().SetPosition({0, 0, 100});
        eng::GameObject* go = eng::GameObject::Create("Kostka(Clone)", &segment->transform());
        // Three unequal factors show whether the broken version takes over the whole scale and not
        // a single number.
        go->transform().SetLocalScale({1.1f, 0.9f, 2});
        go->AddComponent<eng::MeshFilter>(eng::Meshes::Cube());
        auto* r = go->AddComponent<eng::MeshRenderer>(material);
        go->AddComponent<eng::BoxCollider>();
        auto* rb = go->AddComponent<eng::Rigidbody>();
        // A kinematic body is not pushed by hits, so the block's position still marks the centre
        // of the blast afterwards.
        rb->SetIsKinematic(true);
        blok = go->AddComponent<hra::BlokZnicitelny>();
        blok->novyObjekt = rozbity;
        engine->bonusBody.objekty = 25;
        tw.Step();
        EXPECT_EQ(blok->mesh.get(), r) << "its own renderer when none is set";
    }
    // Calls the handler directly, so hits still arrive after the block has been deactivated and
    // its own znicen state has to turn them away. The pointer stays valid because a broken block
    // is switched off, not destroyed.
    void Zasahni(int kolikrat) {
        for (int i = 0; i < kolikrat; ++i) blok->OnCollisionEnter(zasah);
    }

    eng::MaterialPtr material;
    eng::GameObject* rozbity = nullptr;
    eng::GameObject* segment = nullptr;
    hra::BlokZnicitelny* blok = nullptr;
};

// Nine hits leave one of the ten lives. The tenth does everything at once: points, statistics,
// hiding the block and creating the pieces. The five hits that follow must change none of it, down
// to the same instance in instNovy.
TEST_F(BlokZnicitelny, TheTenthShotBreaksItAndLaterShotsDoNothing) {
    Zasahni(9);
    EXPECT_FALSE(blok->znicen);
    EXPECT_TRUE(blok->gameObject().activeSelf());
    EXPECT_EQ(engine->bonusoveBody, 0);
    Zasahni(1);
    EXPECT_TRUE(blok->znicen);
    EXPECT_FALSE(blok->gameObject().activeSelf());
    EXPECT_EQ(engine->bonusoveBody, 25);
    EXPECT_EQ(engine->statistika.objekty, 1);
    eng::GameObject* novy = blok->instNovy.get();
    ASSERT_TRUE(novy);
    EXPECT_EQ(novy->transform().parent(), rodic) << "under the segments' parent, so world shifts move it";
    EXPECT_EQ(novy->transform().localScale(), eng::Vector3(1.1f, 0.9f, 2));
    EXPECT_EQ(novy->transform().position(), blok->transform().position());
    // The pieces were built without a material, so the red one can only have come from the block.
    for (eng::MeshRenderer* r : novy->GetComponentsInChildren<eng::MeshRenderer>()) EXPECT_EQ(r->sharedMaterial(), material);
    Zasahni(5);
    EXPECT_EQ(engine->bonusoveBody, 25);
    EXPECT_EQ(engine->statistika.objekty, 1);
    EXPECT_EQ(blok->instNovy.get(), novy);
}

// Twenty collisions would use up the ten lives twice over if the other object's tag were ignored.
TEST_F(BlokZnicitelny, OnlyShotsCount) {
    eng::GameObject* jiny = eng::GameObject::Create("Litatko");
    jiny->SetTag("Player");
    eng::Collision naraz;
    naraz.gameObject = jiny;
    for (int i = 0; i < 20; ++i) blok->OnCollisionEnter(naraz);
    EXPECT_EQ(blok->zivoty, 10);
}

TEST_F(BlokZnicitelny, ThePiecesAreBlownAwayFromTheBlock) {
    Zasahni(10);
    // The steps let physics turn the blast into movement before velocities are read.
    tw.Step(3);
    eng::Vector3 stred = blok->transform().position();
    auto kusy = blok->instNovy->GetComponentsInChildren<eng::Rigidbody>();
    ASSERT_EQ(kusy.size(), 3u);
    for (eng::Rigidbody* kus : kusy) {
        eng::Vector3 ven = kus->transform().position() - stred;
        // A positive dot product means that the velocity points less than 90 degrees away from the
        // outward direction. For the middle piece that direction is straight up.
        EXPECT_GT(eng::Dot(kus->velocity(), ven), 0) << "moving outwards";
    }
}

TEST_F(BlokZnicitelny, ExplosionEffectsNeedGraphicsAboveTheLowestStep) {
    kvalita->SetStupenGrafiky(0);
    // With the chance at 1, a count of zero can only come from the graphics step.
    blok->partiklyPomer = 1;
    Zasahni(10);
    EXPECT_EQ(Vybuchy(), 0);
}

// A chance of 1 makes the count exact: one effect for each of the three pieces.
TEST_F(BlokZnicitelny, EachPieceGetsAnEffectAtItsChance) {
    kvalita->SetStupenGrafiky(3);
    blok->partiklyPomer = 1;
    Zasahni(10);
    EXPECT_EQ(Vybuchy(), 3);
}

// A row pairs the machine's z with the number of shakes expected from a block at z 100.
struct Otres {
    float zStroje;
    int otresu;
};

class BlokZnicitelnyOtres : public BlokZnicitelny, public ::testing::WithParamInterface<Otres> {};

// The block lies at z 100; the shake reaches 20 x 1.65 = 33 units along z either way.
TEST_P(BlokZnicitelnyOtres, ABlockBrokenNearTheMachineShakesTheCamera) {
    auto* kamera = eng::GameObject::Create("Kamera")->AddComponent<hra::ChovaniKamery>();
    eng::GameObject* stroj = eng::GameObject::Create("Stroj");
    stroj->transform().SetPosition({4, 0, GetParam().zStroje});
    hra::Engine::soucasneLitatko = stroj->AddComponent<hra::Litatko>();
    Zasahni(10);
    EXPECT_EQ(kamera->PocetShake(), GetParam().otresu);
    Zasahni(10);
    EXPECT_EQ(kamera->PocetShake(), GetParam().otresu) << "once broken, no more shakes";
    // soucasneLitatko is static and outlives the test, so it is cleared by hand before the machine
    // goes away.
    hra::Engine::soucasneLitatko = nullptr;
}

// The distances along z are 20, 32.5, 34, 30 and 40. With a reach of 33 the first, second and
// fourth shake the camera. The pair 67.5 and 66 brackets the limit on the near side.
INSTANTIATE_TEST_SUITE_P(Blok, BlokZnicitelnyOtres,
                         ::testing::Values(Otres{80, 1}, Otres{67.5f, 1}, Otres{66, 0}, Otres{130, 1}, Otres{140, 0}));

// The pieces hang under the segments' parent and not under the segment, so destroying the segment
// does not take them along by itself. The block has to remove them, even though it is already
// inactive by then.
TEST_F(BlokZnicitelny, TheBrokenVersionGoesWithItsSegment) {
    Zasahni(10);
    // A Ref turns null when its object is destroyed, so it can be tested afterwards, where a plain
    // pointer would dangle.
    eng::Ref<eng::GameObject> novy = blok->instNovy;
    ASSERT_TRUE(novy);
    eng::Destroy(segment);
    tw.Step(2);
    EXPECT_FALSE(novy) << "pieces do not pile up under the segments' parent";
    EXPECT_FALSE(rodic->Find("Rozbity(Clone)"));
}

// This hit goes through real physics. The shot starts 3 units before the centre, and with the
// block's half depth of 1 and its own radius of 0.2 it has 1.8 to cover, about 0.06 seconds at 30
// a second. The rest of the 0.3 seconds shows that one contact takes one life and no more.
TEST_F(BlokZnicitelny, AShotBodyHittingItCountsOneHit) {
    strela->transform().SetPosition(blok->transform().position() + eng::Vector3(0, 0, -3));
    strela->AddComponent<eng::SphereCollider>()->SetRadius(0.2f);
    auto* rb = strela->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({0, 0, 30});
    tw.StepSeconds(0.3);
    EXPECT_EQ(blok->zivoty, 9);
}

// ---- speed gate ----

struct Zrychleni {
    // The product is clamped to 0..600, so vysledek is not always zakladni times nasobic.
    float zakladni, nasobic, vysledek;
};

// gtest finds this by argument lookup, so it has to stay in the namespace of Zrychleni. Without it
// a failing case would be shown as raw bytes.
void PrintTo(const Zrychleni& z, std::ostream* os) { *os << z.zakladni << " x " << z.nasobic; }

// The gate needs two things to agree: the Player tag on whatever enters and the machine in
// soucasneLitatko. SetUp makes one object satisfy both, and the tests then bring in objects that
// satisfy only part.
class BlokZrychleniGate : public BlokSpecialni, public ::testing::WithParamInterface<Zrychleni> {
protected:
    void SetUp() override {
        BlokSpecialni::SetUp();
        eng::GameObject* stroj = eng::GameObject::Create("Stroj");
        litatko = stroj->AddComponent<hra::Litatko>();
        hra::Engine::soucasneLitatko = litatko;
        eng::GameObject* b = eng::GameObject::Create("Brana");
        b->transform().SetPosition({0, 0, 20});
        auto* spoust = b->AddComponent<eng::BoxCollider>();
        spoust->SetIsTrigger(true);
        spoust->SetSize({4, 4, 1});
        brana = b->AddComponent<hra::BlokZrychleni>();
        eng::GameObject* z = eng::GameObject::Create("EngineZvuky");
        zvuky = z->AddComponent<hra::EngineZvuky>();
        zvuky->audioSource = z->AddComponent<eng::AudioSource>();
        std::vector<float> ticho(100, 0.f);
        zvuky->zrychleni = {eng::AudioClip::Create("zrychleni", ticho, 1, 22050), 0.7f};
        hrac = stroj->AddComponent<eng::BoxCollider>();
        stroj->SetTag("Player");
    }
    // Plays are matched by clip, so other sounds in the recording do not count.
    int Zvuku() const {
        int n = 0;
        for (const auto& p : eng::AudioSystem::Get().recording()->plays()) n += p.clip == zvuky->zrychleni.klip;
        return n;
    }

    hra::Litatko* litatko = nullptr;
    hra::BlokZrychleni* brana = nullptr;
    hra::EngineZvuky* zvuky = nullptr;
    eng::BoxCollider* hrac = nullptr;
};

TEST_P(BlokZrychleniGate, TheBaseSpeedIsMultipliedWithinZeroTo600) {
    litatko->SetRychlostLetuZakladni(GetParam().zakladni);
    brana->nasobic = GetParam().nasobic;
    brana->OnTriggerEnter(*hrac);
    EXPECT_FLOAT_EQ(litatko->RychlostLetuZakladni(), GetParam().vysledek);
    EXPECT_EQ(Zvuku(), 1);
}

// 590 * 1.1 would be 649 and is held at 600. A base of 800 is brought down to 600 even by a factor
// of 1, and a factor of -2 gives -200, which is held at 0.
INSTANTIATE_TEST_SUITE_P(Blok, BlokZrychleniGate,
                         ::testing::Values(Zrychleni{100, 1.1f, 110}, Zrychleni{590, 1.1f, 600},
                                           Zrychleni{800, 1, 600}, Zrychleni{100, 0.5f, 50},
                                           Zrychleni{100, -2, 0}));

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam must not be called here.
// The gate keeps its own default factor, which takes 100 to 110.
TEST_F(BlokZrychleniGate, OnlyTheCurrentMachineIsSpedUpOncePerPass) {
    litatko->SetRychlostLetuZakladni(100);
    eng::BoxCollider* cizi = eng::GameObject::Create("Enemy")->AddComponent<eng::BoxCollider>();
    brana->OnTriggerEnter(*cizi);
    // This one has the right tag but is not the current machine, so the tag alone must not be
    // enough.
    eng::BoxCollider* jiny = eng::GameObject::Create("Jiny Stroj")->AddComponent<eng::BoxCollider>();
    jiny->gameObject().SetTag("Player");
    brana->OnTriggerEnter(*jiny);
    EXPECT_EQ(litatko->RychlostLetuZakladni(), 100) << "neither another tag nor another machine";
    EXPECT_EQ(Zvuku(), 0);
    // Flown through for real as in the game: the machine under a body that has a tagged collider
    // of its own. One speed-up, however many colliders enter and steps it stays inside.
    eng::GameObject* telo = eng::GameObject::Create("Telo");
    telo->SetTag("Player");
    telo->AddComponent<eng::SphereCollider>()->SetIsTrigger(true);
    auto* rb = telo->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    // Passing false keeps the machine's local pose, so it rides along with the body and its
    // collider enters the gate as a second one.
    litatko->transform().SetParent(&telo->transform(), false);
    // Ten units a second for 4 seconds covers 40 units, so the body enters the gate at z 20 after
    // about 2 seconds and leaves it well before the end.
    rb->SetVelocity({0, 0, 10});
    tw.StepSeconds(4);
    EXPECT_FLOAT_EQ(litatko->RychlostLetuZakladni(), 110);
    EXPECT_EQ(Zvuku(), 1);
}

// The game's own scene: a Cannoneer flies straight along the corridor through its gates. Each
// gate counts its pass apart from the speed-up, so a gate firing twice shows as more sounds
// than gates and a base speed of 1.21 per gate.
TEST(BlokZrychleniMenu, EachGateOfTheCorridorSpeedsTheMachineUpOnceWithOneSound) {
    test::TestWorld tw(3);
    // The preference has to be stored before the run starts. The check of typ below confirms that
    // it leads to Cannoneer.
    eng::Prefs::SetInt("posunuto", 4);
    ASSERT_TRUE(test::StartRunInMenu(tw));
    hra::Engine* engine = hra::Engine::instance;
    hra::Litatko* litatko = hra::Engine::soucasneLitatko.get();
    ASSERT_EQ(litatko->typ, hra::Engine::Mode::Cannoneer);
    // Taken before the flight, because each gate overwrites the speed that would otherwise be
    // read.
    const float zaklad = litatko->rychlost.let * hra::Engine::nasobicVelikost;
    hra::EngineZvuky* zvuky = hra::EngineZvuky::instance;
    // Drops what the menu and the start of the run have played, so only sounds from the flight are
    // counted.
    eng::AudioSystem::Get().recording()->ClearPlays();
    tw.StepSeconds(20);
    ASSERT_FALSE(engine->konecHry) << "nothing stands in the turret mode's straight line";
    int brany = hra::EngineProstredi::instance->pocetBran;
    ASSERT_GE(brany, 2) << "the corridor has gates on the machine's line";
    // Two gates give a factor of 1.1 * 1.1 = 1.21. Because the factor is above 1, capping once at
    // the end gives the same result as capping at every gate.
    EXPECT_NEAR(litatko->RychlostLetuZakladni(), std::min(zaklad * std::pow(1.1f, float(brany)), 600.f), 0.01f);
    int zvuku = 0;
    for (const auto& p : eng::AudioSystem::Get().recording()->plays()) zvuku += p.oneShot && p.clip == zvuky->zrychleni.klip;
    EXPECT_EQ(zvuku, brany);
    EXPECT_EQ(zvuky->zrychleni.prehrano, brany);
}

// ---- breakable ----

class BlokRozbitelne : public BlokSpecialni {
protected:
    // The object stays inactive while its fields are filled in, so its start-up code, which writes
    // the lives into the text, sees the final values once SetActive(true) runs it. The places are
    // local, so {0, 1, 0} becomes {5, 1, 0} in the world.
    hra::Rozbitelne* Vyrob(int zivoty, std::vector<eng::Vector3> mista) {
        eng::GameObject* go = eng::GameObject::Create("Rozbitelna");
        go->SetActive(false);
        go->transform().SetPosition({5, 0, 0});
        auto* r = go->AddComponent<hra::Rozbitelne>();
        r->zivoty = zivoty;
        r->text = go->AddComponent<eng::TextMesh>();
        for (eng::Vector3 m : mista) {
            eng::GameObject* p = eng::GameObject::Create("Vybuch", &go->transform());
            p->transform().SetLocalPosition(m);
            r->poziceVybuchu.emplace_back(&p->transform());
        }
        go->SetActive(true);
        return r;
    }
    // Objects resting in the pool are left out, so these are the explosions now on loan. They keep
    // the order of FindObjectsOfType, which the first test compares with the order of the listed
    // places.
    std::vector<eng::Vector3> MistaVybuchu() const {
        std::vector<eng::Vector3> m;
        for (auto* po : eng::FindObjectsOfType<hra::PollObjekt>())
            if (!po->VPollu() && po->gameObject().name() == "Vybuch(Clone)") m.push_back(po->transform().position());
        return m;
    }
};

TEST_F(BlokRozbitelne, OneLifeBreaksAtTheFirstShotWithAnExplosionAtEveryListedPlace) {
    hra::Rozbitelne* r = Vyrob(1, {{0, 1, 0}, {0, -1, 0}});
    EXPECT_EQ(r->text->text(), "1") << "shown at creation";
    r->OnCollisionEnter(zasah);
    EXPECT_FALSE(r->gameObject().activeSelf());
    EXPECT_EQ(MistaVybuchu(), (std::vector<eng::Vector3>{{5, 1, 0}, {5, -1, 0}}));
    EXPECT_EQ(engine->bonusoveBody, 0) << "no points";
}

// The first shot leaves 2 lives, the collision with the engine's object leaves them alone, and two
// more shots use them up. With an empty list of places the single explosion appears at the
// object's own position.
TEST_F(BlokRozbitelne, EachShotTakesALifeAndWithoutPlacesItExplodesWhereItIs) {
    hra::Rozbitelne* r = Vyrob(3, {});
    r->OnCollisionEnter(zasah);
    EXPECT_EQ(r->text->text(), "2");
    eng::Collision naraz;
    naraz.gameObject = &engine->gameObject();
    r->OnCollisionEnter(naraz);
    EXPECT_EQ(r->zivoty, 2) << "the machine is not a shot";
    r->OnCollisionEnter(zasah);
    r->OnCollisionEnter(zasah);
    EXPECT_EQ(MistaVybuchu(), (std::vector<eng::Vector3>{{5, 0, 0}}));
}

}  // namespace
