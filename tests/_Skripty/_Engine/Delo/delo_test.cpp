// The cannon in its tunnel segment, placed from the corridor's pool in the menu scene: when it
// fires, its bursts, its shells, the pause and the world shift it holds.
#include <algorithm>
#include <vector>

#include "_Skripty/_Engine/Blok/PollKopii.h"
#include "_Skripty/_Engine/Delo/StrelaDelo.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace menubeh {
namespace {

// Starts an Explorer run, stills it, stands one cannon ahead of the machine and watches it step by
// step. Priprav must come first, then Poloz borrows the tunnel segment from the corridor's pool;
// the shooting tests poll the shells' pool, since a newly lent shell is how a shot shows.
// Delo::instance is the state shared with the game: it points to the standing cannon, and the
// shift tests expect the world to stay put while it is set. The last test takes its cannons from a
// Cannoneer corridor instead of placing one.
class Dela : public MenuBeh {
protected:
    // A run whose body hangs still and touches nothing, with nothing spawned; the Explorer's
    // look has no cannons of its own.
    void Priprav(Mode mode = Mode::Explorer) {
        // Play comes first because the helpers below reach into the loaded scene. The spawners are
        // silenced before the pools are emptied, or they could lend new objects right after.
        ASSERT_TRUE(Hraj(mode));
        Ticho();
        Uklid();
        Duch();
    }
    static const eng::GameObject& Segment() {
        for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
            if (koren->name() == "Koridor Sablony")
                if (eng::Transform* t = koren->transform().Find("Tunel Delo")) return t->gameObject();
        ADD_FAILURE() << "no cannon segment among the corridor's templates";
        // ADD_FAILURE fails the test without leaving the function, and a reference must still be
        // returned, so an empty object is created once.
        static eng::GameObject* zadny = eng::GameObject::Create("Zadny");
        return *zadny;
    }
    // Places the cannon's segment so that its cannon stands `predStrojem` ahead of the machine
    // (and 2 units aside, off its line).
    hra::Delo* Poloz(float predStrojem) {
        hra::PollKopii& poll = hra::EngineProstredi::instance->poll;
        eng::Transform* rodic = E().komponenty.instanceParent.get();
        eng::Quaternion otoceni = eng::Euler(hra::EngineProstredi::rotaceSegmentu, 0, 0);
        // This first loan, at the origin, only measures where the cannon sits in the turned
        // segment. Parent and turn are the same for both loans, so the offset holds: a cannon
        // measured at (1, 2, 30) and wanted at (2, 0, 80) puts the segment at (1, -2, 50).
        segment = poll.Pujc(Segment(), rodic, eng::Vector3(0), otoceni);
        eng::Vector3 odstup = segment->GetComponentInChildren<hra::Delo>()->transform().position();
        poll.Vrat(*segment);
        eng::Vector3 cil = PoziceStroje() + eng::Vector3(2, 0, predStrojem);
        // The pool may hand out another copy this time, so the pointer is taken again and the
        // cannon is looked up in it.
        segment = poll.Pujc(Segment(), rodic, cil - odstup, otoceni);
        return segment->GetComponentInChildren<hra::Delo>();
    }
    hra::PollManager& Strely() { return *hra::EngineStrileni::instance->strela.deloPM; }

    eng::GameObject* segment = nullptr;
};

TEST_F(Dela, ACannonWithinTenUnitsOfTheMachineNeverFires) {
    const struct {
        float predStrojem;
        bool strili;
    } cases[] = {{9, false}, {10, false}, {12, true}, {60, true}};
    Priprav();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.predStrojem);
        Pujcovani strely{&Strely(), {}};
        // Nove counts whatever its map did not hold at the last call, so this first call only
        // records the shells already out and its result is dropped.
        strely.Nove();
        hra::Delo* delo = Poloz(c.predStrojem);
        EXPECT_EQ(hra::Delo::instance, delo);
        int vystrelu = 0;
        for (int f = 0; f < 2 * 90; ++f) {
            tw.Step();
            vystrelu += strely.Nove();
        }
        EXPECT_EQ(vystrelu > 0, c.strili);
        hra::EngineProstredi::instance->poll.Vrat(*segment);
        EXPECT_EQ(hra::Delo::instance, nullptr) << "a returned cannon stands no more";
    }
}

TEST_F(Dela, BurstsOfOneToFiveShellsATenthApartThenAPause) {
    Priprav();
    Pujcovani strely{&Strely(), {}};
    strely.Nove();
    Poloz(80);
    std::vector<float> casy;
    for (int f = 0; f < 30 * 90; ++f) {
        tw.Step();
        for (int n = strely.Nove(); n > 0; --n) casy.push_back(eng::Time::time());
    }
    ASSERT_GT(casy.size(), 30u);
    // The first shell opens the first burst. Times 1.0, 1.1, 1.2 and 1.9 have gaps of 0.1, 0.1 and
    // 0.7, which makes bursts of 3 and 1.
    std::vector<int> davky{1};
    const float snimek = float(test::kFrame) + 1e-4f;
    for (std::size_t i = 1; i < casy.size(); ++i) {
        float mezera = casy[i] - casy[i - 1];
        if (mezera < 0.3f) {
            EXPECT_NEAR(mezera, 0.1f, snimek);
            ++davky.back();
        } else {
            // This gap spans two waits, the tenth and the pause, so it lies between 0.6 and 1.1 s,
            // give or take the frames in which they end.
            EXPECT_GE(mezera, 0.1f + 0.5f - snimek) << "the last shell's tenth, then 0.5 to 1 s";
            EXPECT_LE(mezera, 0.1f + 1 + 2 * snimek);
            davky.push_back(1);
        }
    }
    davky.pop_back();  // the last may be cut short
    auto [nejmin, nejvic] = std::minmax_element(davky.begin(), davky.end());
    EXPECT_GE(*nejmin, 1);
    EXPECT_LE(*nejvic, 5);
    EXPECT_GT(*nejvic, *nejmin) << "bursts differ in size";
}

TEST_F(Dela, AShellFliesAlongTheBarrelAndOnlyThePlayersShotScoresIt) {
    Priprav();
    hra::Delo* delo = Poloz(80);
    Pujcovani strely{&Strely(), {}};
    strely.Nove();
    hra::StrelaDelo* strela = nullptr;
    for (int f = 0; f < 3 * 90 && !strela; ++f) {
        tw.Step();
        if (strely.Nove())
            for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu())
                if (o && o->pollManager() == &Strely() && !o->VPollu()) strela = o->GetComponent<hra::StrelaDelo>();
    }
    ASSERT_TRUE(strela);
    tw.Step(2);
    eng::Vector3 v = strela->rigidBody->velocity();
    EXPECT_NEAR(glm::length(v), 49.5f, 0.1f);
    EXPECT_GT(glm::dot(glm::normalize(v), delo->transform().forward()), 0.99f) << "along the barrel";
    EXPECT_LT(v.z, 0) << "back toward the machine";

    const struct {
        const char* popis;
        const char* tag;
        int body, pocet;
    } cases[] = {{"a block", "Untagged", 0, 0}, {"the player's shot", "Strela", 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        // The run goes on from one case to the next, so points and hits are measured as
        // differences.
        int bonus = E().bonusoveBody, pocet = E().statistika.deloStrela;
        hra::StrelaDelo* s = nullptr;
        auto letici = [](const hra::StrelaDelo* x) { return x && x->delo && glm::length(x->rigidBody->velocity()) > 1; };
        for (int i = 0; i < 3 * 90 && !letici(s); ++i) {
            tw.Step();
            for (const auto& o : hra::PollSystem::instance->SeznamPollObjektu())
                if (o && o->pollManager() == &Strely() && !o->VPollu()) s = o->GetComponent<hra::StrelaDelo>();
        }
        ASSERT_TRUE(s);
        // The box is 3 units wide and centred 2 ahead, so its near face is half a unit before a
        // shell flying along z. Only the tag differs between the cases.
        eng::Vector3 kde = s->transform().position() + glm::normalize(s->rigidBody->velocity()) * 2.f;
        eng::GameObject* cil = Prekazka(kde, eng::Vector3(3));
        cil->SetTag(c.tag);
        for (int f = 0; f < 20 && !s->pollObjekt->VPollu(); ++f) tw.Step();
        EXPECT_TRUE(s->pollObjekt->VPollu()) << "back in its pool at the hit";
        EXPECT_EQ(E().bonusoveBody - bonus, c.body);
        EXPECT_EQ(E().statistika.deloStrela - pocet, c.pocet);
        eng::Destroy(cil);
    }
}

TEST_F(Dela, APauseHoldsTheBarrel) {
    Priprav();
    hra::Delo* delo = Poloz(60);
    tw.StepSeconds(0.5);
    eng::Time::SetTimeScale(0);
    // Moving the target 10 units aside gives the barrel something to turn to; without it an
    // unchanged rotation would prove nothing.
    delo->novaPozice += eng::Vector3(10, 0, 0);
    eng::Quaternion pred = delo->transform().rotation();
    tw.StepSeconds(1);
    EXPECT_EQ(delo->transform().rotation(), pred);
    eng::Time::SetTimeScale(1);
    tw.Step(3);
    EXPECT_NE(delo->transform().rotation(), pred) << "it turns on after the pause";
}

TEST_F(Dela, TheWorldShiftsAgainTheFrameAfterTheCannonsSegmentGoesBack) {
    Priprav();
    Poloz(60);
    E().transform().SetPosition({0, 0, Engine::hraniceRebase + 5});
    tw.Step(3);
    EXPECT_GT(E().transform().position().z, Engine::hraniceRebase) << "no shift while a cannon stands";
    hra::EngineProstredi::instance->poll.Vrat(*segment);
    tw.Step();
    EXPECT_LT(E().transform().position().z, 10) << "shifted back to the origin";
    EXPECT_TRUE(tw.log().Contains("Engine: Rebase o"));
}

// A whole minute of a Cannoneer run whose body meets nothing: its corridor has cannons, and
// each holds the world shift only while it stands.
TEST_F(Dela, ACannoneerRunPassesItsCannonsAndTheWorldShiftsBetweenThem) {
    ASSERT_TRUE(Hraj(Mode::Cannoneer));
    Ticho();
    Uklid();
    Duch();
    // Ticho has set the base speed to 0, so the speed must be given after it.
    Engine::soucasneLitatko->SetRychlostLetuZakladni(120 * u);
    int sDelem = 0, posunu = 0, posunuSDelem = 0;
    float z = E().transform().position().z;
    for (int f = 0; f < 60 * 30; ++f) {
        bool stoji = hra::Delo::instance != nullptr;
        tw.Step(1, 1.0 / 30);
        float novaZ = E().transform().position().z;
        // The machine flies toward greater z, so a sudden drop of more than 500 marks a shift.
        bool posun = novaZ < z - 500;
        posunu += posun;
        // The cannon must stand both before and after the step, so a shift in the very step in
        // which the last one leaves is not counted.
        posunuSDelem += posun && stoji && hra::Delo::instance;
        sDelem += stoji;
        z = novaZ;
    }
    EXPECT_GT(sDelem, 30 * 5) << "cannons stood for a while";
    EXPECT_GE(posunu, 2) << "the world shifted again and again";
    EXPECT_EQ(posunuSDelem, 0) << "never while a cannon stood";
    EXPECT_FALSE(E().konecHry);
}

}  // namespace
}  // namespace menubeh
