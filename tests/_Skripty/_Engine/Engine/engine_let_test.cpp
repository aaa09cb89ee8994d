// The flight step, the score, the bonus points and the world shift.
#include <cmath>
#include <string>

#include "_Skripty/_Engine/Bonusy/BonusBodyInstance.h"
#include "_Skripty/_Engine/Delo/Delo.h"
#include "engine/input/scripted_input.h"
#include "engine/render/text_mesh.h"
#include "tests/_Skripty/_Engine/Engine/engine_fixture.h"

namespace enginetest {
namespace {

using Past = hra::EnginePast::Typ;
using EngineLet = EngineScena;

// Flies the engine's body for set times and compares velocity, score and positions with values
// worked out from the constants below. EngineLet is the common scene fixture under another name,
// while EngineRebase puts the body shortly before the shift threshold with everything the shift
// has to move already in place. LetSledujSkok then watches each frame, because a shift that misses
// one object shows only as a jump between two frames. Tests that run a table clear the statics and
// load a new scene for every row, so no mode, trap or flag carries over.
constexpr float kRychlost = kLet * Engine::nasobicVelikost;
// The factor 0.2 turns a machine's speed into the body's forward velocity; the same factor is
// applied to RychlostLetu() in the steering test.
constexpr float kDopredu = kRychlost * 0.2f;
constexpr float kUhel = kZataceni * Engine::nasobicVelikost;

TEST_F(EngineLet, HeldSteeringSettlesPerModeFamily) {
    const eng::Vector2 volant{0.5f, -0.25f};
    const struct {
        const char* popis;
        Mode mode;
        Past past;
        bool invert;
        float citlivost;
        // In the first row 0.5 of input settles at 0.5 * 0.25 = 0.125 of kUhel. The mirror traps
        // both turn the direction round and weaken it, from a quarter to a sixth.
        float kx, ky;  // the settled velocity as a share of the input
    } cases[] = {
        {"explorer blends to a quarter", Mode::Explorer, Past::Vypnuto, false, 1, 0.25f, 0.25f},
        {"attacker the same", Mode::Attacker, Past::Vypnuto, false, 1, 0.25f, 0.25f},
        {"inverted vertical", Mode::Explorer, Past::Vypnuto, true, 1, 0.25f, -0.25f},
        {"half sensitivity", Mode::Explorer, Past::Vypnuto, false, 0.5f, 0.125f, 0.125f},
        {"horizon", Mode::Horizon, Past::Vypnuto, false, 1, 0.25f, 0.25f},
        {"horizontal mirror trap", Mode::Explorer, Past::PretocHorizontalne, false, 1, -1 / 6.f, 0.25f},
        {"vertical mirror trap", Mode::Explorer, Past::PretocVertikalne, false, 1, 0.25f, -1 / 6.f},
        {"cannoneer flies straight", Mode::Cannoneer, Past::Vypnuto, false, 0.5f, 0, 0},
        {"defender flies straight", Mode::Defender, Past::Vypnuto, false, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        VycistiStatiky();
        // Both preferences are written before the load, so the engine of the new scene finds them
        // when it starts.
        eng::Prefs::SetInt(kKlicInvert, c.invert ? 1 : 0);
        eng::Prefs::SetFloat(kKlicCitlivost, c.citlivost);
        Nacti();
        Vzlet(c.mode);
        // The sideways push makes the straight-flying modes prove something: they have to bring it
        // down to zero, not merely leave a zero alone.
        Rb().SetVelocity({3, 3, 0});
        hra::EnginePast::instance->aktivniPast = c.past;
        Volant(volant);
        float y0 = Tr().position().y;
        tw.StepSeconds(1);
        eng::Vector3 v = Rb().velocity();
        EXPECT_NEAR(v.x, c.kx * volant.x * kUhel, 1e-2f);
        EXPECT_NEAR(v.y, c.ky * volant.y * kUhel, 1e-2f);
        // Horizon grows and Defender slows: the forward speed is the machine's of the last step.
        EXPECT_NEAR(v.z, Engine::soucasneLitatko->RychlostLetu() * 0.2f, 0.05f);
        float y = Tr().position().y;
        if (c.mode == Mode::Horizon) {
            // Horizon keeps a vertical velocity although the height is held, so the body may be
            // off by what one fixed step moves it.
            EXPECT_LE(std::abs(y), std::abs(v.y) * eng::Time::fixedDeltaTime() + 1e-3f) << "held at height 0";
        } else if (c.ky != 0) {
            EXPECT_GT(std::abs(y - y0), 1) << "climbs or dives with the steering";
        }
        // Truncated at the last step, before that step moved the body.
        EXPECT_NEAR(E().skore, Tr().position().z, 1 + v.z * eng::Time::fixedDeltaTime())
            << "the score is the whole distance flown";
    }
}

TEST_F(EngineLet, ScriptedKeyTurnsTheBody) {
    Nacti();
    eng::InputSystem::Install();
    auto* klavesy = eng::FindObjectOfType<hra::OvladaniJoystickKlavesy>(true);
    klavesy->klavesy.AddKeys(eng::KeyComposite::Arrows());
    klavesy->SetEnabled(true);
    Vzlet();
    std::string error;
    // The script presses Right at time 0 and has no line that releases it, so the key stays down
    // for the whole second.
    ASSERT_TRUE(eng::ScriptedInput::Install("0 key down Right\n", error)) << error;
    tw.StepSeconds(1);
    // A held key is a full input of 1, which settles at the same quarter as in the table above.
    EXPECT_NEAR(Rb().velocity().x, kUhel / 4, 1e-2f);
    EXPECT_GT(Tr().position().x, 5);
    EXPECT_NEAR(Rb().velocity().y, 0, 1e-4f);
}

TEST_F(EngineLet, WorldShiftsOnlyPastTheThreshold) {
    const struct {
        float z;
        bool posun;
    } cases[] = {{999.f, false}, {1000.f, false}, {1000.01f, true}, {2500.7f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        VycistiStatiky();
        Nacti();
        tw.log().Clear();
        eng::Transform* segmenty = E().komponenty.instanceParent;
        const eng::Vector3 p{3, -2, c.z};
        Tr().SetPosition(p);
        tw.Step();
        // Only whole units go into the stored distance: a shift at 2500.7 stores 2500.
        EXPECT_EQ(E().skoreVzdalenostUlozena, c.posun ? int(c.z) : 0);
        // The shift brings all three axes to zero, not just the flight direction, and the segments
        // move by the same amount the other way.
        EXPECT_LT(glm::length(Tr().position() - (c.posun ? eng::Vector3(0) : p)), 1e-3f);
        EXPECT_LT(glm::length(segmenty->position() - (c.posun ? -p : eng::Vector3(0))), 1e-3f);
        EXPECT_EQ(tw.log().Count("Engine: Rebase"), c.posun ? 1 : 0);
    }
}

// What the shift must carry along: a segment, pooled objects (lent, returned, lent under the
// segment parent, one destroyed) and the camera rig.
class EngineRebase : public EngineScena {
protected:
    void SetUp() override {
        Nacti();
        segment = &eng::GameObject::Create("Segment", E().komponenty.instanceParent)->transform();
        // The segment and the pooled objects lie between 1010 and 1050, ahead of the body, so they
        // are still near it when the shift comes.
        segment->SetPosition({0, 0, 1030});
        eng::GameObject* sablona = eng::GameObject::CreateAsset("Kulicka");
        sablona->AddComponent<hra::PollObjekt>();
        pool = eng::GameObject::Create("Pool")->AddComponent<hra::PollManager>();
        pool->instance.objekty.push_back(sablona);
        tw.Step();
        volny = pool->InstantiatePoll({1, 1, 1010}, {1, 0, 0, 0});
        vracen = pool->InstantiatePoll({-1, 2, 1020}, {1, 0, 0, 0});
        podSegmenty = pool->InstantiatePoll({0, -1, 1040}, {1, 0, 0, 0}, E().komponenty.instanceParent);
        eng::Transform* zniceny = pool->InstantiatePoll({0, 0, 1050}, {1, 0, 0, 0});
        vracen->GetComponent<hra::PollObjekt>()->DoPollu();
        // The destroyed object is not followed by Relativni; it is here so that the shift meets a
        // lent object that no longer exists.
        eng::Destroy(&zniceny->gameObject());
        kamera = &eng::Camera::main()->transform().root();
        Vzlet();
        // Ten units before the threshold, so the body crosses it by its own flight within the
        // first part of each test.
        Tr().SetPosition({0.5f, 0.25f, 990});
        // The body has just been moved by hand, so the camera is set on the machine again;
        // otherwise its catching up could look like a jump.
        hra::ChovaniKamery::instance->NastavPohledKamery(Engine::soucasneLitatko.get());
        tw.Step(2);
    }
    // Positions relative to the body, for every object the shift must carry.
    std::vector<eng::Vector3> Relativni() {
        eng::Vector3 t = Tr().position();
        // Objects that stand still drift back by one frame of flight in these values, and the
        // shift itself must not show in them.
        return {segment->position() - t, volny->position() - t, vracen->position() - t, podSegmenty->position() - t,
                kamera->position() - t};
    }
    // Flies `sekundy` and checks that nothing the shift carries jumps between two frames.
    void LetSledujSkok(double sekundy) {
        std::vector<eng::Vector3> pred = Relativni();
        int skorePred = E().skore;
        // Steps are counted as 90 frames a second, so 1.5 s makes 135 frames.
        for (int i = 0; i < int(sekundy * 90); ++i) {
            tw.Step();
            std::vector<eng::Vector3> ted = Relativni();
            for (std::size_t k = 0; k < ted.size(); ++k)
                ASSERT_LT(glm::length(ted[k] - pred[k]), 1.f) << "object " << k << " frame " << i;
            // The score must neither drop when the position returns to zero nor count the shifted
            // distance twice, so from frame to frame it may only stay or grow by 1.
            ASSERT_GE(E().skore, skorePred) << "frame " << i;
            ASSERT_LE(E().skore - skorePred, 1) << "frame " << i;
            pred = ted;
            skorePred = E().skore;
        }
    }

    eng::Transform* segment = nullptr;
    hra::PollManager* pool = nullptr;
    eng::Transform* volny = nullptr;
    eng::Transform* vracen = nullptr;
    eng::Transform* podSegmenty = nullptr;
    eng::Transform* kamera = nullptr;
};

TEST_F(EngineRebase, ScoreAndEveryRelativePositionStayContinuous) {
    LetSledujSkok(1.5);
    EXPECT_EQ(tw.log().Count("Engine: Rebase"), 1);
    // The body moves less than one unit a frame, so the first frame past the threshold lies
    // between 1000 and 1001 and is stored as 1000.
    EXPECT_EQ(E().skoreVzdalenostUlozena, 1000);
    EXPECT_LT(Tr().position().z, 20);
    EXPECT_NEAR(Rb().velocity().z, kDopredu, 1e-3f) << "the velocity is kept";
    EXPECT_GT(E().skore, 1000);
}

// A crash just before the threshold: the shake still runs when the world shifts, and its
// steady place must shift with the rig or the view is pulled back a thousand units.
TEST_F(EngineRebase, AShakeRunningAtTheShiftStaysWithTheBody) {
    while (Tr().position().z < 998) tw.Step();
    // Two units are left to the threshold, so the shake has only just begun when the world shifts.
    hra::ChovaniKamery::instance->ShakeKamery();
    LetSledujSkok(1);
    EXPECT_EQ(tw.log().Count("Engine: Rebase"), 1);
}

TEST_F(EngineRebase, CannonHoldsTheShiftUntilItIsGone) {
    eng::GameObject* delo = eng::GameObject::Create("Delo");
    delo->AddComponent<hra::Delo>();
    // The frames are not watched here, since nothing may shift while the cannon is there; the body
    // simply flies past 1000.
    tw.StepSeconds(1.5);
    EXPECT_GT(Tr().position().z, 1000) << "no shift while the cannon exists";
    EXPECT_EQ(E().skoreVzdalenostUlozena, 0);
    int zPred = int(Tr().position().z);
    eng::Destroy(delo);
    LetSledujSkok(0.2);
    EXPECT_EQ(tw.log().Count("Engine: Rebase"), 1) << "in the first frame without the cannon";
    EXPECT_GE(E().skoreVzdalenostUlozena, zPred);
    // The body may pass into the next whole unit in the frame that shifts, so one more than the
    // position read before is also right.
    EXPECT_LE(E().skoreVzdalenostUlozena, zPred + 1);
    EXPECT_LT(Tr().position().z, 5);
}

TEST_F(EngineLet, BonusPointsCountInEveryModeAndShowInTheAttackingOnes) {
    // The template is created once as an asset, apart from the scenes, so the new pool of each row
    // can lend copies of it.
    eng::GameObject* sablona = eng::GameObject::CreateAsset("Bonus");
    sablona->AddComponent<hra::PollObjekt>();
    sablona->AddComponent<eng::TextMesh>();
    sablona->AddComponent<hra::BonusBodyInstance>();
    // The first row shows points even at difficulty 0 in a custom environment. The other attacking
    // modes need at least 0.99, no custom environment and no mission, and the last three rows each
    // break one of these conditions.
    const struct {
        Mode mode;
        bool mise;
        float obtiznost;
        bool vlastni;
        bool text;
    } cases[] = {
        {Mode::KOTH, false, 0, true, true},         {Mode::Attacker, false, 1, false, true},
        {Mode::Cannoneer, false, 0.99f, false, true}, {Mode::Defender, false, 1, false, true},
        {Mode::Explorer, false, 1, false, false},   {Mode::Madness, false, 1, false, false},
        {Mode::Destroyer, false, 1, false, false},  {Mode::Horizon, false, 1, false, false},
        {Mode::MOS, false, 1, false, false},        {Mode::Attacker, true, 1, false, false},
        {Mode::Attacker, false, 0.5f, false, false}, {Mode::Attacker, false, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        VycistiStatiky();
        Nacti();
        auto* pool = eng::GameObject::Create("Bonusy")->AddComponent<hra::PollManager>();
        pool->instance.objekty.push_back(sablona);
        E().bonusBody.bonusBodyPM = pool;
        Engine::mode = c.mode;
        hra::EngineMise::hrajuMise = c.mise;
        E().obtiznost = c.obtiznost;
        bool vlastni = c.vlastni;
        Engine::prostredi.vlastniProstrediAktivni = [vlastni] { return vlastni; };
        E().BonusoveBody(25, {1, 2, 30});
        E().BonusoveBody(5, {1, 2, 40});
        // The points add up to 25 + 5 = 30 in every row, also where no text is shown.
        EXPECT_EQ(E().bonusoveBody, 30);
        // Each award lends its own text, so the second does not reuse the first.
        ASSERT_EQ(pool->pocetPujcenych(), c.text ? 2 : 0);
        if (!c.text) continue;
        auto* prvni = eng::FindObjectOfType<hra::BonusBodyInstance>();
        ASSERT_NE(prvni, nullptr);
        // The first text must still have its own number and place after the second award.
        EXPECT_EQ(prvni->textMesh->text(), "25");
        EXPECT_EQ(prvni->transform().position(), eng::Vector3(1, 2, 30));
    }
}

}  // namespace
}  // namespace enginetest
