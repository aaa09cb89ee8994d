// Trigger and collision events: which pairs get them, when, to whom, and what they carry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::BodyKind;
using test::ContactLog;

namespace {

using PhysicsEvents = test::PhysicsTest;

// One row of the table. A is built as a box and B as a ball, each with the body and trigger flag
// given here. With triggerEvents set both sides must log an enter, a stay and an exit; with
// collision set both must log one hit; with neither, both logs must stay empty. The test looks at
// triggerEvents first, so no row sets both.
struct PairCase {
    const char* name;
    bool aTrigger;
    BodyKind aBody;
    bool bTrigger;
    BodyKind bBody;
    bool triggerEvents;
    bool collision;
};

// Read together the rows give two rules. Trigger events need at least one trigger and at least one
// body of either kind in the pair. A collision needs two solids and at least one dynamic body. So
// a kinematic body against a static solid, or against another kinematic body, is silent although
// the shapes overlap.
const PairCase kPairs[] = {
    {"trigger and a dynamic body", true, BodyKind::None, false, BodyKind::Dynamic, true, false},
    {"trigger and a kinematic body", true, BodyKind::None, false, BodyKind::Kinematic, true, false},
    {"trigger and a static collider", true, BodyKind::None, false, BodyKind::None, false, false},
    {"two triggers without a body", true, BodyKind::None, true, BodyKind::None, false, false},
    {"two triggers, one with a body", true, BodyKind::None, true, BodyKind::Kinematic, true, false},
    {"trigger on a body and a static solid", false, BodyKind::None, true, BodyKind::Kinematic, true, false},
    {"static solid and a dynamic body", false, BodyKind::None, false, BodyKind::Dynamic, false, true},
    {"static solid and a kinematic body", false, BodyKind::None, false, BodyKind::Kinematic, false, false},
    {"two kinematic bodies", false, BodyKind::Kinematic, false, BodyKind::Kinematic, false, false},
    {"kinematic and dynamic bodies", false, BodyKind::Kinematic, false, BodyKind::Dynamic, false, true},
};

// Builds every pair overlapping, steps twice, moves B far off, steps twice more and compares the
// whole log of both sides. The exact match also catches a repeated event, or a line of the wrong
// kind.
TEST_F(PhysicsEvents, EachKindOfPairGetsItsEventsOnBothSides) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(c.name);
        // The box reaches from x = -1 to 1 and the ball from 0 to 1, so the pair overlaps from the
        // first step in every row.
        eng::GameObject* a = Box("A", {0, 0, 0}, eng::Vector3(2), c.aTrigger);
        eng::GameObject* b = Ball("B", {0.5f, 0, 0}, 0.5f, c.bTrigger);
        Body(a, c.aBody);
        // Body returns null for BodyKind::None. Only B's body is kept, because only B is moved
        // later.
        eng::Rigidbody* bBody = Body(b, c.bBody);
        ContactLog* logA = Log(a);
        ContactLog* logB = Log(b);
        Steps(2);
        // With a body, B is moved through it; without one the transform is all there is to move.
        // At x = 10 the ball is 8.5 units clear of the box.
        if (bBody) bBody->SetPosition({10, 0, 0});
        else b->transform().SetPosition({10, 0, 0});
        Steps(2);

        if (c.triggerEvents) {
            // The first step gives Enter and the second Stay. After the move the third step gives
            // Exit, and the fourth must add nothing.
            EXPECT_THAT(logA->lines, ElementsAre("Enter B", "Stay B", "Exit B"));
            EXPECT_THAT(logB->lines, ElementsAre("Enter A", "Stay A", "Exit A"));
        } else if (c.collision) {
            // The log writes a collision only where it begins, so parting adds no line here. The
            // exact match also rules out trigger lines between two solids.
            EXPECT_THAT(logA->lines, ElementsAre("Hit B"));
            EXPECT_THAT(logB->lines, ElementsAre("Hit A"));
        } else {
            EXPECT_THAT(logA->lines, IsEmpty());
            EXPECT_THAT(logB->lines, IsEmpty());
        }
        // The next row builds its own A and B at the same places, so this pair has to be gone at
        // once: left standing, it would overlap the new one and add lines to its logs.
        eng::DestroyImmediate(a);
        eng::DestroyImmediate(b);
    }
}

// Builds the overlap inside a scene's build function instead of in a running world. The pointer to
// the log is filled in when Load runs that function, so it may be used only after Load.
TEST_F(PhysicsEvents, AnOverlapBuiltInASceneEntersAtTheFirstStep) {
    ContactLog* log = nullptr;
    tw.Register("Overlap", [&] {
        log = Log(Box("Gate", {0, 0, 0}, eng::Vector3(4), true));
        eng::GameObject* ship = eng::GameObject::Create("Ship");
        // The capsule is added while the ship still stands at the origin, and the ship is moved
        // afterwards. At y = 1 it is still inside the gate, which reaches up to y = 2.
        ship->AddComponent<eng::CapsuleCollider>();
        Body(ship, BodyKind::Kinematic);
        // Placed after its collider was added: the pose counts from the first step.
        ship->transform().SetPosition({0, 1, 0});
    });
    tw.Load("Overlap");
    // Loading alone must report nothing, though the ship already stands in the gate: events come
    // out of steps.
    ASSERT_THAT(log->lines, IsEmpty());
    Steps(1);
    EXPECT_THAT(log->lines, ElementsAre("Enter Ship"));
}

// One way for a ball to drop out of the physics world while it is inside a trigger.
struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work only on
    // the ball they are given.
    void (*leave)(eng::GameObject* b);
};

// Some rows leave the ball's object alive with its collider or body off or gone, while one
// destroys the whole object. The clean-up at the end of the test has to cope with both.
const LeaveCase kLeaves[] = {
    {"collider disabled", [](eng::GameObject* b) { b->GetComponent<eng::SphereCollider>()->SetEnabled(false); }},
    {"object deactivated", [](eng::GameObject* b) { b->SetActive(false); }},
    {"object destroyed", [](eng::GameObject* b) { eng::Destroy(b); }},
    {"collider destroyed", [](eng::GameObject* b) { eng::Destroy(b->GetComponent<eng::SphereCollider>()); }},
    {"body disabled", [](eng::GameObject* b) { b->GetComponent<eng::Rigidbody>()->SetEnabled(false); }},
};

// Puts a kinematic ball in a trigger, makes it leave in one of the ways above, and checks that the
// gate hears no exit, neither in the frame of the leaving nor later.
TEST_F(PhysicsEvents, AColliderThatLeavesGetsNoExit) {
    for (const LeaveCase& c : kLeaves) {
        SCOPED_TRACE(c.name);
        eng::GameObject* gate = Box("Gate", {0, 0, 0}, eng::Vector3(4), true);
        ContactLog* log = Log(gate);
        eng::GameObject* b = Ball("B", {0, 0, 0});
        Body(b, BodyKind::Kinematic);
        // Reads as null once its object is destroyed. A plain pointer would dangle in the row that
        // destroys the ball.
        eng::Ref<eng::GameObject> left = b;
        Steps(2);
        c.leave(b);
        tw.Step();  // a destroy waits for the end of the frame, possibly after one more step
        // Counted only after that frame, since a Stay may rightly be added in it. From here on the
        // log must not grow.
        std::size_t heard = log->lines.size();
        Steps(2);
        EXPECT_EQ(log->lines.size(), heard) << "nothing more once it is gone";
        // The count alone would miss an exit delivered during the frame of the leaving, which came
        // before it was taken.
        EXPECT_THAT(log->lines, ::testing::Not(::testing::Contains("Exit B")));
        eng::DestroyImmediate(gate);
        if (left) eng::DestroyImmediate(left.get());
    }
}

// The gate's face is at x = 1 and the ball's radius is 0.5, so they touch with the ball at 1.5. At
// 1.51 there is a gap of 0.01, at 1.49 an overlap of 0.01. Bullet can hold contact points for
// shapes slightly apart, so the mere presence of a contact must not count as an overlap.
TEST_F(PhysicsEvents, ATriggerCountsOnlyRealOverlap) {
    ContactLog* log = Log(Box("Gate", {0, 0, 0}, eng::Vector3(2), true));
    eng::GameObject* b = Ball("B", {1.51f, 0, 0});
    Body(b, BodyKind::Kinematic);
    Steps(2);
    EXPECT_THAT(log->lines, IsEmpty()) << "a hair apart";
    b->transform().SetPosition({1.49f, 0, 0});
    Steps(1);
    EXPECT_THAT(log->lines, ElementsAre("Enter B"));
}

// A sphere against a turned box, just into it or just clear of it at a face, an edge and a corner,
// and with its centre inside: whichever of the two is the trigger, carried by a body or not, and
// whichever joined the world first.
TEST_F(PhysicsEvents, ASphereAndABoxTriggerExactlyWhenTheyOverlap) {
    // Turns the box and the ball's centre alike, so the places below can be given in the box's own
    // unturned frame and the distances still hold.
    const eng::Quaternion turn = eng::Euler(10, 30, 0);
    // Unit vectors pointing straight away from a face, an edge and a corner. Because their length
    // is one, a ball centre moved out along them by 0.56 is exactly 0.56 from that part of the
    // box.
    const eng::Vector3 face{1, 0, 0}, edge = glm::normalize(eng::Vector3(1, 1, 0)),
                       corner = glm::normalize(eng::Vector3(1, 1, 1));
    // A point on the surface of the box, whose half size is 1, and the direction leading straight
    // out from it.
    struct Place {
        const char* name;
        eng::Vector3 onBox, out;
    };
    const Place places[] = {{"face", {1, 0, 0}, face}, {"edge", {1, 1, 0}, edge}, {"corner", {1, 1, 1}, corner}};
    // Exactly one of the two shapes is the trigger: the box becomes one when the sphere is not.
    // The bodies are given so that one side has one, without which no trigger event would come.
    struct Setup {
        const char* name;
        bool sphereTrigger, sphereFirst;
        BodyKind sphereBody, boxBody;
    };
    const Setup setups[] = {
        {"sphere trigger on a body, first", true, true, BodyKind::Kinematic, BodyKind::None},
        {"sphere trigger on a body, second", true, false, BodyKind::Kinematic, BodyKind::None},
        {"box trigger on a body, sphere first", false, true, BodyKind::None, BodyKind::Kinematic},
        {"static sphere trigger, box on a body", true, true, BodyKind::None, BodyKind::Dynamic},
    };
    // Builds the pair in the order the setup asks for, with the sphere's centre given in the box's
    // frame, and returns whether the first object heard the second one enter. It removes both
    // again, so calls do not affect one another.
    auto overlaps = [&](const Setup& s, eng::Vector3 centre) {
        eng::GameObject* first = nullptr;
        auto sphere = [&] {
            // The same turn the box gets below, which carries the centre from the box's frame into
            // the world.
            eng::GameObject* go = Ball("Sphere", turn * centre, 0.5f, s.sphereTrigger);
            Body(go, s.sphereBody);
            return go;
        };
        auto box = [&] {
            eng::GameObject* go = Box("Block", {0, 0, 0}, eng::Vector3(2), !s.sphereTrigger);
            go->transform().SetRotation(turn);
            Body(go, s.boxBody);
            return go;
        };
        // The step that follows runs with only this object present, so the two do not join the
        // world together and the order in the setup is the real one.
        first = s.sphereFirst ? sphere() : box();
        Steps(1);
        eng::GameObject* second = s.sphereFirst ? box() : sphere();
        ContactLog* log = Log(first);
        Steps(2);
        // Only the first line matters, since the second step may add a Stay. The empty check
        // guards the access to the first line when nothing was heard.
        bool entered = !log->lines.empty() && log->lines[0] == "Enter " + second->name();
        eng::DestroyImmediate(first);
        eng::DestroyImmediate(second);
        // Lets the world run once without the pair before the next one is built at the same place.
        Steps(1);
        return entered;
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        // With the centre inside, the point of the box nearest to it is the centre itself, which
        // gives a distance of zero and no direction. That makes it a case of its own beside face,
        // edge and corner.
        EXPECT_TRUE(overlaps(s, {0.2f, -0.1f, 0.3f})) << "centre inside";
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            // Past the box's rounded edges and corners either way.
            EXPECT_TRUE(overlaps(s, p.onBox + p.out * (0.5f - 0.06f))) << "just into it";
            // For the edge the centre lies at 1 + 0.56 * 0.707 = 1.396 in both x and y. That is
            // only 0.396 beyond either face, less than the radius, yet 0.56 from the edge. A test
            // looking at the faces' directions alone would call this an overlap.
            EXPECT_FALSE(overlaps(s, p.onBox + p.out * (0.5f + 0.06f))) << "just clear of it";
        }
    }
}

// As a solid without a body the gate is silent towards a kinematic ball, which the first two steps
// confirm.
TEST_F(PhysicsEvents, AColliderTurnedIntoATriggerStartsReporting) {
    eng::GameObject* gate = Box("Gate", {0, 0, 0}, eng::Vector3(4));
    ContactLog* log = Log(gate);
    Body(Ball("B", {0, 0, 0}), BodyKind::Kinematic);
    Steps(2);
    ASSERT_THAT(log->lines, IsEmpty());
    // The shapes have overlapped for two steps already, so the pair must start afresh with Enter,
    // not go on with Stay.
    gate->GetComponent<eng::BoxCollider>()->SetIsTrigger(true);
    Steps(1);
    EXPECT_THAT(log->lines, ElementsAre("Enter B"));
}

// Switches the ball off and on while it stays in the gate. The two Enter lines with no Exit
// between them show that the pair is forgotten when the ball goes, so its return counts as a new
// contact.
TEST_F(PhysicsEvents, AColliderEnabledAgainEntersAgain) {
    ContactLog* log = Log(Box("Gate", {0, 0, 0}, eng::Vector3(4), true));
    eng::GameObject* b = Ball("B", {0, 0, 0});
    Body(b, BodyKind::Kinematic);
    Steps(1);
    b->SetActive(false);
    Steps(1);
    b->SetActive(true);
    Steps(1);
    EXPECT_THAT(log->lines, ElementsAre("Enter B", "Enter B"));
}

// The ship has a body but no collider, and its child the hull has a collider but no body. One
// contact of the hull must therefore reach listeners on both objects.
TEST_F(PhysicsEvents, EventsReachTheCollidersObjectAndItsBodysObject) {
    eng::GameObject* ship = eng::GameObject::Create("Ship");
    Body(ship, BodyKind::Kinematic);
    ContactLog* shipLog = Log(ship);
    // A second log on the same object, switched off, beside one that does hear the event.
    ContactLog* muted = Log(ship);
    muted->SetEnabled(false);
    eng::GameObject* hull = Ball("Hull", {0, 0, 0}, 0.5f, false, &ship->transform());
    ContactLog* hullLog = Log(hull);
    ContactLog* gateLog = Log(Box("Gate", {0, 0, 0}, eng::Vector3(3), true));
    Steps(1);
    EXPECT_THAT(shipLog->lines, ElementsAre("Enter Gate"));
    EXPECT_THAT(hullLog->lines, ElementsAre("Enter Gate"));
    EXPECT_THAT(gateLog->lines, ElementsAre("Enter Hull")) << "the other side is the collider, not the body";
    EXPECT_THAT(muted->lines, IsEmpty()) << "disabled components hear nothing";
}

// Listens through its base's hooks only.
class InheritedLog : public ContactLog {};

// Overrides the exit hook alone, so an object with only this component has no listener for enter
// and stay.
class ExitLog : public eng::Component {
public:
    std::vector<std::string> lines;
    void OnTriggerExit(eng::Collider& other) override { lines.push_back("Exit " + other.name()); }
};

// Delivery passes over components whose type has no hook for the event, and only those.
TEST_F(PhysicsEvents, EachListenerGetsTheHooksItsTypeOverrides) {
    // The ship carries the body and listens for exits only. Its three parts differ: the hull
    // listens through an inherited log, the copy through a log of its own, and the fin not at all.
    eng::GameObject* ship = eng::GameObject::Create("Ship");
    eng::Rigidbody* rb = Body(ship, BodyKind::Kinematic);
    ExitLog* exits = ship->AddComponent<ExitLog>();
    eng::GameObject* hull = Ball("Hull", {0, 0, 0}, 0.5f, false, &ship->transform());
    InheritedLog* inherited = hull->AddComponent<InheritedLog>();
    // Copied after the log was added, so the copy brings its own. It is then moved a little to the
    // side but stays inside the gate.
    eng::GameObject* copy = eng::Instantiate(*hull, &ship->transform());
    copy->transform().SetLocalPosition({0.2f, 0, 0});
    Ball("Fin", {0, 0.3f, 0}, 0.2f, false, &ship->transform());
    Box("Gate", {0, 0, 0}, eng::Vector3(3), true);
    // Two steps give Enter and Stay. Moving the body then takes all the parts out together, so the
    // third step brings their exits.
    Steps(2);
    rb->SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_THAT(inherited->lines, ElementsAre("Enter Gate", "Stay Gate", "Exit Gate"));
    EXPECT_THAT(copy->GetComponent<InheritedLog>()->lines, ElementsAre("Enter Gate", "Stay Gate", "Exit Gate"))
        << "a copy listens as its original does";
    // One line for each of the hull, the copy and the fin. The fin's shows that a part without any
    // listener must not cause its body's object to be passed over.
    EXPECT_THAT(exits->lines, ElementsAre("Exit Gate", "Exit Gate", "Exit Gate"))
        << "the body's object hears each part's exit, also of the part nothing on it listens to";
}

// The sensor moves only because its parent's body does: 50 units/s at 0.02 s is one unit a step.
// Its radius of 2 meets the pickup, which spans z = 19.5 to 20.5, from about z = 17.5 to 22.5. The
// 25 steps end beyond that, so both lines must be there, with any number of stays between.
TEST_F(PhysicsEvents, ATriggerOnABodyFollowsIt) {
    eng::GameObject* ship = eng::GameObject::Create("Ship");
    eng::Rigidbody* rb = Body(ship, BodyKind::Dynamic);
    Ball("Hull", {0, 0, 0}, 0.5f, false, &ship->transform());
    eng::GameObject* sensor = Ball("Sensor", {0, 0, 0}, 2.f, true, &ship->transform());
    ContactLog* sensorLog = Log(sensor);
    Box("Pickup", {0, 0, 20}, eng::Vector3(1), true);
    rb->SetVelocity({0, 0, 50});
    Steps(25);
    EXPECT_THAT(sensorLog->lines, ::testing::Contains("Enter Pickup"));
    EXPECT_THAT(sensorLog->lines, ::testing::Contains("Exit Pickup"));
}

// A carried trigger keeps its size while its body moves each step, and takes the new size as
// soon as the body or something above it is scaled, though its own chain to the body is untouched.
TEST_F(PhysicsEvents, ATriggerOnAMovingBodyGrowsWithTheBodysScale) {
    // Chooses which object above the sensor is scaled: the carrier holding the body, or the rig
    // above it.
    struct ScaleCase {
        const char* name;
        bool scaleTheParent;
    };
    for (const ScaleCase& c : {ScaleCase{"the body scaled", false}, ScaleCase{"the body's parent scaled", true}}) {
        SCOPED_TRACE(c.name);
        eng::GameObject* rig = eng::GameObject::Create("Rig");
        eng::GameObject* carrier = eng::GameObject::Create("Carrier", &rig->transform());
        Body(carrier, BodyKind::Kinematic);
        eng::GameObject* sensor = Box("Sensor", {0, 0, 0}, eng::Vector3(1), true, &carrier->transform());
        ContactLog* sensorLog = Log(sensor);
        // The post's near face is at x = 1.3. The sensor reaches 0.5 unscaled and 0.5 * 3 = 1.5
        // scaled, so the scale alone decides whether they meet.
        Box("Post", {1.8f, 0, 0}, eng::Vector3(1));
        // Several steps in which the body moves while its scale stays the same, so a size kept
        // from an earlier step has had time to settle before the scale changes.
        for (int i = 0; i < 5; ++i) {
            carrier->transform().SetLocalPosition({0, 0, 0.01f * float(i)});
            Steps(1);
        }
        EXPECT_THAT(sensorLog->lines, IsEmpty()) << "a unit box a post's width away";
        (c.scaleTheParent ? rig : carrier)->transform().SetLocalScale(eng::Vector3(3));
        // Moved in the same step as it is scaled, so that the new size has to be noticed along
        // with an ordinary move.
        carrier->transform().SetLocalPosition({0, 0, 0.1f});
        Steps(1);
        EXPECT_THAT(sensorLog->lines, ElementsAre("Enter Post")) << "three times as wide, it reaches the post";
        (c.scaleTheParent ? rig : carrier)->transform().SetLocalScale(eng::Vector3(1));
        // Back at its first size the sensor is 0.8 short of the post again, so shrinking must take
        // effect as promptly as growing.
        carrier->transform().SetLocalPosition({0, 0, 0.2f});
        Steps(1);
        EXPECT_THAT(sensorLog->lines, ElementsAre("Enter Post", "Exit Post"));
        // Takes the carrier, the sensor and its log along. The post has no parent and is looked up
        // by name.
        eng::DestroyImmediate(rig);
        eng::DestroyImmediate(eng::GameObject::Find("Post"));
        Steps(1);
    }
}

// Destroys whatever enters, or switches its own object off at the first contact.
class Breaker : public eng::Component {
public:
    // True destroys the object that came in; false switches off the breaker's own object.
    bool destroyOther = true;
    int calls = 0;
    // Runs in the middle of the delivery of events. When it returns, one of the two objects of the
    // contact may be gone or inactive, and the delivery has to check that before it goes on.
    void OnTriggerEnter(eng::Collider& other) override {
        ++calls;
        if (destroyOther) eng::DestroyImmediate(&other.gameObject());
        else gameObject().SetActive(false);
    }
};

// Destroys the object this component sits on, and so the component itself while its own method is
// running. Nothing may touch its members after that call.
class SelfDestroyer : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider&) override { eng::DestroyImmediate(&gameObject()); }
};

// The balls stand at x = -1, 0 and 1 inside a gate reaching 3 either way, so all three contacts
// begin in the same step and each is still due while an earlier one destroys its ball.
TEST_F(PhysicsEvents, CallbacksMayDestroyTheOtherSide) {
    eng::GameObject* gate = Box("Gate", {0, 0, 0}, eng::Vector3(6), true);
    auto* breaker = gate->AddComponent<Breaker>();
    // Added after the breaker on purpose: the order of the components decides who hears an event
    // first.
    ContactLog* gateLog = Log(gate);
    std::vector<eng::Ref<eng::GameObject>> balls;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* b = Ball("B" + std::to_string(i), {float(i) - 1, 0, 0});
        Body(b, BodyKind::Kinematic);
        // The balls listen too, so their own side of a contact has a listener that goes away with
        // the ball.
        Log(b);
        balls.emplace_back(b);
    }
    Steps(2);
    // Destroying one ball must not lose the contacts of the others.
    EXPECT_EQ(breaker->calls, 3);
    for (auto& b : balls) EXPECT_FALSE(b) << "destroyed in the callback";
    EXPECT_EQ(gateLog->lines.size(), 0u) << "the log comes after the breaker, whose calls took the balls away";
}

// The same three contacts in one step, but the first call switches the gate off, so the two still
// waiting must not be delivered to it.
TEST_F(PhysicsEvents, CallbacksMayDeactivateTheirOwnSide) {
    eng::GameObject* gate = Box("Gate", {0, 0, 0}, eng::Vector3(6), true);
    auto* breaker = gate->AddComponent<Breaker>();
    breaker->destroyOther = false;
    for (int i = 0; i < 3; ++i) Body(Ball("B" + std::to_string(i), {float(i) - 1, 0, 0}), BodyKind::Kinematic);
    Steps(2);
    EXPECT_EQ(breaker->calls, 1) << "once switched off, the gate hears of no more contacts";
}

// The log comes after the destroyer on the same object, so it is freed by the call before its
// turn. Going on to it would use a destroyed component.
TEST_F(PhysicsEvents, ACallbackDestroyingItsOwnObjectStopsTheRestOfItsComponents) {
    Box("Gate", {0, 0, 0}, eng::Vector3(6), true);
    eng::GameObject* b = Ball("B", {0, 0, 0});
    Body(b, BodyKind::Kinematic);
    b->AddComponent<SelfDestroyer>();
    Log(b);
    eng::Ref<eng::GameObject> ref = b;
    Steps(2);
    EXPECT_FALSE(ref);
}

// The floor's top is at y = 0 and the ball's lowest point starts at 1.5. The same hit is then
// checked from both sides.
TEST_F(PhysicsEvents, ADroppedBallHitsTheFloorOnceWithContactsAndImpactVelocity) {
    eng::GameObject* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    ContactLog* floorLog = Log(floor);
    eng::GameObject* ball = Ball("Ball", {0, 2, 0});
    eng::Rigidbody* rb = Body(ball, BodyKind::Dynamic, true);
    ContactLog* ballLog = Log(ball);
    // Stops at the first hit, so the contact is looked at as it was made. The fall takes about
    // 0.55 s, some 28 steps; the limit of 100 only ends the loop if no hit comes.
    for (int i = 0; i < 100 && ballLog->lines.empty(); ++i) Steps(1);
    ASSERT_THAT(ballLog->lines, ElementsAre("Hit Floor"));
    ASSERT_THAT(floorLog->lines, ElementsAre("Hit Ball"));

    const eng::Collision& hit = ballLog->collisions[0];
    EXPECT_EQ(hit.collider, floor->GetComponent<eng::BoxCollider>());
    EXPECT_EQ(hit.gameObject, floor);
    // The floor has no body, while the floor's own record below names the ball's.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_GT(hit.contacts[0].normal.y, 0.9f) << "points away from the floor, towards the ball";
    EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.2f);
    // Fallen 1.5 units: about sqrt(2 g h) fast, seen from the ball the floor comes up.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.6f);

    // The same contact from the floor's side: the normal and the relative velocity both change
    // sign.
    const eng::Collision& seen = floorLog->collisions[0];
    EXPECT_EQ(seen.rigidbody, rb);
    EXPECT_LT(seen.contacts[0].normal.y, -0.9f);
    EXPECT_NEAR(seen.relativeVelocity.y, -5.4f, 0.6f);

    // Three more seconds, in which the ball comes to rest on the floor without a second hit being
    // reported.
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f) << "resting on the floor";
    EXPECT_THAT(ballLog->lines, ElementsAre("Hit Floor")) << "resting contact does not enter again";
}

// The nose ends at z = 1.25 and the wall begins at 1.2, so they overlap by 0.05, while the tail is
// far behind. The wall must hear the name of the part that touches, not that of the ship.
TEST_F(PhysicsEvents, PartsOfABodyReportThemselves) {
    eng::GameObject* ship = eng::GameObject::Create("Ship");
    Body(ship, BodyKind::Dynamic);
    Box("Nose", {0, 0, 1}, eng::Vector3(0.5f), false, &ship->transform());
    Box("Tail", {0, 0, -1}, eng::Vector3(0.5f), false, &ship->transform());
    ContactLog* wall = Log(Box("Wall", {0, 0, 1.5f}, {4, 4, 0.6f}));
    Steps(1);
    EXPECT_THAT(wall->lines, ElementsAre("Hit Nose"));
}

// A long probe passing straight through a thin gate: the points made as it came in sink deeper
// each step and Bullet never drops them, so only a fresh test each step tells when the shapes
// part, however many other pairs the world holds (the pairs' clean-up comes round to each one in
// turn, later the more there are).
class PhysicsTriggerCrossing : public test::PhysicsTest, public ::testing::WithParamInterface<int> {};

// Moves the probe by hand, one place a step, and compares the events of each single step with
// those the geometry calls for.
TEST_P(PhysicsTriggerCrossing, LeavesOnTheStepTheShapesPart) {
    Box("Floor", {200, 0, 0}, {200, 1, 1});
    // The floor spans x = 100 to 300 and the crowd stands inside it one unit apart, so each of
    // these boxes holds one more live pair with the floor. All of it is far from the gate at the
    // origin.
    for (int i = 0; i < GetParam(); ++i)
        Body(Box("Crowd", {100.5f + static_cast<float>(i), 0, 0}, eng::Vector3(0.2f), true), BodyKind::Kinematic);
    Box("Gate", {0, 0, 0}, {2, 2, 0.5f});
    eng::GameObject* probe = Box("Probe", {0, 0, -4}, {0.5f, 0.5f, 6}, true);
    Body(probe, BodyKind::Kinematic);
    ContactLog* log = Log(probe);
    Steps(3);
    // Half a unit a step: through the gate from z = -3 to z = 3, clear of it from z = 3.5 on.
    for (int k = 0; k <= 18; ++k) {
        // The probe reaches 3 units either way and the gate 0.25. At k = 1 the front is at z =
        // -0.5, still short; at k = 2 it is at 0, inside. At k = 14 the back is at 0, and at k =
        // 15 it is at 0.5, clear of the gate.
        float z = -4 + 0.5f * static_cast<float>(k);
        probe->transform().SetPosition({0, 0, z});
        // Leaves only what the coming step adds, so an event one step early or late shows up.
        log->lines.clear();
        Steps(1);
        std::vector<std::string> expected;
        if (k == 2) expected = {"Enter Gate"};
        else if (k > 2 && k <= 14) expected = {"Stay Gate"};
        else if (k == 15) expected = {"Exit Gate"};
        EXPECT_EQ(log->lines, expected) << "probe at z = " << z;
    }
}

// The number of crowd boxes, and so of other pairs in the world besides the probe's.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggerCrossing, ::testing::Values(0, 40, 120));

}  // namespace
