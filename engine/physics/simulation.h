#pragma once
// The Bullet world behind PhysicsWorld and the bookkeeping between it and the components.
//
// Colliders and bodies queue when enabled and join Bullet at the next flush (a step or a cast),
// so a builder may place them after adding them, and a body knows all its colliders at once.
// A static collider owns a static Bullet object; a solid collider under a body is part of the
// body's shape (the shape itself when it is the only one, a compound otherwise); a trigger under
// a body owns a ghost object the body carries along.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/bullet_memory.h"
#include "engine/physics/contacts.h"
#include "engine/physics/filter.h"
#include "engine/physics/physics.h"
#include "engine/physics/sweep_broadphase.h"

namespace eng::detail {

enum class Attachment { None, Pending, Static, Ghost, Part };

// What a Bullet object's user index says its user pointer is.
enum Owner : int { kColliderOwner = 1, kBodyOwner = 2 };

struct ColliderState {
    Simulation* sim = nullptr;
    std::unique_ptr<btConvexInternalShape> shape;
    // Static object or ghost; idle while the collider is a part of a body's shape.
    std::unique_ptr<btCollisionObject> object;
    Attachment attachment = Attachment::None;
    Rigidbody* body = nullptr;
    int slot = -1;
    // The shape's pose in its owner's frame: the object's for a static collider, the body
    // object's for a part or ghost.
    btTransform local = btTransform::getIdentity();
    // Most colliders sit unturned on their owner's frame, their local pose a bare offset.
    bool localIsOffset = true;
    // The shape's pose in the world for its owner's.
    btTransform Placed(const btTransform& owner) const {
        return localIsOffset ? btTransform(owner.getBasis(), owner(local.getOrigin())) : owner * local;
    }
    // For parts and ghosts, the highest change stamp along the transform chain up to the body
    // at the last read (a static collider's is kept in the list of statics); for static
    // colliders, a hash of the chain to notice a new parent.
    std::uint64_t stamp = 0;
    std::uintptr_t chain = 0;
    Vector3 scaling{1.f};
    // For parts and ghosts, the body's world scale when `scaling` last matched the collider's
    // own: while neither it nor the chain to the body changes, neither does the shape's scale.
    std::optional<Vector3> ownerScale;
    int pairs = 0;
};

struct BodyState {
    Simulation* sim = nullptr;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    // The Bullet body's frame in its object's frame: the pose of its only part, else identity;
    // set through SetFrame, which keeps its inverse for the object's pose read every step.
    btTransform frame = btTransform::getIdentity();
    btTransform frameInverse = btTransform::getIdentity();
    // Most bodies sit on their object's own frame, and their pose needs no product.
    bool frameIsIdentity = true;
    void SetFrame(const btTransform& f) {
        frame = f;
        frameInverse = f.inverse();
        frameIsIdentity = true;
        for (int i = 0; i < 3; ++i) {
            frameIsIdentity = frameIsIdentity && f.getOrigin()[i] == 0;
            for (int j = 0; j < 3; ++j) frameIsIdentity = frameIsIdentity && f.getBasis()[i][j] == (i == j ? 1 : 0);
        }
    }
    // Without solid colliders a body has nothing to touch with, and its bounds stand for nothing.
    bool Solid() const { return !parts.empty(); }
    std::vector<Collider*> parts;
    std::vector<Collider*> ghosts;
    bool pending = false;
    bool inWorld = false;
    bool shapeDirty = false;
    bool awake = true;
    int slot = -1;
    std::uint64_t stamp = 0;
    // The object's pose when the step began, for continuous sweeps.
    btTransform before = btTransform::getIdentity();
    std::optional<btTransform> target;
    Vector3 impactVelocity{0.f};
    // The angular velocity Bullet derived for a body standing still at the turn `spinTurn`
    // over a step of `spinStep` (0: none yet).
    btMatrix3x3 spinTurn;
    btVector3 spin{0, 0, 0};
    btScalar spinStep = 0;
};

// A static collider as the sweep of each step reads it: one array, no pointers followed for
// the colliders that did not move.
struct StaticEntry {
    Collider* collider;
    const Transform* transform;
    // Highest change stamp along the transform chain when it was last placed.
    std::uint64_t stamp;
    // Where the sweep found its parent's chain last time: the parents come in the same order
    // from sweep to sweep.
    int parentSlot = 0;
    // The sweep that last looked at it.
    std::uint64_t checked = 0;
};

// A static collider filed by its transform, for the sweep to find those on a changed one. One
// that left has a null collider until the next sweep drops it.
struct StaticHolder {
    const Transform* transform;
    Collider* collider;
};

// What an open LinecastBatch gathered: the leaves of Bullet's trees that reach into its box,
// their bounds a little widened for the quick test of whether a line comes near, and a grid
// across the box's longest side that lists the leaves reaching into each cell.
struct BatchLeaves {
    struct Leaf {
        float lo[3], hi[3];
        const btDbvtNode* node;
        // Its first and last cell along each axis across.
        std::uint8_t cells[4];
    };
    // How a line is tested against a leaf, worked out at the leaf's first test of the batch.
    enum class Test : unsigned char { Unknown, Never, Box, Full };
    // A lone box collider's pose and size, as the exact box test reads them.
    struct Box {
        btTransform pose;
        btVector3 half;
        const btConvexInternalShape* shape;
        Collider* collider;
        // The leaf's bounds as Bullet's ray-box test takes them, and how far from every edge a
        // line must pass for the quick test that it surely hits.
        btVector3 boundsCentre, boundsHalf;
        float margin;
        // Whether its rectangle for the batch's lines along z was looked for.
        bool sureTried;
    };
    static constexpr int kCells = 8;
    static_assert(kCells <= 256);
    std::vector<Leaf> leaves;
    // Per leaf, by its index in leaves.
    std::vector<Test> tests;
    std::vector<Box> boxes;
    // The leaf that stopped the last blocked line, or -1: the next line is tried on it first.
    int lastHit = -1;
    // How much the box's bounds are widened: far above float rounding at the box's scale.
    float widen = 0;
    // Where each cell's run of leaf indices begins in cellLeaves, and one past the last run.
    std::vector<int> cellStart;
    std::vector<int> cellLeaves;
    // Where the next index of each cell goes while the grid is built.
    std::vector<int> cellFill;
    int across[2] = {0, 1};
    float origin[2] = {0, 0}, cellsPerUnit[2] = {0, 0};
    bool open = false;
    // Lines back along z between the same two heights, as a search casts them by the hundred:
    // where across (x, y) such a line surely meets a box, as rectangles whose corners pass the
    // sure test (its conditions hold on all of a rectangle when they hold on its corners), one
    // for each box found to block such a line, listed in a grid over the batch's box.
    struct SureLines {
        struct Rect {
            float lo[2], hi[2];
        };
        static constexpr int kCells = 16;
        // Rectangles a cell lists at most; more are left to the other tests.
        static constexpr int kSlots = 8;
        // Lines between the first line's heights before blocking boxes get their rectangles:
        // fewer lines are answered faster without them.
        static constexpr int kLinesBefore = 8;
        float from = 0, to = 0;
        int lines = 0;
        float origin[2] = {0, 0}, cellsPerUnit[2] = {0, 0};
        std::uint8_t listed[kCells * kCells] = {};
        Rect slots[kCells * kCells][kSlots];
    };
    SureLines sure;
};

struct WorldFrame {
    btTransform pose;
    Vector3 scale;
};

struct Chain {
    std::uint64_t stamp = 0;
    std::uintptr_t hash = 0;
    // The walk met the transform it was to stop at (always, when given none).
    bool reached = false;
};

// Bullet's world, updating in its step only the bounds of dynamic bodies, which it moves
// itself. Everything else the simulation moves, and it updates the bounds as it moves it: the
// step would otherwise look at every static collider and redo every kinematic body and ghost.
class StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
    void addCollisionObject(btCollisionObject* o, int group = btBroadphaseProxy::StaticFilter,
                            int mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter) override;
    void removeCollisionObject(btCollisionObject* o) override;
    void removeRigidBody(btRigidBody* body) override;

protected:
    // Over the moving bodies only; Bullet's own walks every object for the kinematic ones.
    void saveKinematicState(btScalar timeStep) override;
    // Bullet's pass over every object for the islands, skipped when it would write what the
    // last one wrote.
    void calculateSimulationIslands() override;

private:
    static void SaveKinematicState(btRigidBody& body, BodyState& b, btScalar timeStep);
    bool IslandsAsLeft() const;
    // Whether the last pass's islands still stand: no object joined or left since.
    bool islandsKnown_ = false;
};

// Counts the broadphase pairs each Bullet object is in (its user index 3, set to 0 as it joins),
// told by the pair cache as it makes and drops each pair.
class PairCounter : public btOverlappingPairCallback {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override;
    // The hashed cache drops such pairs one by one through the call above.
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}
};

// The body each of a few parents resolves to (the nearest in-world body on it or above),
// while a batch of colliders attaches: no body joins or leaves meanwhile, and a segment's
// colliders share their parent.
class ParentBodies {
public:
    void Clear() { count_ = 0; }
    template <class Resolve>
    Rigidbody* Find(const Transform& parent, Resolve resolve) {
        for (int i = 0; i < count_; ++i)
            if (entries_[i].parent == &parent) return entries_[i].body;
        Rigidbody* body = resolve(parent);
        if (count_ < kSize) entries_[count_++] = {&parent, body};
        return body;
    }

private:
    struct Entry {
        const Transform* parent;
        Rigidbody* body;
    };
    static constexpr int kSize = 16;
    Entry entries_[kSize];
    int count_ = 0;
};

// The chains of the static colliders' parents, each walked once a sweep: a corridor's many
// colliders share a few parents.
class ParentChains {
public:
    void Clear() { count_ = 0; }
    // Highest stamp along the chain from the parent up; a null parent has none. `slot` is
    // looked at first and left where the parent was found.
    std::uint64_t StampOf(const Transform* parent, int& slot);

private:
    struct Entry {
        const Transform* parent;
        std::uint64_t stamp;
    };
    static constexpr int kSize = 16;
    Entry entries_[kSize];
    int count_ = 0;
};

class Simulation {
public:
    Simulation();
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    static ColliderState& StateOf(const Collider& c) { return *c.state_; }
    static BodyState& StateOf(const Rigidbody& b) { return *b.state_; }

    void Enable(Collider& c);
    void Disable(Collider& c);
    void Reshape(Collider& c);
    void Reattach(Collider& c);
    void Enable(Rigidbody& rb);
    void Disable(Rigidbody& rb);
    void Reconfigure(Rigidbody& rb);
    void Teleport(Rigidbody& rb, const btTransform& objectPose);

    void Flush();
    // Before a cast: flushes, and rebuilds the broadphase trees after a large batch of new statics.
    void PrepareQueries();
    // New static colliders in one batch that call for a rebuild, when they are also at least
    // half of all; a few never do.
    static constexpr int kRebalanceAfter = 64;
    // Static colliders moving at once that are placed in the tree of resting objects rather than
    // moved out of it, when they are also at least a quarter of that tree.
    static constexpr int kBatchMove = 16;
    void Step(float dt);

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    LayerMatrix& layers() { return layers_; }
    const LayerMatrix& layers() const { return layers_; }
    bool queriesHitTriggers = true;

    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDbvtBroadphase& broadphase() const { return *broadphase_; }
    btDbvtBroadphase& broadphase() { return *broadphase_; }
    // The tree walk of casts that stop at their first hit; kept from cast to cast.
    std::vector<const btDbvtNode*>& walkStack() { return walkStack_; }
    // Kept from batch to batch.
    BatchLeaves& batchLeaves() { return batchLeaves_; }
    // The collider a Bullet object (and compound child, or -1) stands for, if any.
    Collider* ColliderOf(const btCollisionObject* o, int child) const;
    // False for a body without solid colliders: it has nothing to touch with.
    bool SideOf(const btCollisionObject& o, Side& out) const;
    Side SideOf(const Collider& c) const;
    Rigidbody* BodyOwning(const btCollisionObject& o) const;
    // Where the collider's shape is in the world now.
    btTransform ShapePose(const Collider& c) const;
    btTransform ObjectPose(const Rigidbody& rb) const;

private:
    // Registration.
    void Queue(Collider& c);
    void Attach(Collider& c);
    void Detach(Collider& c);
    void RemoveObject(btCollisionObject& o);
    void AttachStatic(Collider& c, ColliderState& s, const btTransform& objectPose);
    void AttachGhost(Collider& c, ColliderState& s, Rigidbody& rb);
    static void RoomToSwitch(BodyState& b);
    void AddBody(Rigidbody& rb);
    void Claim(Rigidbody& rb);
    // The nearest in-world body on the collider's object or above it.
    Rigidbody* ResolveBody(const Collider& c) const;
    Rigidbody* ResolveFrom(const Transform& t) const;
    Rigidbody* BodyOn(const Transform& t) const;
    void EnsureShape(Collider& c, ColliderState& s);
    void RebuildShape(Rigidbody& rb);
    void Configure(Rigidbody& rb);
    void UpdateMass(Rigidbody& rb);
    void UpdateDamping(Rigidbody& rb, float dt);
    void Wake(Collider& c);
    std::uint32_t NextScramble();
    void NoteStaticAdded();
    void RemoveStatic(int slot);
    bool LargeBatch() const;
    void Rebalance();
    // A few steps after the last new static collider: the batch is over.
    void StaticsSettled();

    // Poses in and out.
    void SyncStatics();
    void CheckStaticsUnder(const Transform& top);
    // Drops the entries of colliders that left: a segment's many colliders leave together, and
    // one pass over the list is cheaper than moving its tail for each.
    void DropLeftHolders();
    // The run of holders_ on the transform.
    std::pair<std::vector<StaticHolder>::iterator, std::vector<StaticHolder>::iterator> HoldersOf(const Transform& t);
    void CheckStatic(StaticEntry& e);
    void SyncBodies();
    void SyncBody(Rigidbody& rb, BodyState& b);
    void FollowTransform(Rigidbody& rb, BodyState& b, std::uint64_t stamp);
    void SyncAttached(Rigidbody& rb, BodyState& b, bool followed);
    void ApplyMove(Rigidbody& rb, BodyState& b);
    void WriteBack();
    void PlaceStatic(Collider& c, ColliderState& s);
    void PlaceStatics();
    void PlaceInRestingTree(Collider& c, ColliderState& s);
    void BringBodiesIntoMovingTree();
    void WakePartners(const Collider& c);
    void PlaceGhosts(BodyState& b, const btTransform& objectPose);
    // The body's broadphase bounds after a move; only a solid body has any that matter.
    void UpdateBounds(BodyState& b);
    // Reads the collider's scale and its pose relative to its owner (none: its own object);
    // returns its object's frame in the world.
    WorldFrame ReadLocal(Collider& c, ColliderState& s, const Transform* owner);

    // Contacts.
    void GatherManifolds();
    void Sweep();
    void SweepCollider(Collider& c, const btTransform& from, const btTransform& to);

    Vector3 gravity_{0.f, -9.81f, 0.f};
    LayerMatrix layers_;
    float dampingStep_ = 0;
    std::uint32_t scramble_ = 2463534242u;
    int staticsAdded_ = 0;
    int quietSteps_ = 0;
    // Which static colliders' transforms changed, and the sweep's walk below those.
    Transform::WatchReader watchReader_;
    std::uint64_t staticSweep_ = 0;
    int staticWalkLeft_ = 0;
    std::vector<const Transform*> staticWalk_;
    std::vector<const Transform*> changedTransforms_;

    // Before any Bullet object is made.
    BulletMemory memory_;
    // Declared first so it outlives the Bullet world that calls it.
    PairFilter pairFilter_;
    PairCounter pairCounter_;
    btNullPairCache noPairs_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<FilteringDispatcher> dispatcher_;
    std::unique_ptr<SweepBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<StepWorld> world_;

    std::vector<Collider*> pendingColliders_;
    std::vector<Rigidbody*> pendingBodies_;
    std::vector<StaticEntry> statics_;
    // Every static collider, in the order of their transforms' addresses, and how many entries
    // of colliders that left wait there to be dropped.
    std::vector<StaticHolder> holders_;
    int leftHolders_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> scratch_;
    std::vector<Collider*> moved_;
    // Static colliders whose pose changed, in the sweep of a step.
    std::vector<Collider*> placed_;
    std::vector<btDbvtNode*> refitOrder_;
    ParentChains parentChains_;
    ParentBodies parentBodies_;
    std::vector<const btDbvtNode*> walkStack_;
    BatchLeaves batchLeaves_;
    ContactTracker contacts_;
};

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quaternion q) { return Finite(Vector3(q.x, q.y, q.z)) && std::isfinite(q.w); }

// Highest stamp and a hash of the chain from t up to (not including) stop.
Chain Walk(const Transform& t, const Transform* stop);
// Pose and lossy scale in one walk up the chain, the way Transform derives them.
WorldFrame ReadWorld(const Transform& t);
inline btTransform WorldPose(const Transform& t) { return ReadWorld(t).pose; }
// Keeps a box's rounded margin inside small boxes.
void FitMargin(btConvexInternalShape& shape);
// Radius of the largest sphere about the shape's centre that fits inside it.
float InnerRadius(const btConvexInternalShape& shape);
bool Contains(const btConvexInternalShape& shape, const btVector3& local);
// The nearest hit along the segment into `nearest`, or every hit appended to `all`.
bool CastRay(Simulation& sim, Vector3 from, Vector3 to, int mask, RaycastHit* nearest, std::vector<RaycastHit>* all);
// Whether anything is hit along the segment; stops at the first hit it meets.
bool CastRayAny(Simulation& sim, Vector3 from, Vector3 to, int mask);
// For a batch: gathers the leaves that reach into the box, and casts as CastRayAny does among
// those the line comes near.
void GatherLeaves(Simulation& sim, Vector3 min, Vector3 max);
bool CastRayAnyAmongLeaves(Simulation& sim, Vector3 from, Vector3 to, int mask);

}  // namespace eng::detail
