// Each mode's set-up: the spawner periods, the enemy period scaled by the clamped difficulty,
// the look (the player's own for the arcade modes when it is on, never for the events), and
// the return requests.
#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace enginetest {
namespace {

// The tests take each mode's enum value, not its place in this list, as the number its periods are
// made from.
constexpr Mode kMody[] = {Mode::Explorer, Mode::Madness, Mode::Destroyer, Mode::Attacker, Mode::Cannoneer,
                          Mode::Horizon,  Mode::Defender, Mode::KOTH,     Mode::MOS};

// The two event modes, which take their enemy period unscaled and keep their own look even when
// the player's is on.
bool Event(Mode m) { return m == Mode::KOTH || m == Mode::MOS; }

// Bare managers without panels, flying body or garage. A test calls SpustArkady through Spust and
// reads what it handed to the trap, enemy and surroundings managers.
class ArkadyScena : public ::testing::Test {
protected:
    ArkadyScena() {
        VycistiStatiky();
        tw.Register("Arkady", [] {
            eng::GameObject::Create("Engine")->AddComponent<Engine>();
            eng::GameObject* m = eng::GameObject::Create("Managery");
            auto* arkady = m->AddComponent<hra::EngineArkady>();
            m->AddComponent<hra::EnginePast>();
            m->AddComponent<hra::EnemyVytvor>();
            m->AddComponent<hra::EngineSkore>();
            m->AddComponent<hra::EngineProstredi>();
            auto* custom = m->AddComponent<hra::EngineProstrediCustom>();
            // Only the look is given here; it stays out of use until a test sets aktivni.
            custom->prostredi = Vzhled("Vlastni");
            // Every mode its own periods and look: mode i waits i + 1, i + 10 and i + 20 s.
            for (Mode mode : kMody) {
                hra::EngineArkady::ModyNastaveni& n = arkady->NastaveniModu(mode);
                // A mode of value 3, for example, waits 4 seconds for enemies, 13 for traps and 23
                // for pick-ups. The three always differ within a mode, so a swapped period shows
                // up.
                float i = float(int(mode));
                n = {i + 1, i + 10, i + 20, Vzhled(Engine::JmenoModu(mode))};
            }
        });
        tw.Load("Arkady");
        tw.Step();
    }
    ~ArkadyScena() override { VycistiStatiky(); }

    // Every look sits on an object named after it, which lets Spust report the chosen look as
    // plain text.
    static hra::ProstrediVzhled* Vzhled(const std::string& jmeno) {
        return eng::GameObject::Create("Vzhled " + jmeno)->AddComponent<hra::ProstrediVzhled>();
    }
    // Mode and difficulty are written first because SpustArkady works from them. Gives the name of
    // the look's object, or an empty string when no look is set.
    std::string Spust(Mode mode, float obtiznost) {
        Engine::mode = mode;
        Engine::instance->obtiznost = obtiznost;
        hra::EngineArkady::instance->SpustArkady();
        hra::ProstrediVzhled* v = hra::EngineProstredi::instance->SoucasneProstredi();
        return v ? v->gameObject().name() : "";
    }

    test::TestWorld tw;
};

// All modes run one after another in the same scene, so a period or look left over from the mode
// before would fail here.
TEST_F(ArkadyScena, EachModeHandsItsPeriodsAndLookOn) {
    for (Mode mode : kMody) {
        SCOPED_TRACE(Engine::JmenoModu(mode));
        float i = float(int(mode));
        EXPECT_EQ(Spust(mode, 1), std::string("Vzhled ") + Engine::JmenoModu(mode));
        EXPECT_FLOAT_EQ(hra::EnginePast::instance->past.cekani, i + 10);
        EXPECT_FLOAT_EQ(hra::EnginePast::instance->sbirani.cekani, i + 20);
        EXPECT_FLOAT_EQ(hra::EnemyVytvor::instance->enemak.cekani, i + 1);
    }
}

TEST_F(ArkadyScena, TheEnemyPeriodGrowsAsTheClampedDifficultyFallsExceptInTheEvents) {
    // The factor is 2 minus the difficulty held between 0 and 1: 0.5 gives 1.5, while -0.5 counts
    // as 0 and gives 2. A base of 4 seconds at 0.5 becomes 6.
    const struct {
        float obtiznost;
        float nasobic;
    } cases[] = {{-0.5f, 2}, {0, 2}, {0.5f, 1.5f}, {0.98f, 1.02f}, {1, 1}, {1.5f, 1}};
    for (Mode mode : kMody) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << Engine::JmenoModu(mode) << " at " << c.obtiznost);
            // The same mode is set up six times in a row, so each period must come from the mode's
            // stored base; scaling the previous result would compound.
            Spust(mode, c.obtiznost);
            float zaklad = float(int(mode)) + 1;
            EXPECT_FLOAT_EQ(hra::EnemyVytvor::instance->enemak.cekani, Event(mode) ? zaklad : zaklad * c.nasobic);
        }
    }
}

// Turned on after the scene has loaded, so the choice has to be read at each set-up and not just
// once at the start.
TEST_F(ArkadyScena, TheOwnLookReplacesEveryArcadeModesLookButNotTheEvents) {
    hra::EngineProstrediCustom::instance->aktivni = true;
    EXPECT_TRUE(Engine::prostredi.vlastniProstrediAktivni()) << "the run controller sees it on too";
    for (Mode mode : kMody) {
        SCOPED_TRACE(Engine::JmenoModu(mode));
        EXPECT_EQ(Spust(mode, 1), Event(mode) ? std::string("Vzhled ") + Engine::JmenoModu(mode) : "Vzhled Vlastni");
    }
}

// The requests are static flags, which is how they outlive the scene that set them. The rebuilt
// scene opens the asked panel and clears the flag, so a later reload does not go there again.
TEST_F(EngineScena, ReturnRequestsSurviveTheReloadThatTheyAsk) {
    Nacti();
    hra::EngineArkady::instance->NavratDoGaraze();
    tw.StepSeconds(1);
    EXPECT_EQ(Panel(), "Garaz");
    EXPECT_FALSE(hra::EngineArkady::garaz);
    hra::EngineArkady::instance->NavratDoMenu();
    tw.StepSeconds(1);
    EXPECT_EQ(Panel(), "Mise nebo Arkady");
    EXPECT_FALSE(hra::EngineArkady::menu);
    // The garage manager's own way back ends at the same panel and leaves its line in the log.
    hra::EngineGarage::instance->Garage();
    tw.StepSeconds(1);
    EXPECT_EQ(Panel(), "Garaz");
    EXPECT_TRUE(tw.log().Contains("PREDELEJ GARAZ"));
}

}  // namespace
}  // namespace enginetest
