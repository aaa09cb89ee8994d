// The corridor's pool: copies lent again as their templates are, warm-up for the scene's looks,
// segments and their blocks reused instead of made, and reused special blocks behaving as new.
#include <gtest/gtest.h>

#include <set>

#include "_Skripty/_Engine/Blok/BlokNastaveniBarvy.h"
#include "_Skripty/_Engine/Blok/BlokZnicitelny.h"
#include "_Skripty/_Engine/Blok/BlokZrychleni.h"
#include "_Skripty/_Engine/Blok/PollKopii.h"
#include "_Skripty/_Engine/Blok/Rozbitelne.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "tests/_Skripty/_Engine/Blok/prostredi_fixture.h"

namespace {

using hra::PollKopii;
using test::ProstrediFixture;

// Counts wakings and enablings apart: a copy wakes once in its life but is enabled on each loan,
// so the pair of numbers tells a reused copy from a new one.
class Pocitadlo : public eng::Component {
public:
    int probuzeni = 0, zapnuti = 0;
    void Awake() override { ++probuzeni; }
    void OnEnable() override { ++zapnuti; }
};

// The template carries a collider, a body, the counter and a child, so a test can spoil each kind
// of state and see whether the next loan restores it. The parking object is set before anything is
// lent.
class PollKopiiTest : public ::testing::Test {
protected:
    void SetUp() override {
        poll.NastavParkoviste(*eng::GameObject::Create("Parkoviste"));
        sablona = eng::GameObject::CreateAsset("Kostka");
        sablona->AddComponent<eng::BoxCollider>();
        auto* rb = sablona->AddComponent<eng::Rigidbody>();
        rb->SetUseGravity(false);
        sablona->AddComponent<Pocitadlo>();
        eng::GameObject* dite = eng::GameObject::Create("Dite", &sablona->transform());
        dite->transform().SetLocalPosition({0, 1, 0});
        rodic = &eng::GameObject::Create("Rodic")->transform();
        // The parent stands away from the origin to tell world from local placing: a copy asked
        // for at z 9 would end up at z 59 if the position were taken as local.
        rodic->SetPosition({0, 0, 50});
    }
    eng::GameObject* Pujc(eng::Vector3 kde) { return poll.Pujc(*sablona, rodic, kde, eng::Euler(0, 90, 0)); }

    // Declared before the pool, so it is destroyed after it: the world still exists while the pool
    // is torn down.
    test::TestWorld tw;
    PollKopii poll;
    eng::GameObject* sablona = nullptr;
    eng::Transform* rodic = nullptr;
};

// Spoils the copy's child, layer, scale, collider and velocity, returns it, and expects the next
// loan to show the template's values at the newly asked place.
TEST_F(PollKopiiTest, AReturnedCopyIsLentAgainAsTheTemplateIs) {
    eng::GameObject* kopie = Pujc({1, 2, 3});
    EXPECT_EQ(kopie->name(), "Kostka(Clone)");
    tw.Step(2);
    // This reference stays good across the return, because the copy is parked with its child and
    // not destroyed.
    eng::Transform& dite = *kopie->transform().GetChild(0);
    dite.SetLocalPosition({5, 5, 5});
    dite.gameObject().SetActive(false);
    kopie->SetLayer(8);
    kopie->transform().SetLocalScale(eng::Vector3(3));
    kopie->GetComponent<eng::BoxCollider>()->SetEnabled(false);
    kopie->GetComponent<eng::Rigidbody>()->SetVelocity({0, 0, 40});
    // Counted while the copy is still out, so an equal count after the second loan proves that
    // neither the return nor the loan made or destroyed an object.
    int objektu = tw.world().objectCount();

    poll.Vrat(*kopie);
    EXPECT_FALSE(kopie->activeInHierarchy()) << "parked asleep";
    EXPECT_EQ(poll.PocetVolnych(*sablona), 1);
    EXPECT_EQ(Pujc({-4, 0, 9}), kopie) << "the same object again";
    EXPECT_EQ(tw.world().objectCount(), objektu) << "nothing made";
    EXPECT_TRUE(kopie->activeInHierarchy());
    EXPECT_EQ(kopie->transform().parent(), rodic);
    EXPECT_LT(eng::Distance(kopie->transform().position(), {-4, 0, 9}), 1e-4f);
    EXPECT_EQ(kopie->transform().localScale(), eng::Vector3(1));
    EXPECT_EQ(dite.localPosition(), eng::Vector3(0, 1, 0));
    EXPECT_TRUE(dite.gameObject().activeSelf());
    EXPECT_EQ(kopie->layer(), 0);
    EXPECT_TRUE(kopie->GetComponent<eng::BoxCollider>()->enabled());
    EXPECT_EQ(kopie->GetComponent<eng::Rigidbody>()->velocity(), eng::Vector3(0)) << "at rest";
    EXPECT_EQ(kopie->GetComponent<Pocitadlo>()->probuzeni, 1) << "woken once, enabled on each loan";
    // One enabling for each of the two loans; parking in between must not add one.
    EXPECT_EQ(kopie->GetComponent<Pocitadlo>()->zapnuti, 2);
}

TEST_F(PollKopiiTest, WarmCopiesSleepUntilTheyAreLent) {
    poll.Zahrej(*sablona, 3);
    // The second call asks for less than is already there and so adds nothing: 3 and then 2 leaves
    // 3 free copies, not 5.
    poll.Zahrej(*sablona, 2);
    EXPECT_EQ(poll.PocetVolnych(*sablona), 3) << "up to the count, not by it";
    // The argument true includes inactive objects, which the warm copies are. None may have run
    // Awake yet, since waking belongs to the first loan.
    for (Pocitadlo* p : eng::FindObjectsOfType<Pocitadlo>(true)) EXPECT_EQ(p->probuzeni, 0);
    int objektu = tw.world().objectCount();
    // The set drops duplicates, so a size of 3 means that no copy was lent twice.
    std::set<eng::GameObject*> kopie{Pujc({0, 0, 0}), Pujc({0, 0, 5}), Pujc({0, 0, 10})};
    EXPECT_EQ(kopie.size(), 3u);
    EXPECT_EQ(tw.world().objectCount(), objektu);
    EXPECT_EQ((*kopie.begin())->GetComponent<Pocitadlo>()->probuzeni, 1);
}

// A second return of the same copy must change nothing. If it were listed twice, the two loans
// that follow would hand one object to two borrowers.
TEST_F(PollKopiiTest, ACopyReturnedTwiceIsLentOnceAndAForeignObjectIsDestroyed) {
    eng::GameObject* kopie = Pujc({0, 0, 0});
    poll.Vrat(*kopie);
    poll.Vrat(*kopie);
    EXPECT_EQ(poll.PocetVolnych(*sablona), 1);
    EXPECT_NE(Pujc({0, 0, 0}), Pujc({0, 0, 0}));
    // Made from the same template but not by the pool, so the template alone does not make an
    // object the pool's own.
    eng::Ref<eng::GameObject> cizi = eng::Instantiate(*sablona);
    poll.Vrat(*cizi);
    // The frame lets the destruction take effect before the Ref is read.
    tw.Step();
    EXPECT_FALSE(cizi);
}

TEST_F(PollKopiiTest, ACopyDestroyedByOtherMeansDropsOutAndThePoolLendsOn) {
    eng::GameObject* a = Pujc({0, 0, 0});
    eng::Ref<eng::GameObject> b = Pujc({0, 0, 5});
    poll.Vrat(*a);
    poll.Vrat(*b);
    // Destroyed while parked, so the pool still has an entry for it and must pass over that entry
    // both when counting and when lending.
    eng::Destroy(b.get());
    tw.Step();
    EXPECT_EQ(poll.PocetVolnych(*sablona), 1);
    EXPECT_EQ(Pujc({0, 0, 0}), a);
    // The only living copy is out by now, so this loan has to make a new one instead of handing
    // out the dead entry.
    eng::GameObject* novy = Pujc({0, 0, 0});
    ASSERT_TRUE(novy);
    EXPECT_NE(novy, a);
    EXPECT_TRUE(novy->activeInHierarchy());
}

TEST_F(PollKopiiTest, AReusedTriggerReportsTheNextPassAtItsNewPlace) {
    // The machine hovers at its place under the flying body.
    eng::GameObject* hrac = eng::GameObject::Create("Telo");
    // The collider and the Player tag sit on this child while the Rigidbody is on its parent, so
    // the gate is entered by a child of the moving body.
    eng::GameObject* stroj = eng::GameObject::Create("Stroj", &hrac->transform());
    stroj->SetTag("Player");
    stroj->AddComponent<eng::BoxCollider>();
    hra::Litatko* litatko = stroj->AddComponent<hra::Litatko>();
    litatko->SetRychlostLetuZakladni(100);
    hra::Engine::soucasneLitatko = litatko;
    eng::GameObject* branaSablona = eng::GameObject::CreateAsset("Brana");
    auto* spoust = branaSablona->AddComponent<eng::BoxCollider>();
    spoust->SetIsTrigger(true);
    spoust->SetSize({4, 4, 1});
    branaSablona->AddComponent<hra::BlokZrychleni>();
    auto* rb = hrac->AddComponent<eng::Rigidbody>();
    rb->SetUseGravity(false);
    // At 20 units a second the body meets the gate at z 10 after about half a second, so the
    // one-second run below carries it right through to about z 20.
    rb->SetVelocity({0, 0, 20});
    eng::GameObject* brana = poll.Pujc(*branaSablona, nullptr, {0, 0, 10}, eng::Quaternion(1, 0, 0, 0));
    tw.StepSeconds(1);
    // A pass raises the speed by a tenth: 100 becomes 110 here, and the second pass makes it 121.
    // An ASSERT, because the later numbers build on this one.
    ASSERT_FLOAT_EQ(litatko->RychlostLetuZakladni(), 110);
    poll.Vrat(*brana);
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(litatko->RychlostLetuZakladni(), 110) << "a parked gate is out of the world";
    // The body has flown on during the parked second, so the gate is placed 10 ahead of where it
    // is now and met after the same half second as before.
    eng::Vector3 pred = {0, 0, hrac->transform().position().z + 10};
    EXPECT_EQ(poll.Pujc(*branaSablona, nullptr, pred, eng::Quaternion(1, 0, 0, 0)), brana);
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(litatko->RychlostLetuZakladni(), 121) << "entered afresh where it now stands";
    // This pointer is static and outlives the test; it is cleared so that no later test reads a
    // machine from a world that is gone.
    hra::Engine::soucasneLitatko = nullptr;
}

// No frame runs between lending and reading, so the material must be chosen during the loan
// itself. A copy that kept its first colour would leave only one entry in the set, as the same
// object is returned and lent each time.
TEST_F(PollKopiiTest, AReusedBlockTakesItsColourAnew) {
    auto* barva = sablona->AddComponent<hra::BlokNastaveniBarvy>();
    barva->render = sablona->AddComponent<eng::MeshRenderer>();
    for (int i = 0; i < 3; ++i) barva->material.push_back(std::make_shared<eng::Material>());
    std::set<eng::Material*> videne;
    for (int i = 0; i < 30; ++i) {
        eng::GameObject* kopie = Pujc({0, 0, 0});
        videne.insert(kopie->GetComponent<eng::MeshRenderer>()->sharedMaterial().get());
        poll.Vrat(*kopie);
    }
    EXPECT_EQ(videne.size(), 3u);
}

// ---- through the chain ----

class ProstrediPoll : public ProstrediFixture {
protected:
    // The base goes first, because it makes the engine that Telo moves. The body is set far back
    // along z, and the tests place and remove segments by calling the two methods themselves.
    void SetUp() override {
        ProstrediFixture::SetUp();
        Telo(-100000);
        eng::GameObject* strela = eng::GameObject::Create("Strela");
        strela->SetTag("Strela");
        // One collision with an object tagged Strela serves for each hit; the tests pass it
        // straight to OnCollisionEnter and need no flying shot.
        zasah.gameObject = strela;
    }
    // Places one segment and hands back every placed one, as a run does once it has passed them.
    void PolozAOdstran() {
        prostredi->VyrobNoveBloky();
        // The limit is taken from the segment just placed, so it lies beyond that segment wherever
        // along z it landed.
        prostredi->OdstranProleteneBloky(Posledni()->position().z + 1000);
    }
    // Every slot of the template's group gets a special from `specialni`.
    hra::Blok* SeSpecialy(eng::GameObject* specialni, int sloty) {
        hra::Blok* b = Sablona("Specialni", 40, sloty);
        b->bloky[0].specialni.blok = {specialni};
        // Equal ends make the drawn count certain, and as it matches the number of slots, no plain
        // block finds room.
        b->bloky[0].specialni.pocet = {sloty, sloty};
        return b;
    }
    template <class T>
    std::vector<T*> Polozene() const {
        // Looks only under the last placed segment, so blocks of other segments or parked ones are
        // not mixed in.
        return Posledni()->gameObject().GetComponentsInChildren<T>();
    }
    int PocetKostek() const {
        int n = 0;
        // The segment's children include its slots as well, so the blocks are picked by the name
        // of their copies; each match adds 1.
        for (eng::Transform* t : Posledni()->children()) n += t->gameObject().name() == "Kostka(Clone)";
        return n;
    }

    eng::Collision zasah;
};

TEST_F(ProstrediPoll, TheWarmPoolHoldsTheMostCrowdedStretchOfEachLook) {
    hra::Blok* a = Sablona("A", 40, 3);
    hra::Blok* b = Sablona("B", 40, 2);
    // The null entry is a gap, and after the last entry the sequence goes on from index 1, so a
    // comes only once.
    Vzhled({a, b, nullptr, b}, 1);
    tw.Step();
    hra::PollKopii& poll = prostredi->poll;
    EXPECT_EQ(poll.PocetVolnych(a->gameObject()), 1) << "a, then b, gap, b, b, gap, b ...";
    EXPECT_EQ(poll.PocetVolnych(b->gameObject()), 4) << "b, gap, b, b, gap, b";
    // The two counts come from different stretches: a, b, gap, b, b needs 3 + 3 * 2 = 9 cubes,
    // while the stretch with four b needs only 4 * 2 = 8. Warming by the one with the most
    // segments would leave a cube short.
    EXPECT_EQ(poll.PocetVolnych(*Kostka()), 3 + 3 * 2) << "every slot of the fullest stretch: a and three b";
    EXPECT_EQ(poll.PocetVolnych(garaz->gameObject()), 0) << "the garage is lent at once";
}

TEST_F(ProstrediPoll, PassedSegmentsAndTheirBlocksAreLentAgainAndNothingNewIsMade) {
    hra::Blok* a = Sablona("A", 40, 3);
    prostredi->SetSoucasneProstredi(Vzhled({a}));
    tw.Step();
    // The first round may still make objects. The count is taken after it, so the fifty rounds
    // that follow must live on what was returned.
    PolozAOdstran();
    eng::Ref<eng::GameObject> segment = &Posledni()->gameObject();
    int objektu = tw.world().objectCount();
    for (int i = 0; i < 50; ++i) {
        PolozAOdstran();
        tw.Step();
    }
    EXPECT_EQ(tw.world().objectCount(), objektu);
    // Placed without being removed, so that the reused segment and its blocks can be looked at
    // while they are out.
    prostredi->VyrobNoveBloky();
    EXPECT_EQ(&Posledni()->gameObject(), segment.get()) << "the one segment copy, again and again";
    EXPECT_EQ(prostredi->PocetSegmentu(), 1);
    std::vector<eng::Transform*> bloky;
    for (eng::Transform* t : Posledni()->children())
        if (t->gameObject().name() == "Kostka(Clone)") bloky.push_back(t);
    ASSERT_EQ(bloky.size(), 3u) << "filled anew, one block a slot";
    for (eng::Transform* t : bloky) EXPECT_TRUE(t->gameObject().activeInHierarchy());
}

TEST_F(ProstrediPoll, AReusedDestructibleBlockIsWholeAndItsPiecesStartAgain) {
    eng::GameObject* rozbity = eng::GameObject::CreateAsset("Rozbity");
    eng::GameObject* kus = eng::GameObject::Create("Kus", &rozbity->transform());
    // The piece starts off its parent's origin, so a reset to zero would not pass for a reset to
    // the template's place.
    kus->transform().SetLocalPosition({1, 0, 0});
    kus->AddComponent<eng::BoxCollider>()->SetSize(eng::Vector3(0.4f));
    kus->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    eng::GameObject* znicitelna = eng::GameObject::CreateAsset("Znicitelna");
    znicitelna->AddComponent<eng::BoxCollider>();
    znicitelna->AddComponent<hra::BlokZnicitelny>()->novyObjekt = rozbity;
    prostredi->SetSoucasneProstredi(Vzhled({SeSpecialy(znicitelna, 2)}));
    tw.Step();
    std::set<hra::BlokZnicitelny*> videne;
    // Each round places the segment, breaks both blocks and hands everything back, so from the
    // second round on the checks see reused blocks and pieces.
    for (int i = 0; i < 6; ++i) {
        prostredi->VyrobNoveBloky();
        std::vector<hra::BlokZnicitelny*> bloky = Polozene<hra::BlokZnicitelny>();
        ASSERT_EQ(bloky.size(), 2u) << "round " << i;
        for (hra::BlokZnicitelny* b : bloky) {
            videne.insert(b);
            EXPECT_FALSE(b->znicen);
            EXPECT_EQ(b->zivoty, 10) << "every life back";
            // Ten direct calls use up the ten lives; the block must then have put its pieces into
            // instNovy, which the next lines read.
            for (int h = 0; h < 10; ++h) b->OnCollisionEnter(zasah);
            ASSERT_TRUE(b->znicen) << "breaks at its tenth shot again";
            eng::Transform& kusKopie = *b->instNovy->transform().GetChild(0);
            EXPECT_EQ(kusKopie.localPosition(), eng::Vector3(1, 0, 0)) << "the pieces start whole";
            EXPECT_EQ(kusKopie.GetComponent<eng::Rigidbody>()->velocity(), eng::Vector3(0));
        }
        // Gives the physics a few frames to work on the pieces, so the next round has a spoilt
        // state to restore.
        tw.Step(5);
        // Taken before the removal, as a Ref, so the check afterwards can tell parked pieces from
        // destroyed ones.
        eng::Ref<eng::GameObject> kusy = bloky[0]->instNovy;
        prostredi->OdstranProleteneBloky(Posledni()->position().z + 1000);
        EXPECT_TRUE(kusy && !kusy->activeInHierarchy()) << "the pieces went back with the segment";
        EXPECT_FALSE(rodic->Find("Rozbity(Clone)")) << "nothing left under the segments' parent";
    }
    EXPECT_EQ(videne.size(), 2u) << "the same two blocks each round";
}

TEST_F(ProstrediPoll, AReusedBreakableHasItsLivesBack) {
    eng::GameObject* rozbitelna = eng::GameObject::CreateAsset("Rozbitelna");
    // The lives are set on the template, and each reuse has to come back to this 3.
    rozbitelna->AddComponent<hra::Rozbitelne>()->zivoty = 3;
    prostredi->SetSoucasneProstredi(Vzhled({SeSpecialy(rozbitelna, 1)}));
    tw.Step();
    std::set<hra::Rozbitelne*> videne;
    for (int i = 0; i < 4; ++i) {
        prostredi->VyrobNoveBloky();
        std::vector<hra::Rozbitelne*> bloky = Polozene<hra::Rozbitelne>();
        ASSERT_EQ(bloky.size(), 1u) << "shown again, round " << i;
        videne.insert(bloky[0]);
        EXPECT_EQ(bloky[0]->zivoty, 3);
        for (int h = 0; h < 3; ++h) bloky[0]->OnCollisionEnter(zasah);
        // The third hit switches the object off, so the next round also has to switch the reused
        // copy on again.
        ASSERT_FALSE(bloky[0]->gameObject().activeSelf());
        prostredi->OdstranProleteneBloky(Posledni()->position().z + 1000);
    }
    EXPECT_EQ(videne.size(), 1u) << "one copy, reused";
}

TEST_F(ProstrediPoll, ABlockTheEraserDestroyedIsSkippedAndReplaced) {
    prostredi->SetSoucasneProstredi(Vzhled({Sablona("A", 40, 3)}));
    tw.Step();
    prostredi->VyrobNoveBloky();
    eng::Ref<eng::GameObject> segment = &Posledni()->gameObject();
    // The slots come with the segment and the blocks are added after them, so the last child is a
    // block; the count of 2 below confirms it.
    eng::Destroy(&Posledni()->GetChild(Posledni()->childCount() - 1)->gameObject());
    tw.Step();
    ASSERT_EQ(PocetKostek(), 2);
    prostredi->OdstranProleteneBloky(Posledni()->position().z + 1000);
    // Repeated rounds show that the lost block is replaced for good and that its dead entry does
    // not turn up again in a later filling.
    for (int i = 0; i < 8; ++i) {
        prostredi->VyrobNoveBloky();
        EXPECT_EQ(PocetKostek(), 3) << "a full segment, round " << i;
        prostredi->OdstranProleteneBloky(Posledni()->position().z + 1000);
    }
    // Losing a block must not cost the segment its life; it was returned and still exists.
    EXPECT_TRUE(segment);
}

}  // namespace
