// Traps, collectibles and the bonus texts in the menu scene's runs.
#include <set>

#include "_Skripty/_Engine/Bonusy/BonusBodyInstance.h"
#include "_Skripty/_Engine/Bonusy/Past.h"
#include "_Skripty/_Engine/Bonusy/Sbirani.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "engine/render/text_mesh.h"
#include "tests/_Skripty/_Engine/Enemy/menu_beh_fixture.h"

namespace menubeh {
namespace {

using PastiASbirani = MenuBeh;

// Traps and pick-ups are exercised inside the loaded menu scene: Nacti loads it, Hraj starts a run
// in the given mode, and Pasti gives access to the trap logic. AktivujNahodnouPast draws a trap at
// random when given Vypnuto and otherwise starts the one named. The running effect is held in
// aktivniPast, which the cockpit panel follows until the time is up. Mode and mission are static,
// so tests that change them set them before drawing.
TEST_F(PastiASbirani, TheDrawLeavesOutWhatTheModeOrTheMissionCannotUse) {
    const struct {
        const char* popis;
        Mode mode;
        bool misePasti;
        std::set<Past> ocekavane;
    } cases[] = {
        {"all four in Explorer", Mode::Explorer, false,
         {Past::PretocHorizontalne, Past::PretocVertikalne, Past::Lebka, Past::RychlyLet}},
        {"no vertical mirror in Horizon", Mode::Horizon, false, {Past::PretocHorizontalne, Past::Lebka, Past::RychlyLet}},
        {"no fast flight in a trap mission", Mode::Explorer, true,
         {Past::PretocHorizontalne, Past::PretocVertikalne, Past::Lebka}},
    };
    Nacti();
    auto* mise = eng::GameObject::Create("Mise")->AddComponent<hra::MiseNastaveni>();
    mise->typ = hra::MiseNastaveni::Typ::Past;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        Engine::mode = c.mode;
        hra::EngineMise::hrajuMise = c.misePasti;
        // The trap mission is set in every case, so hrajuMise alone decides whether it restricts
        // the draw.
        hra::EngineMise::instance->soucasnaMise = mise;
        std::set<Past> videne;
        // With four equally likely traps, the chance of missing one in 200 draws is about
        // (3/4)^200, so comparing whole sets is reliable.
        for (int i = 0; i < 200; ++i) {
            Pasti().AktivujNahodnouPast(Past::Vypnuto);
            videne.insert(Pasti().aktivniPast);
        }
        EXPECT_EQ(videne, c.ocekavane);
    }
    // The flag is static and would otherwise make later tests play as a mission.
    hra::EngineMise::hrajuMise = false;
}

// The times are chosen around the 5 seconds. Half of them fill the panel to 0.5, and ten seconds
// at time scale 0 add nothing. The second trap then runs for 4.8 and finally 5.1 seconds, although
// the first one would have ended 2.5 seconds after the switch.
TEST_F(PastiASbirani, AnEffectLastsFiveSecondsOfGameTimeFillsThePanelAndARepeatRestartsIt) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    hra::EngineKokpit* kokpit = hra::EngineKokpit::instance;
    ASSERT_TRUE(kokpit) << "the machine made the cockpit from the scene's template";
    auto& panel = kokpit->past;
    EXPECT_FALSE(panel.panel->activeSelf()) << "hidden until a trap";

    Pasti().AktivujNahodnouPast(Past::Lebka);
    tw.StepSeconds(2.5);
    EXPECT_EQ(Pasti().aktivniPast, Past::Lebka);
    EXPECT_TRUE(panel.panel->activeSelf());
    EXPECT_TRUE(panel.lebka->activeSelf()) << "the skull over the view";
    EXPECT_NEAR(panel.progress->fillAmount(), 0.5f, 0.02f);
    EXPECT_EQ(panel.ikonka->sprite(), panel.ikonkaLebka);

    eng::Time::SetTimeScale(0);
    tw.StepSeconds(10);
    EXPECT_EQ(Pasti().aktivniPast, Past::Lebka) << "a pause holds the effect";
    EXPECT_NEAR(panel.progress->fillAmount(), 0.5f, 0.02f);
    eng::Time::SetTimeScale(1);

    Pasti().AktivujNahodnouPast(Past::PretocHorizontalne);
    tw.Step();
    EXPECT_FALSE(panel.lebka->activeSelf()) << "the new effect's display only";
    EXPECT_EQ(panel.ikonka->sprite(), panel.ikonkaHorizontal);
    tw.StepSeconds(4.8);
    EXPECT_EQ(Pasti().aktivniPast, Past::PretocHorizontalne) << "the 5 s started again";
    tw.StepSeconds(0.3);
    EXPECT_EQ(Pasti().aktivniPast, Past::Vypnuto);
    EXPECT_FALSE(panel.panel->activeSelf());
    EXPECT_EQ(panel.progress->fillAmount(), 0);
}

TEST_F(PastiASbirani, WithoutACockpitTheEffectRunsAllTheSame) {
    ASSERT_TRUE(Hraj(Mode::Explorer));
    Ticho();
    eng::Destroy(&hra::EngineKokpit::instance->gameObject());
    // Destruction takes effect with the step, and only then is the static instance empty.
    tw.Step();
    ASSERT_FALSE(hra::EngineKokpit::instance);
    Pasti().AktivujNahodnouPast(Past::RychlyLet);
    tw.StepSeconds(1);
    EXPECT_EQ(Pasti().aktivniPast, Past::RychlyLet);
    // Together with the second before it this makes 5.1, just past the end of the effect.
    tw.StepSeconds(4.1);
    EXPECT_EQ(Pasti().aktivniPast, Past::Vypnuto);
}

// Flown into by the body and its machine (two colliders), or hit by the player's shot.
TEST_F(PastiASbirani, EachPickUpCountsOnceAndOnlyAsItsKindSays) {
    // statPast and statSbirani are the expected totals of the run, while body is the gain in bonus
    // points. A trap counts in the statistics whether it is flown into or shot, but only flying
    // into it starts an effect.
    const struct {
        const char* popis;
        bool past;
        bool strela;
        int statPast, statSbirani, body;
        bool efekt;
    } cases[] = {
        {"trap flown into: an effect, no points", true, false, 1, 0, 0, true},
        {"trap shot: points and a count, no effect", true, true, 1, 0, 50, false},
        {"collectible flown into: points", false, false, 0, 1, 25, false},
        {"collectible shot: nothing", false, true, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        // Each case gets fresh statics and a newly loaded scene, because the statistics are
        // compared as totals and a trap left running would look like an effect.
        enginetest::VycistiStatiky();
        Nacti();
        ASSERT_TRUE(Hraj(Mode::Explorer));
        Ticho();
        int pocetPasti = E().komponenty.engineAchievementy->pocetPasti;
        int bonus = E().bonusoveBody;
        hra::PollManager* pool = c.past ? Pasti().past.pollManager.get() : Pasti().sbirani.pollManager.get();
        // For the shot cases the pick-up lies 30 units ahead, away from the machine, so the shots
        // are what reaches it.
        eng::Vector3 kde = c.strela ? PoziceStroje() + eng::Vector3(0, 0, 30) : PoziceStroje();
        auto* p = Pujc<hra::BonusPredmet>(pool, kde);
        ASSERT_TRUE(p);
        if (c.strela) {
            Strela(kde);
            // A second shot almost on top of the first checks that one pick-up is not counted
            // twice.
            Strela(kde + eng::Vector3(0.2f, 0, 0));
        }
        tw.StepSeconds(0.5);
        // Set in all four cases: a collectible that is shot is used up as well, only without
        // points.
        EXPECT_TRUE(p->sebran);
        EXPECT_EQ(E().statistika.past, c.statPast);
        EXPECT_EQ(E().statistika.sbirani, c.statSbirani);
        EXPECT_EQ(E().bonusoveBody - bonus, c.body);
        EXPECT_EQ(Pasti().aktivniPast != Past::Vypnuto, c.efekt);
        EXPECT_EQ(E().komponenty.engineAchievementy->pocetPasti - pocetPasti, c.efekt ? 1 : 0);
        EXPECT_LT(p->transform().localScale().x, 0.01f) << "it shrank away";
        EXPECT_FALSE(E().konecHry) << "pick-ups never end a run";
    }
}

TEST_F(PastiASbirani, AReturnedPickUpComesBackWholeAndABonusTextFadesInAboutTwoSeconds) {
    ASSERT_TRUE(Hraj(Mode::Attacker));
    Ticho();
    hra::PollManager* pool = Pasti().sbirani.pollManager.get();
    auto* p = Pujc<hra::Sbirani>(pool, PoziceStroje());
    tw.StepSeconds(0.5);
    ASSERT_TRUE(p->sebran);
    auto* text = eng::FindObjectOfType<hra::BonusBodyInstance>();
    ASSERT_TRUE(text) << "Attacker shows the bonus text";
    EXPECT_EQ(text->textMesh->text(), "25");
    // The text is still visible about 2.1 seconds after the pick-up was placed and has faded to
    // 0.05 or less by about 2.4.
    tw.StepSeconds(1.6);
    EXPECT_GT(text->alfa, 0.05f);
    tw.StepSeconds(0.3);
    EXPECT_LE(text->alfa, 0.05f);

    pool->DoPollu(p->pollObjekt.get());
    // The pool lends its oldest free object first: the returned one comes after the stock.
    hra::Sbirani* znovu = nullptr;
    // Twenty loans limit the search, so a pool that never lends the object again fails the check
    // below instead of looping on. The position keeps the borrowed ones away from the machine.
    for (int i = 0; i < 20 && znovu != p; ++i) znovu = Pujc<hra::Sbirani>(pool, PoziceStroje() + eng::Vector3(0, 10, 50));
    ASSERT_EQ(znovu, p) << "the same object, lent again";
    // Lending has to undo what collecting did. With sebran left set the pick-up could not be taken
    // again, and with the shrunken scale it would be practically invisible.
    EXPECT_FALSE(p->sebran);
    EXPECT_FALSE(p->zmensuj);
    EXPECT_EQ(p->transform().localScale(), eng::Vector3(1));
}

}  // namespace
}  // namespace menubeh
