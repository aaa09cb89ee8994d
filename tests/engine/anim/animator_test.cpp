// Animators driven by the world's frame: states, parameters, transitions, blends, speed, the
// jump to the end, and what they write on their objects.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "tests/support/test_world.h"

namespace {

using eng::AnimatedProperty;
using eng::Animator;
using eng::AnimatorController;
using eng::AnimatorParameterType;
using eng::ConditionMode;
using eng::LinearClip;

// x of "Kost" runs 0 -> 10 over 1 s in "Klid"; "Pohyb" holds x at 100 over 2 s.
std::shared_ptr<AnimatorController> Ovladac() {
    // Each call builds a new controller, so a test can hand the animator one that no earlier case
    // has touched. States are addressed by position below: index 0 is "Klid", the first one added
    // and the state the tests find playing at the start, and index 1 is "Pohyb".
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Jdi", AnimatorParameterType::Trigger);
    c->AddParameter("Rychle", AnimatorParameterType::Bool);
    c->AddState("Klid", LinearClip("klid", 1, {{"Kost", AnimatedProperty::PositionX, 0, 10}}));
    c->AddState("Pohyb", LinearClip("pohyb", 2, {{"Kost", AnimatedProperty::PositionX, 100, 100}}));
    c->states[0].transitions.push_back({"Pohyb", {{ConditionMode::If, "Jdi", 0}}});
    // No condition is listed, so the exit time alone sends "Pohyb" back. It counts in lengths of
    // the state: 1 means one whole pass, which is 2 s here.
    c->states[1].transitions.push_back({"Klid", {}, true, 1.f});
    return c;
}

// One animator on "Koren" drives its child "Kost" through a clip that names the child by path. The
// tests step the world by hand and read the child's x, so each expected number follows from the
// steps taken.
class AnimatorFrame : public ::testing::Test {
protected:
    AnimatorFrame() {
        koren = eng::GameObject::Create("Koren");
        kost = &eng::GameObject::Create("Kost", &koren->transform())->transform();
        animator = koren->AddComponent<Animator>();
        animator->SetController(Ovladac());
    }
    float X() const { return kost->localPosition().x; }

    // Declared first, so the world stands before the constructor's body creates objects in it.
    test::TestWorld tw;
    eng::GameObject* koren;
    eng::Transform* kost;
    Animator* animator;
};

TEST_F(AnimatorFrame, PlaysTheDefaultStateAlongItsCurveInScaledTime) {
    // Five frames of 0.1 s cover half of the 1 s clip, so x is halfway from 0 to 10.
    tw.Step(5, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Klid");
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    eng::Time::SetTimeScale(0);
    tw.Step(5, 0.1);
    EXPECT_NEAR(X(), 5, 1e-3) << "scaled time stands still";
    // The scale is still 0 here, so the two frames that follow can move x from 5 to 7 only by
    // unscaled time.
    animator->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    tw.Step(2, 0.1);
    EXPECT_NEAR(X(), 7, 1e-3) << "real time goes on";
    eng::Time::SetTimeScale(1);
    // Ten more frames bring the state to about 1.7 s of a 1 s clip. The value is held at the last
    // key, 10, while normalizedTime goes on counting past 1.
    tw.Step(10, 0.1);
    EXPECT_NEAR(X(), 10, 1e-3) << "a clip that does not loop holds its end";
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f);
}

TEST_F(AnimatorFrame, ATriggerSwitchesOnceAndIsConsumedAndAnExitTimeReturns) {
    tw.Step(2, 0.1);
    animator->SetTrigger("Jdi");
    tw.Step(1, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Pohyb");
    EXPECT_NEAR(X(), 100, 1e-3) << "switching at once, the new state's pose in the same frame";
    // After 15 frames "Pohyb" has played at most 1.6 s of its 2 s, about 0.8 of its length. The
    // six frames after that carry it past 2 s, and the exit transition fires.
    tw.Step(15, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Pohyb") << "exit time 1 of a 2 s state not reached";
    tw.Step(6, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Klid") << "back after its exit time";
    // A trigger still set would send "Klid" to "Pohyb" in the very next frame, so staying in
    // "Klid" for three frames shows that the first switch cleared it.
    tw.Step(3, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Klid") << "the trigger was used up";
    animator->SetTrigger("Jdi");
    animator->ResetTrigger("Jdi");
    tw.Step(1, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Klid") << "a reset trigger does nothing";
}

// Every case counts on x = 10 * time in the 1 s clip "Klid". Speed 2 over two frames of 0.1 s
// gives 0.4 s and x = 4; Play at 0.3 with speed 0 stays at x = 3.
TEST_F(AnimatorFrame, PlaySpeedAndTheJumpToTheEnd) {
    struct Case {
        const char* what;
        float speed;
        float playAt;  // negative: no Play
        bool jump;
        int frames;
        float x;
    };
    const Case cases[] = {
        {"speed 0 holds the start", 0, -1, false, 5, 0},
        {"Play at 0.3 with speed 0", 0, 0.3f, false, 3, 3},
        {"speed 2 runs twice as fast", 2, -1, false, 2, 4},
        {"the jump at speed 0", 0, -1, true, 1, 10},
        {"the jump at speed 1 stays at the end", 1, 0.3f, true, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting a new controller starts "Klid" over. Without it a case would go on from the time
        // the previous one reached, and the expected x values hold only from a fresh start.
        animator->SetController(Ovladac());
        animator->SetSpeed(c.speed);
        if (c.playAt >= 0) animator->Play("Klid", 0, c.playAt);
        if (c.jump) animator->JumpToEnd();
        tw.Step(c.frames, 0.1);
        EXPECT_NEAR(X(), c.x, 1e-3);
    }
}

TEST_F(AnimatorFrame, AnUnknownStateIsLoggedAndTheCurrentOneGoesOn) {
    tw.Step(3, 0.1);
    // The failed Play must neither restart nor stop the clip: 0.3 s before it and one frame of 0.1
    // s after it make x = 4. The log line names the object, the state and the layer.
    animator->Play("Nic", 0, 0);
    tw.Step(1, 0.1);
    EXPECT_EQ(animator->CurrentStateName(), "Klid");
    EXPECT_NEAR(X(), 4, 1e-3);
    EXPECT_TRUE(tw.log().Contains("Animator Koren: no state \"Nic\" on layer 0"));
}

TEST_F(AnimatorFrame, ADisabledAnimatorOrOneOnAnInactiveObjectLeavesItsObjectsAsTheyStand) {
    tw.Step(3, 0.1);
    animator->SetEnabled(false);
    // The clip gives values from 0 to 10 only, so a hand-set -1 that survives the steps proves
    // that nothing wrote to the object. The -2 further down works the same way.
    kost->SetLocalPosition({-1, 0, 0});
    tw.Step(5, 0.1);
    EXPECT_FLOAT_EQ(X(), -1);
    // A disabled animator also leaves the system's count, so it is not merely skipped while the
    // frame runs.
    EXPECT_EQ(eng::AnimationSystem::Get().count(), 0);
    animator->SetEnabled(true);
    tw.Step(1, 0.1);
    // One frame from the start gives 1. Resuming at the 0.3 s reached before would have given 4.
    EXPECT_NEAR(X(), 1, 1e-3) << "enabled again, it starts over";
    koren->SetActive(false);
    kost->SetLocalPosition({-2, 0, 0});
    tw.Step(3, 0.1);
    EXPECT_FLOAT_EQ(X(), -2);
}

// Two blend trees sit in one state, each steered by its own float and each writing its own axis,
// so both results can be read off one object. The empty path in the clips means the animator's own
// object.
TEST(AnimatorBlend, ClipsMixByTheirFloatParameterAndTreesSideBySide) {
    test::TestWorld tw;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Idle Walk", AnimatorParameterType::Float);
    c->AddParameter("Strana", AnimatorParameterType::Float);
    eng::AnimatorState& s = c->AddState("Pohyb", nullptr);
    // The number after each clip is the parameter value at which that clip counts alone; between
    // two such values the neighbours are mixed in proportion. The clips hold one value over their
    // whole length, so the time played has no effect on the result.
    s.blendTrees.push_back({"Idle Walk",
                            {{LinearClip("idle", 1, {{"", AnimatedProperty::PositionY, 0, 0}}, true), 0},
                             {LinearClip("walk", 1, {{"", AnimatedProperty::PositionY, 2, 2}}, true), 1}}});
    s.blendTrees.push_back({"Strana",
                            {{LinearClip("vlevo", 1, {{"", AnimatedProperty::PositionX, -4, -4}}, true), -1},
                             {LinearClip("rovne", 1, {{"", AnimatedProperty::PositionX, 0, 0}}, true), 0},
                             {LinearClip("vpravo", 1, {{"", AnimatedProperty::PositionX, 4, 4}}, true), 1}}});
    eng::GameObject* go = eng::GameObject::Create("Postava");
    auto* a = go->AddComponent<Animator>();
    a->SetController(c);
    struct Case {
        float idleWalk, strana, y, x;
    };
    // With "Strana" at -0.5, "vlevo" and "rovne" weigh half each and x = -2; at 0.25 "vpravo"
    // weighs a quarter and x = 1. Values beyond the outermost clips, such as 3 or -2, give the end
    // clip unchanged rather than extrapolating.
    const Case cases[] = {{0, 0, 0, 0}, {0.5f, -0.5f, 1, -2}, {1, 1, 2, 4}, {3, -2, 2, -4}, {-1, 0.25f, 0, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.idleWalk << " " << k.strana);
        a->SetFloat("Idle Walk", k.idleWalk);
        a->SetFloat("Strana", k.strana);
        tw.Step();
        EXPECT_NEAR(go->transform().localPosition().y, k.y, 1e-4);
        EXPECT_NEAR(go->transform().localPosition().x, k.x, 1e-4);
    }
}

// All curves run over 1 s, so after 0.4 s a value going from 1 to 0 stands at 0.6, the rotation at
// 0.4 * 90 = 36 degrees and the scale at 1 + 0.4 * 2 = 1.8.
TEST(AnimatorTargets, RotationScaleColourAlphaAndTheActiveFlag) {
    test::TestWorld tw;
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    eng::Image* kraj = eng::DefaultControls::CreatePanel(&canvas->transform(), "Kraj");
    eng::GameObject* znak = eng::GameObject::Create("Znak", &kraj->transform());
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Zmizeni", LinearClip("zmizeni", 1,
                                      {{"", AnimatedProperty::Alpha, 1, 0},
                                       {"", AnimatedProperty::ColorR, 1, 0},
                                       {"", AnimatedProperty::RotationZ, 0, 90},
                                       {"", AnimatedProperty::ScaleX, 1, 3},
                                       {"Znak", AnimatedProperty::Active, 1, 0}}));
    auto* a = kraj->gameObject().AddComponent<Animator>();
    a->SetController(c);
    tw.Step(4, 0.1);
    EXPECT_NEAR(kraj->GetAlpha(), 0.6f, 1e-4);
    EXPECT_NEAR(kraj->color().r, 0.6f, 1e-4);
    EXPECT_NEAR(kraj->color().g, 1.f, 1e-4) << "unanimated channels stay";
    EXPECT_NEAR(kraj->transform().localEulerAngles().z, 36, 1e-2);
    EXPECT_NEAR(kraj->transform().localScale().x, 1.8f, 1e-4);
    EXPECT_FLOAT_EQ(kraj->transform().localScale().y, 1);
    // The flag's curve is at 0.6 here, which still counts as on. Two frames later it is at 0.4 and
    // the object is switched off.
    EXPECT_TRUE(znak->activeSelf());
    tw.Step(2, 0.1);
    EXPECT_FALSE(znak->activeSelf()) << "off once the curve passes 0.5";
}

// A lean held over frames writes the rotation it wrote before; an animator bound afresh every
// frame must write the very same bits, whether the lean holds, moves, or something else turned
// the object in between.
TEST(AnimatorTargets, AHeldRotationIsTheOneWorkedOutAfresh) {
    test::TestWorld tw;
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("Strana", AnimatorParameterType::Float);
    eng::AnimatorState& s = c->AddState("Let", nullptr);
    // Each clip holds all three angles constant, and only z differs between the leans. "Strana" at
    // 0.3 therefore mixes "rovne" and "vpravo" into a z of about -9 degrees.
    auto lean = [](const char* name, float z) {
        return LinearClip(name, 1,
                          {{"Model", AnimatedProperty::RotationX, 5, 5},
                           {"Model", AnimatedProperty::RotationY, 0, 0},
                           {"Model", AnimatedProperty::RotationZ, z, z}},
                          true);
    };
    s.blendTrees.push_back({"Strana", {{lean("vlevo", 30), -1}, {lean("rovne", 0), 0}, {lean("vpravo", -30), 1}}});
    auto make = [&](const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        // The starting pose differs from the clips' x angle of 5, so a rotation that was never
        // written would not pass for a correct one.
        eng::GameObject::Create("Model", &go->transform())->transform().SetLocalEulerAngles({10, 0, 0});
        auto* a = go->AddComponent<Animator>();
        a->SetController(c);
        return a;
    };
    Animator* held = make("Drzeny");
    Animator* fresh = make("Cerstvy");
    // Repeated values are the held lean, changes are the moving one. The list comes back to 0.3
    // and 0 after other leans, so a remembered rotation must not outlive the value it was worked
    // out for.
    const float strana[] = {0, 0, 0.3f, 0.3f, 0.3f, -1, -1, 0.3f, 0.3f, 0, 0};
    for (int frame = 0; frame < int(std::size(strana)); ++frame) {
        SCOPED_TRACE(frame);
        for (Animator* a : {held, fresh}) {
            a->SetFloat("Strana", strana[frame]);
            // Frame 6 repeats the -1 of frame 5, so the parameter gives no reason to write again.
            // An animator that skipped the write on that ground would leave the model at the
            // angles set here.
            if (frame == 6) a->transform().Find("Model")->SetLocalEulerAngles({20, 5, 0});
        }
        // Rebinding before the step drops what this animator kept from earlier frames, which makes
        // it the reference for the other one.
        fresh->Rebind();
        tw.Step();
        const eng::Quaternion a = held->transform().Find("Model")->localRotation();
        const eng::Quaternion b = fresh->transform().Find("Model")->localRotation();
        // The bytes are compared, not the values within a tolerance, so even a difference in the
        // last bit or in the sign of a zero fails.
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    }
}

// The pose of a frame is there for LateUpdate, and a parameter set in Update acts in that frame.
struct Ctenar : eng::Component {
    Animator* animator = nullptr;
    eng::Transform* kost = nullptr;
    // Neither clip writes -1, so this value would mean that LateUpdate never ran.
    float videno = -1;
    void Update() override { animator->SetTrigger("Jdi"); }
    void LateUpdate() override { videno = kost->localPosition().x; }
};

TEST_F(AnimatorFrame, RunsAfterUpdateAndBeforeLateUpdate) {
    auto* c = koren->AddComponent<Ctenar>();
    c->animator = animator;
    c->kost = kost;
    tw.Step();
    // One step is enough only in this order: the trigger set in Update, then the animator's switch
    // and pose, then LateUpdate. An animator running before Update or after LateUpdate would leave
    // the reader without the 100 of "Pohyb".
    EXPECT_FLOAT_EQ(c->videno, 100);
}

TEST_F(AnimatorFrame, AClonePlaysOnItsOwnObjects) {
    tw.Step(3, 0.1);
    eng::GameObject* kopie = eng::Instantiate(*koren);
    tw.Step(2, 0.1);
    // The copy starts its clip from the beginning and has run two frames, the original five. Had
    // it kept the original's bindings, its own "Kost" would not be at 2.
    EXPECT_NEAR(kopie->transform().Find("Kost")->localPosition().x, 2, 1e-3);
    EXPECT_NEAR(X(), 5, 1e-3);
}

}  // namespace
