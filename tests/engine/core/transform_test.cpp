// World poses read from a parent chain: every read after a change anywhere above must see it.
// Each case reads every pose first, so a kept pose that a change fails to drop is caught.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_world.h"

namespace {

using eng::Matrix4;
using eng::Quaternion;
using eng::Transform;
using eng::Vector3;

// Compares component by component with an absolute tolerance, wide enough for the rounding that
// builds up along a chain of float products.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// q and -q describe the same rotation, so the absolute value of the dot product is compared with
// 1, which holds for unit quaternions of equal rotation.
void ExpectNear(Quaternion actual, Quaternion expected, const char* what) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.f, 1e-5f) << what;
}

// The world matrix worked out afresh from the local values along the chain.
Matrix4 ChainMatrix(const Transform& t) {
    // glm multiplies column vectors from the right, so a point is scaled first, then rotated, then
    // moved.
    Matrix4 m = glm::translate(Matrix4(1), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                glm::scale(Matrix4(1), t.localScale());
    // The parent's matrix goes on the left: a point is taken into the parent's space before the
    // parent's own pose is applied.
    return t.parent() ? ChainMatrix(*t.parent()) * m : m;
}

// Rotations are multiplied without the scales, so uneven scaling above does not skew the expected
// result.
Quaternion ChainRotation(const Transform& t) {
    return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

// A plain product per axis that ignores the rotations between levels, so under rotated, unevenly
// scaled parents it is not the true scale of the world matrix.
Vector3 ChainScale(const Transform& t) { return t.parent() ? ChainScale(*t.parent()) * t.localScale() : t.localScale(); }

// The local point worked out level by level from the root down.
Vector3 ChainInverse(const Transform& t, Vector3 p) {
    // The point is first brought into the parent's space, then this level is undone in reverse
    // order: position, rotation, scale. No matrix is inverted, so a zero scale gives infinity or
    // not-a-number by division.
    Vector3 inParent = t.parent() ? ChainInverse(*t.parent(), p) : p;
    return (glm::inverse(t.localRotation()) * (inParent - t.localPosition())) / t.localScale();
}

// Equal within the tolerance, or the same infinity, or both not a number.
void ExpectSame(Vector3 actual, Vector3 expected, const char* what) {
    for (int i = 0; i < 3; ++i) {
        // Not-a-number is unequal even to itself, and the difference of two equal infinities is
        // not a number, so neither can go through EXPECT_NEAR.
        if (std::isnan(expected[i])) EXPECT_TRUE(std::isnan(actual[i])) << what << " " << i;
        else if (std::isinf(expected[i])) EXPECT_EQ(actual[i], expected[i]) << what << " " << i;
        else EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " " << i;
    }
}

void ReadAll(const std::vector<Transform*>& all) {
    for (Transform* t : all) {
        (void)t->position();
        (void)t->rotation();
        (void)t->lossyScale();
        (void)t->localToWorldMatrix();
    }
}

// Compares the transform's answers with values recomputed from the local ones, so an outdated pose
// at any level shows up. The trace names the transform that failed.
void ExpectFresh(const std::vector<Transform*>& all) {
    const Vector3 probe(0.5f, -2, 3);
    for (Transform* t : all) {
        SCOPED_TRACE(t->name());
        Matrix4 m = ChainMatrix(*t);
        // Column 3 of a glm matrix holds the translation, which is the world position of the local
        // origin.
        ExpectNear(t->position(), Vector3(m[3]), "position");
        ExpectNear(t->rotation(), ChainRotation(*t), "rotation");
        ExpectNear(t->lossyScale(), ChainScale(*t), "lossyScale");
        // A fourth component of 1 lets the translation take part; the 0 used for vectors below
        // leaves it out while keeping the scale.
        ExpectNear(t->TransformPoint(probe), Vector3(m * eng::Vector4(probe, 1)), "TransformPoint");
        ExpectNear(t->TransformVector(probe), Vector3(m * eng::Vector4(probe, 0)), "TransformVector");
        ExpectNear(t->TransformDirection(eng::kForward), ChainRotation(*t) * eng::kForward, "forward");
        // A round trip alone would pass if both directions were wrong in matching ways, so the
        // next line also checks the inverse against the chain.
        ExpectNear(t->InverseTransformPoint(t->TransformPoint(probe)), probe, "InverseTransformPoint");
        ExpectNear(t->InverseTransformPoint(probe), ChainInverse(*t, probe), "InverseTransformPoint");
        ExpectNear(t->InverseTransformVector(t->TransformVector(probe)), probe, "InverseTransformVector");
        for (int c = 0; c < 4; ++c) ExpectNear(Vector3(t->localToWorldMatrix()[c]), Vector3(m[c]), "matrix");
    }
}

// root -> a -> b -> c, root -> side, and a second root `other`, rotated and scaled unevenly.
struct Tree {
    // Plain pointers into the test world, usable only until their objects are destroyed. all lists
    // the same six, parents before children as first built.
    Transform *root, *a, *b, *c, *side, *other;
    std::vector<Transform*> all;
};

Tree MakeTree() {
    // Values are set after the object is under its parent, and they are local ones, so the
    // parent's pose does not alter them.
    auto make = [](const char* name, Transform* parent, Vector3 p, Vector3 euler, Vector3 s) {
        Transform& t = eng::GameObject::Create(name, parent)->transform();
        t.SetLocalPosition(p);
        t.SetLocalEulerAngles(euler);
        t.SetLocalScale(s);
        return &t;
    };
    Tree t;
    t.root = make("root", nullptr, {1, 2, 3}, {0, 30, 0}, {2, 2, 2});
    t.a = make("a", t.root, {0, 1, 5}, {10, 0, 20}, {1, 0.5f, 1});
    t.b = make("b", t.a, {-2, 0, 1}, {0, 0, 45}, {1, 1, 3});
    t.c = make("c", t.b, {1, 1, 1}, {5, 5, 5}, {1, 1, 1});
    t.side = make("side", t.root, {4, 0, 0}, {0, -60, 0}, {1, 1, 1});
    t.other = make("other", nullptr, {-10, 0, 7}, {0, 90, 30}, {1, 3, 0.5f});
    t.all = {t.root, t.a, t.b, t.c, t.side, t.other};
    return t;
}

struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
};

// Each entry is applied to a tree of its own whose poses have just been read. They cover local and
// world setters, moves between parents with the world or the local pose kept, and a change that
// should alter no pose.
const Change kChanges[] = {
    {"root moved", [](Tree& t) { t.root->SetLocalPosition({5, 5, 5}); }},
    {"root rotated", [](Tree& t) { t.root->SetLocalEulerAngles({0, 0, 90}); }},
    {"root scaled", [](Tree& t) { t.root->SetLocalScale({1, 4, 1}); }},
    {"middle rotated by Rotate", [](Tree& t) { t.a->Rotate({0, 45, 0}); }},
    {"middle translated in its own axes", [](Tree& t) { t.b->Translate({0, 0, 2}); }},
    {"leaf's world position set", [](Tree& t) { t.c->SetPosition({3, 3, 3}); }},
    {"middle's world rotation set", [](Tree& t) { t.a->SetRotation(eng::Euler(20, 0, 0)); }},
    {"rotated around a point", [](Tree& t) { t.a->RotateAround({0, 0, 0}, eng::kUp, 30); }},
    {"middle moved under another parent, world kept", [](Tree& t) { t.a->SetParent(t.other, true); }},
    {"middle moved under another parent, local kept", [](Tree& t) { t.a->SetParent(t.other, false); }},
    {"middle made a root", [](Tree& t) { t.a->SetParent(nullptr, false); }},
    {"a root put under the leaf", [](Tree& t) { t.other->SetParent(t.c, false); }},
    {"sibling order changed", [](Tree& t) { t.a->SetAsLastSibling(); }},
    {"new parent moved after the move",
     [](Tree& t) {
         // The read between the two steps makes b's pose current under its new parent; the move of
         // side must then reach b through the new link, not the old one.
         t.b->SetParent(t.side, false);
         (void)t.b->position();
         t.side->SetLocalPosition({0, -4, 0});
     }},
    {"two changes between reads",
     [](Tree& t) {
         // The root changes twice with a change to b in between and no read, so the second change
         // meets poses that are already out of date and must still leave nothing old behind.
         t.root->SetLocalPosition({0, 0, 0});
         t.b->SetLocalScale({2, 2, 2});
         t.root->SetLocalEulerAngles({90, 0, 0});
     }},
};

class TransformPoses : public ::testing::Test {
protected:
    test::TestWorld tw;
};

TEST_F(TransformPoses, EveryReadAfterAChangeSeesTheChangedChain) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        Tree t = MakeTree();
        ReadAll(t.all);
        change.apply(t);
        ExpectFresh(t.all);
        std::vector<eng::GameObject*> roots;
        // Roots are looked up after the change because it may have altered them: with a made a
        // root there are three, with other under the leaf just one. They are gathered before
        // anything is destroyed, since destroying a root takes its children along and leaves their
        // pointers in t.all unusable.
        for (Transform* x : t.all)
            if (!x->parent()) roots.push_back(&x->gameObject());
        for (eng::GameObject* r : roots) eng::DestroyImmediate(r);
    }
}

TEST_F(TransformPoses, WorldValuesSetUnderARotatedUnevenlyScaledParentReadBack) {
    Tree t = MakeTree();
    ReadAll(t.all);
    // The setter has to turn the world point into a local one through b, a and root, whose
    // rotations and uneven scales all enter into it.
    t.c->SetPosition({7, -1, 2});
    ExpectNear(t.c->position(), {7, -1, 2}, "position");
    t.c->SetRotation(eng::Euler(0, 45, 0));
    ExpectNear(t.c->rotation(), eng::Euler(0, 45, 0), "rotation");
    // c now hangs under another rotated and unevenly scaled parent, so its local values must be
    // worked out anew. The position compared next was set before the rotation, which shows that
    // turning c did not move it.
    t.c->SetParent(t.other, true);
    ExpectNear(t.c->position(), {7, -1, 2}, "a moved transform keeps its world position");
    ExpectNear(t.c->rotation(), eng::Euler(0, 45, 0), "and its world rotation");
}

TEST_F(TransformPoses, UnderAZeroScaleTheLocalPointIsWorkedOutAsAlways) {
    Tree t = MakeTree();
    ReadAll(t.all);
    (void)t.c->InverseTransformPoint({1, 1, 1});
    // With one axis at zero the world matrix of a, and of b and c below it, has no inverse. The
    // answers are therefore compared with the level-by-level result, infinities included.
    t.a->SetLocalScale({0, 1, 1});
    for (Transform* x : {t.a, t.b, t.c}) {
        SCOPED_TRACE(x->name());
        ExpectSame(x->InverseTransformPoint({1, 2, 3}), ChainInverse(*x, {1, 2, 3}), "point");
    }
    // Once the scale is back, the answer must be finite again, with nothing kept from the
    // zero-scale reads.
    t.a->SetLocalScale({1, 1, 1});
    ExpectNear(t.c->InverseTransformPoint({1, 2, 3}), ChainInverse(*t.c, {1, 2, 3}), "scale given back");
}

TEST_F(TransformPoses, TheLeafOfADeepChainFollowsItsRootEveryFrame) {
    Transform* root = &eng::GameObject::Create("0")->transform();
    Transform* leaf = root;
    // Builds 39 descendants below the root, each one unit forward of its parent and turned one
    // more degree about y, so the chain bends and an error at one level shifts the leaf.
    for (int i = 1; i < 40; ++i) {
        leaf = &eng::GameObject::Create(std::to_string(i), leaf)->transform();
        leaf->SetLocalPosition({0, 0, 1});
        leaf->SetLocalEulerAngles({0, 1, 0});
    }
    for (int frame = 0; frame < 5; ++frame) {
        root->SetLocalPosition({float(frame), 0, 0});
        tw.Step();
        // The leaf itself is never touched in this loop; its position can change only through the
        // root, 39 levels up.
        ExpectNear(leaf->position(), Vector3(ChainMatrix(*leaf)[3]), "leaf");
    }
    // A change half way down moves only what lies below it.
    Transform* middle = root->GetChild(0)->GetChild(0);
    // The root's child lies directly above the one being moved, so its position must stay as it
    // was.
    Vector3 before = root->GetChild(0)->position();
    middle->SetLocalPosition({0, 10, 0});
    ExpectNear(leaf->position(), Vector3(ChainMatrix(*leaf)[3]), "leaf below the change");
    ExpectNear(root->GetChild(0)->position(), before, "above the change");
}

TEST_F(TransformPoses, ACopyReadsItsOwnPoseUnderItsNewParent) {
    Tree t = MakeTree();
    ReadAll(t.all);
    // The source's poses were read just before, so a copy that took those over would show a's old
    // place instead of the one under other. b and c are copied along, hence the three transforms
    // checked.
    eng::GameObject* copy = eng::Instantiate(t.a->gameObject(), t.other, false);
    std::vector<Transform*> copies = {&copy->transform(), copy->transform().GetChild(0),
                                      copy->transform().GetChild(0)->GetChild(0)};
    ExpectFresh(copies);
    // Moving the new parent after the copies were read shows that they are linked to it as
    // ordinary children.
    t.other->SetLocalPosition({0, 0, 0});
    ExpectFresh(copies);
}

TEST_F(TransformPoses, AnInterfaceChildFollowsItsAnchoredPositionAndItsParentsSize) {
    eng::RectTransform* parent = eng::DefaultControls::CreateRect("Parent", nullptr, {400, 300});
    eng::RectTransform* child = eng::DefaultControls::CreateRect("Child", parent);
    // Both anchors sit on the parent's upper right corner, which is (200, 150) from the centre of
    // a 400 by 300 parent; the offset of -10 on each axis then gives (190, 140).
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    std::vector<Transform*> all = {parent, child};
    ReadAll(all);
    child->SetAnchoredPosition({-10, -10});
    ExpectFresh(all);
    ExpectNear(child->position(), {190, 140, 0}, "anchored");
    ReadAll(all);
    // No call is made on the child. Its corner moves to (100, 50), so the same offset must now
    // give (90, 40).
    parent->SetSizeDelta({200, 100});
    ExpectFresh(all);
    ExpectNear(child->position(), {90, 40, 0}, "the parent's corner moved in");
    ReadAll(all);
    // With no offset the child sits on the corner at (100, 50), and the third value becomes its
    // depth.
    child->SetAnchoredPosition3D({0, 0, 5});
    ExpectNear(child->position(), {100, 50, 5}, "depth");
}

// Children keep their order whichever one leaves: from the front, the middle or the back, to
// another parent or to the roots, or by being destroyed.
TEST(TransformChildren, TheOthersKeepTheirOrderWhicheverChildLeaves) {
    struct Case {
        const char* name;
        // Index of the child that leaves, from 0 to 4 among the five created below; that child's
        // name is left out of the expected list.
        int leaving;
        std::function<void(Transform& child, Transform& elsewhere)> leave;
    };
    const auto toElsewhere = [](Transform& c, Transform& elsewhere) { c.SetParent(&elsewhere, false); };
    const Case cases[] = {
        {"the first to another parent", 0, toElsewhere},
        {"a middle one to another parent", 2, toElsewhere},
        {"the last to another parent", 4, toElsewhere},
        {"a middle one to the roots", 1, [](Transform& c, Transform&) { c.SetParent(nullptr, true); }},
        {"the last destroyed", 4, [](Transform& c, Transform&) { eng::DestroyImmediate(&c.gameObject()); }},
        {"a middle one destroyed", 3, [](Transform& c, Transform&) { eng::DestroyImmediate(&c.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case, so objects from one case cannot turn up in the next.
        test::TestWorld tw;
        eng::GameObject* parent = eng::GameObject::Create("Parent");
        eng::GameObject* elsewhere = eng::GameObject::Create("Elsewhere");
        std::vector<std::string> expected;
        for (int i = 0; i < 5; ++i) {
            std::string name = "Child" + std::to_string(i);
            eng::GameObject::Create(name, &parent->transform());
            if (i != c.leaving) expected.push_back(name);
        }
        // Both references are passed to each action, though those that go to the roots or destroy
        // the child ignore the second.
        c.leave(*parent->transform().GetChild(c.leaving), elsewhere->transform());
        std::vector<std::string> names;
        for (Transform* child : parent->transform().children()) names.push_back(child->name());
        EXPECT_EQ(names, expected);
        // The index a child reports must match its place in the list. With Child1 gone, Child2 has
        // to report 1 instead of 2.
        for (int i = 0; i < parent->transform().childCount(); ++i)
            EXPECT_EQ(parent->transform().GetChild(i)->GetSiblingIndex(), i);
    }
}

}  // namespace
