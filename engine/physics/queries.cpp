// Ray casts straight on Bullet's broadphase, so each candidate is tested once and cheaply: a
// box by Bullet's exact ray-box test in the box's frame, anything else by Bullet's convex caster.
// A cast that only asks whether anything is in the way walks the trees itself, nearest box
// first, and stops at its first hit: Bullet's own walk visits every box the line crosses.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/physics/simulation.h"

namespace eng::detail {
namespace {

bool InMask(int layer, int mask) {
    if (layer < 0 || layer >= kLayerCount) return mask == kAllLayers;
    return (unsigned(mask) >> layer) & 1u;
}

class RayQuery : public btBroadphaseRayCallback {
public:
    // `any` asks only whether something is hit: the first hit found ends it, unrecorded.
    RayQuery(const Simulation& sim, const btVector3& from, const btVector3& to, int mask, std::vector<RaycastHit>* all,
             bool any = false)
        : sim_(sim), from_(from), to_(to), mask_(mask), all_(all), any_(any) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& o = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Side side;
        if (!Wanted(o, side) || !EntersBounds(*proxy)) return true;
        if (Collider* box = LoneBox(o, side)) TestBox(*box);
        else TestWithBullet(o);
        return true;
    }

    // Whether the object's colliders are ones this query reports.
    bool Wanted(const btCollisionObject& o, Side& side) const {
        return sim_.SideOf(o, side) && (!side.collider || Accepts(*side.collider));
    }

    // Nothing in this box can beat the nearest hit so far.
    bool EntersBounds(const btBroadphaseProxy& proxy) const {
        btScalar entry = nearestFraction_;
        btVector3 ignored;
        return btRayAabb(from_, to_, proxy.m_aabbMin, proxy.m_aabbMax, entry, ignored);
    }

    // The object's one collider when it is a box, tested here rather than by Bullet.
    Collider* LoneBox(const btCollisionObject& o, const Side& side) const {
        Collider* single = side.collider ? sim_.ColliderOf(&o, -1) : nullptr;
        return single && Simulation::StateOf(*single).shape->getShapeType() == BOX_SHAPE_PROXYTYPE ? single : nullptr;
    }

    void TestBox(Collider& c) {
        const btConvexInternalShape& shape = *Simulation::StateOf(c).shape;
        TestBox(sim_.ShapePose(c), static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), shape, c);
    }

    void TestBox(const btTransform& pose, const btVector3& half, const btConvexInternalShape& shape, Collider& c) {
        btScalar fraction = nearestFraction_;
        btVector3 normal;
        btVector3 localFrom = pose.invXform(from_);
        if (!btRayAabb(localFrom, pose.invXform(to_), -half, half, fraction, normal)) return;
        // A zero normal means the segment starts inside; Bullet's normal points into the box.
        if (normal.isZero()) return;
        if (any_) {
            // What Consider would ask, without the hit it would make.
            found_ = fraction < nearestFraction_ && !Contains(shape, localFrom);
            return;
        }
        Consider(c, fraction, pose.getBasis() * -normal);
    }

    bool Accepts(const Collider& c) const {
        return InMask(c.gameObject().layer(), mask_) && (sim_.queriesHitTriggers || !c.isTrigger());
    }

    // A hit of c at this fraction of the segment; the collider it starts in never counts.
    void Consider(Collider& c, btScalar fraction, const btVector3& normal) {
        if (fraction >= nearestFraction_) return;
        if (Contains(*Simulation::StateOf(c).shape, sim_.ShapePose(c).invXform(from_))) return;
        if (any_) {
            found_ = true;
            return;
        }
        Rigidbody* body = Simulation::StateOf(c).body;
        btVector3 segment = to_ - from_;
        RaycastHit hit{&c, FromBt(from_ + segment * fraction), FromBt(normal.normalized()),
                       float(segment.length() * fraction), body ? &body->transform() : &c.transform()};
        if (all_) {
            all_->push_back(hit);
            return;
        }
        nearest_ = hit;
        nearestFraction_ = fraction;
        found_ = true;
    }

    bool found() const { return found_; }
    const btVector3& from() const { return from_; }
    const RaycastHit& nearest() const { return nearest_; }
    btScalar nearestFraction() const { return nearestFraction_; }
    const Simulation& sim() const { return sim_; }

private:
    void TestWithBullet(const btCollisionObject& o);

    const Simulation& sim_;
    btVector3 from_, to_;
    int mask_;
    std::vector<RaycastHit>* all_;
    bool any_;
    RaycastHit nearest_;
    btScalar nearestFraction_ = 1;
    bool found_ = false;
};

// Hands Bullet's per-shape results (compound children included) back to the query.
class ShapeResults : public btCollisionWorld::RayResultCallback {
public:
    explicit ShapeResults(RayQuery& query) : query_(query) {
        m_closestHitFraction = query.nearestFraction();
        // The exact caster; unlike the default it reports shapes from inside, which Consider drops.
        m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = query_.sim().ColliderOf(r.m_collisionObject, child);
        if (!c || !query_.Accepts(*c)) return m_closestHitFraction;
        const btMatrix3x3& basis = r.m_collisionObject->getWorldTransform().getBasis();
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal : basis * r.m_hitNormalLocal;
        query_.Consider(*c, r.m_hitFraction, normal);
        m_closestHitFraction = query_.nearestFraction();
        return m_closestHitFraction;
    }

private:
    RayQuery& query_;
};

void RayQuery::TestWithBullet(const btCollisionObject& o) {
    ShapeResults results(*this);
    btTransform from(btQuaternion::getIdentity(), from_), to(btQuaternion::getIdentity(), to_);
    btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&o), o.getCollisionShape(),
                                    o.getWorldTransform(), results);
}

// Bullet's slab test (btRayAabb2) on a node's bounds where they lie: the entry and exit of
// each axis are the nearer and farther of the two planes, which is what its signs pick.
inline bool Enters(const RayQuery& q, const btDbvtNode& node, btScalar& entry) {
    const btVector3& lo = node.volume.Mins();
    const btVector3& hi = node.volume.Maxs();
    const btVector3& from = q.from();
    const btVector3& inverse = q.m_rayDirectionInverse;
    btScalar in = 0, out = 0;
    for (int i = 0; i < 3; ++i) {
        btScalar a = (lo[i] - from[i]) * inverse[i];
        btScalar b = (hi[i] - from[i]) * inverse[i];
        btScalar axisIn = std::min(a, b), axisOut = std::max(a, b);
        in = i == 0 ? axisIn : std::max(in, axisIn);
        out = i == 0 ? axisOut : std::min(out, axisOut);
    }
    entry = in;
    return in <= out && in < q.m_lambda_max && out > 0;
}

bool WalkUntilHit(const btDbvt& tree, RayQuery& q, std::vector<const btDbvtNode*>& stack) {
    btScalar entry, other;
    if (!tree.m_root || !Enters(q, *tree.m_root, entry)) return false;
    stack.clear();
    stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        if (node->isleaf()) {
            q.process(static_cast<const btBroadphaseProxy*>(node->data));
            if (q.found()) return true;
            continue;
        }
        const btDbvtNode* near = node->childs[0];
        const btDbvtNode* far = node->childs[1];
        bool nearIn = Enters(q, *near, entry);
        bool farIn = Enters(q, *far, other);
        if (nearIn && farIn) {
            if (other < entry) std::swap(near, far);
            // The nearer child on top, so it is walked first.
            stack.push_back(far);
            stack.push_back(near);
        } else if (nearIn || farIn) {
            stack.push_back(nearIn ? near : far);
        }
    }
    return false;
}

// ---- batches ----

bool Overlaps(const float lo[3], const float hi[3], const btVector3& min, const btVector3& max) {
    for (int i = 0; i < 3; ++i)
        if (lo[i] > max[i] || hi[i] < min[i]) return false;
    return true;
}

// Far more than a float's rounding in the tree walk's box test, so a line that test lets into a
// leaf always passes the quick test on the widened bounds.
float Widening(const btVector3& min, const btVector3& max) {
    float largest = 1;
    for (int i = 0; i < 3; ++i) largest = std::max({largest, std::fabs(min[i]), std::fabs(max[i]), max[i] - min[i]});
    return largest * 1e-4f;
}

// Lists the leaves the broadphase's box walk hands on, their bounds widened.
class LeafList : public btBroadphaseAabbCallback {
public:
    LeafList(float widen, std::vector<BatchLeaves::Leaf>& out) : widen_(widen), out_(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const btDbvtNode* node = static_cast<const btDbvtProxy*>(proxy)->leaf;
        BatchLeaves::Leaf leaf{{}, {}, node, {}};
        for (int i = 0; i < 3; ++i) {
            leaf.lo[i] = node->volume.Mins()[i] - widen_;
            leaf.hi[i] = node->volume.Maxs()[i] + widen_;
        }
        out_.push_back(leaf);
        return true;
    }

private:
    float widen_;
    std::vector<BatchLeaves::Leaf>& out_;
};

// The grid cell of a coordinate along one axis of a grid; outside the grid, the edge's.
int CellAlong(float v, float origin, float cellsPerUnit, int cells) {
    float cell = (v - origin) * cellsPerUnit;
    return cell <= 0 ? 0 : cell >= float(cells - 1) ? cells - 1 : int(cell);
}

// Along one of the two axes across the batch's box.
int CellOf(const BatchLeaves& b, int k, float v) {
    return CellAlong(v, b.origin[k], b.cellsPerUnit[k], BatchLeaves::kCells);
}

int CellIndex(int c0, int c1) { return c0 * BatchLeaves::kCells + c1; }

// The leaf's run of cells along each axis across, first and last.
void FindCells(const BatchLeaves& b, BatchLeaves::Leaf& leaf) {
    int a = b.across[0], c = b.across[1];
    leaf.cells[0] = std::uint8_t(CellOf(b, 0, leaf.lo[a]));
    leaf.cells[1] = std::uint8_t(CellOf(b, 0, leaf.hi[a]));
    leaf.cells[2] = std::uint8_t(CellOf(b, 1, leaf.lo[c]));
    leaf.cells[3] = std::uint8_t(CellOf(b, 1, leaf.hi[c]));
}

// The cells of a run (first and last cell along each axis of a grid `cells` wide).
template <class Run, class Each>
void ForEachCell(const Run& run, int cells, Each each) {
    for (int c0 = run[0]; c0 <= run[1]; ++c0)
        for (int c1 = run[2]; c1 <= run[3]; ++c1) each(c0 * cells + c1);
}

// Lists each leaf in the cells its widened bounds reach, by counting first.
void BuildGrid(BatchLeaves& b, const btVector3& min, const btVector3& max) {
    int longest = (max - min).maxAxis();
    b.across[0] = longest == 0 ? 1 : 0;
    b.across[1] = longest == 2 ? 1 : 2;
    for (int k = 0; k < 2; ++k) {
        float size = max[b.across[k]] - min[b.across[k]];
        b.origin[k] = min[b.across[k]];
        b.cellsPerUnit[k] = size > 0 ? BatchLeaves::kCells / size : 0;
    }
    constexpr int kCells = BatchLeaves::kCells;
    b.cellStart.assign(kCells * kCells + 1, 0);
    for (BatchLeaves::Leaf& leaf : b.leaves) {
        FindCells(b, leaf);
        ForEachCell(leaf.cells, kCells, [&](int cell) { ++b.cellStart[std::size_t(cell) + 1]; });
    }
    for (std::size_t i = 1; i < b.cellStart.size(); ++i) b.cellStart[i] += b.cellStart[i - 1];
    b.cellLeaves.resize(std::size_t(b.cellStart.back()));
    std::vector<int>& next = b.cellFill;
    next.assign(b.cellStart.begin(), b.cellStart.end() - 1);
    for (int i = 0; i < int(b.leaves.size()); ++i)
        ForEachCell(b.leaves[std::size_t(i)].cells, kCells,
                    [&](int cell) { b.cellLeaves[std::size_t(next[std::size_t(cell)]++)] = i; });
}

// Whether Bullet's ray-box test (btRayAabb) on a box of half size `half` about the origin
// surely finds the segment entering it from outside at a fraction below 1: the source lies
// outside on one axis only, the target past that face, and the segment crosses the face inside
// the other two axes, all by more than `margin`, which lies far above the test's rounding. Then
// the test's outcodes, entry and exits can only come out as a hit through that face.
// Returns which face (axis times two, plus one for the upper face), or -1 when not sure.
int SureFace(const btVector3& source, const btVector3& target, const btVector3& half, float margin) {
    int k = -1;
    for (int i = 0; i < 3; ++i) {
        float a = std::fabs(source[i]);
        if (a > half[i] + margin) {
            if (k >= 0) return -1;
            k = i;
        } else if (!(a < half[i] - margin)) {
            return -1;
        }
    }
    if (k < 0) return -1;
    const float face = source[k] > 0 ? half[k] : -half[k];
    const float past = source[k] > 0 ? face - target[k] : target[k] - face;
    if (!(past > margin)) return -1;
    const float fraction = (face - source[k]) / (target[k] - source[k]);
    for (int i = 0; i < 3; ++i)
        if (i != k && !(std::fabs(source[i] + fraction * (target[i] - source[i])) < half[i] - margin)) return -1;
    return 2 * k + (source[k] > 0);
}

bool SurelyEnters(const btVector3& source, const btVector3& target, const btVector3& half, float margin) {
    return SureFace(source, target, half, margin) >= 0;
}

// What the leaf's exact tests (its bounds, then the box in its own frame) would say of a line
// that surely hits: both enter, and the line does not start inside the box.
bool SurelyHitsBox(const btVector3& from, const btVector3& to, const BatchLeaves::Box& box) {
    return SurelyEnters(from - box.boundsCentre, to - box.boundsCentre, box.boundsHalf, box.margin) &&
           SurelyEnters(box.pose.invXform(from), box.pose.invXform(to), box.half, box.margin);
}

// A thousandth of a percent of the largest coordinate or size of the box, its bounds or the batch.
float SureMargin(const BatchLeaves::Box& box, const btBroadphaseProxy& proxy, float widen) {
    float largest = 0;
    for (int i = 0; i < 3; ++i)
        largest = std::max({largest, std::fabs(box.pose.getOrigin()[i]) + box.half[i], std::fabs(proxy.m_aabbMin[i]),
                            std::fabs(proxy.m_aabbMax[i])});
    return std::max(widen, 1e-4f * largest);
}

// What of RayQuery::process stays the same through a batch, worked out once per leaf.
BatchLeaves::Test PrepareLeaf(const RayQuery& query, const btBroadphaseProxy& proxy, BatchLeaves::Box& box,
                              float widen) {
    const auto& o = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    Side side;
    if (!query.Wanted(o, side)) return BatchLeaves::Test::Never;
    Collider* single = query.LoneBox(o, side);
    if (!single) return BatchLeaves::Test::Full;
    const btConvexInternalShape& shape = *Simulation::StateOf(*single).shape;
    box.pose = query.sim().ShapePose(*single);
    box.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    box.shape = &shape;
    box.collider = single;
    // As btRayAabb works them out.
    box.boundsHalf = (proxy.m_aabbMax - proxy.m_aabbMin) * btScalar(0.5);
    box.boundsCentre = (proxy.m_aabbMax + proxy.m_aabbMin) * btScalar(0.5);
    box.margin = SureMargin(box, proxy, widen);
    box.sureTried = false;
    return BatchLeaves::Test::Box;
}

// RayQuery::process on the leaf, with the leaf's pose and size kept from its first test.
bool LeafBlocks(RayQuery& query, BatchLeaves& b, int i) {
    const auto& proxy = *static_cast<const btBroadphaseProxy*>(b.leaves[std::size_t(i)].node->data);
    BatchLeaves::Test& test = b.tests[std::size_t(i)];
    BatchLeaves::Box& box = b.boxes[std::size_t(i)];
    if (test == BatchLeaves::Test::Unknown) test = PrepareLeaf(query, proxy, box, b.widen);
    switch (test) {
        case BatchLeaves::Test::Never: return false;
        case BatchLeaves::Test::Box:
            if (query.EntersBounds(proxy)) query.TestBox(box.pose, box.half, *box.shape, *box.collider);
            return query.found();
        default: query.process(&proxy); return query.found();
    }
}

inline bool HitsLeaf(RayQuery& query, BatchLeaves& b, int i, const btVector3& lo, const btVector3& hi) {
    const BatchLeaves::Leaf& leaf = b.leaves[std::size_t(i)];
    btScalar entry;
    return Overlaps(leaf.lo, leaf.hi, lo, hi) && Enters(query, *leaf.node, entry) && LeafBlocks(query, b, i);
}

// ---- lines back along z between two heights ----

using SureLines = BatchLeaves::SureLines;

// From the second smallest to the second largest (x, y) of four points: within the
// quadrilateral they make when it lies near to lined up with the axes. The rest is checked.
SureLines::Rect InnerRect(const btVector3 (&p)[4]) {
    SureLines::Rect r;
    for (int a = 0; a < 2; ++a) {
        const float lower = std::max(std::min(p[0][a], p[1][a]), std::min(p[2][a], p[3][a]));
        const float upper = std::min(std::max(p[0][a], p[1][a]), std::max(p[2][a], p[3][a]));
        r.lo[a] = std::min(lower, upper);
        r.hi[a] = std::max(lower, upper);
    }
    return r;
}

// Whether every line from (x, y, from) to (x, y, to) at the rectangle's corners passes the sure
// tests through the same faces, with twice the margin: then, as all the tests' conditions are
// linear across (x, y) for one face, every line within the rectangle passes them.
bool SureOnCorners(const BatchLeaves::Box& box, const SureLines::Rect& r, float from, float to) {
    int bounds = -1, local = -1;
    for (int c = 0; c < 4; ++c) {
        const float x = c & 1 ? r.hi[0] : r.lo[0], y = c & 2 ? r.hi[1] : r.lo[1];
        const btVector3 start(x, y, from), end(x, y, to);
        int b = SureFace(start - box.boundsCentre, end - box.boundsCentre, box.boundsHalf, 2 * box.margin);
        int l = SureFace(box.pose.invXform(start), box.pose.invXform(end), box.half, 2 * box.margin);
        if (b < 0 || l < 0 || (c > 0 && (b != bounds || l != local))) return false;
        bounds = b;
        local = l;
    }
    return true;
}

// A rectangle of (x, y) where lines from height `from` to `to` surely meet the box: within
// the face they enter seen along z, and where the line starts within the slabs across it.
bool SureRect(const BatchLeaves::Box& box, float from, float to, SureLines::Rect& rect) {
    const btMatrix3x3& basis = box.pose.getBasis();
    const btVector3 along = basis.transpose() * btVector3(0, 0, to - from);
    const int k = along.absolute().maxAxis(), i = (k + 1) % 3, j = (k + 2) % 3;
    btVector3 face[4], start[4];
    for (int c = 0; c < 4; ++c) {
        btVector3 l;
        l[i] = c & 1 ? box.half[i] : -box.half[i];
        l[j] = c & 2 ? box.half[j] : -box.half[j];
        l[k] = along[k] < 0 ? box.half[k] : -box.half[k];
        face[c] = box.pose(l);
        l[k] = (from - box.pose.getOrigin().z() - basis[2][i] * l[i] - basis[2][j] * l[j]) / basis[2][k];
        start[c] = box.pose(l);
    }
    const SureLines::Rect a = InnerRect(face), b = InnerRect(start);
    float shrink = 3 * box.margin;
    for (int attempt = 0; attempt < 4; ++attempt) {
        for (int n = 0; n < 2; ++n) {
            rect.lo[n] = std::max(a.lo[n], b.lo[n]) + shrink;
            rect.hi[n] = std::min(a.hi[n], b.hi[n]) - shrink;
        }
        if (!(rect.lo[0] < rect.hi[0] && rect.lo[1] < rect.hi[1])) return false;
        if (SureOnCorners(box, rect, from, to)) return true;
        shrink += 0.1f * std::min(rect.hi[0] - rect.lo[0], rect.hi[1] - rect.lo[1]);
    }
    return false;
}

std::uint8_t SureCell(const SureLines& s, int a, float v) {
    return std::uint8_t(CellAlong(v, s.origin[a], s.cellsPerUnit[a], SureLines::kCells));
}

// A box that blocked one of the lines gets its rectangle, once a batch, listed in the cells it
// reaches that have room.
void NoteBlocker(BatchLeaves& b, int i) {
    if (i < 0 || b.tests[std::size_t(i)] != BatchLeaves::Test::Box) return;
    BatchLeaves::Box& box = b.boxes[std::size_t(i)];
    SureLines& s = b.sure;
    SureLines::Rect r;
    if (box.sureTried) return;
    box.sureTried = true;
    if (!SureRect(box, s.from, s.to, r)) return;
    const std::uint8_t run[4] = {SureCell(s, 0, r.lo[0]), SureCell(s, 0, r.hi[0]), SureCell(s, 1, r.lo[1]),
                                 SureCell(s, 1, r.hi[1])};
    ForEachCell(run, SureLines::kCells, [&](int cell) {
        std::uint8_t& n = s.listed[cell];
        if (n < SureLines::kSlots) s.slots[cell][n++] = r;
    });
}

// A rectangle that answers moves to the front of its cell: the next line is likely near.
bool SurelyBlockedAt(SureLines& s, float x, float y) {
    const int cell = SureCell(s, 0, x) * SureLines::kCells + SureCell(s, 1, y);
    SureLines::Rect* rects = s.slots[cell];
    for (int i = 0; i < s.listed[cell]; ++i) {
        const SureLines::Rect& r = rects[i];
        if (x >= r.lo[0] && x <= r.hi[0] && y >= r.lo[1] && y <= r.hi[1]) {
            std::swap(rects[0], rects[i]);
            return true;
        }
    }
    return false;
}

// Whether the line runs back along z between the heights of the batch's first such line, past
// the first few of them: counted here.
bool AmongSureLines(SureLines& s, Vector3 from, Vector3 to) {
    if (from.x != to.x || from.y != to.y) return false;
    if (s.lines == 0) {
        s.from = from.z;
        s.to = to.z;
    }
    if (from.z != s.from || to.z != s.to) return false;
    if (s.lines < SureLines::kLinesBefore) ++s.lines;
    return s.lines >= SureLines::kLinesBefore;
}

}  // namespace

void GatherLeaves(Simulation& sim, Vector3 min, Vector3 max) {
    BatchLeaves& b = sim.batchLeaves();
    b.leaves.clear();
    const btDbvt (&trees)[2] = sim.broadphase().m_sets;
    // Grown with room to spare when the trees hold more leaves than ever: the pools' colliders
    // reach new peaks now and then in steady frames, which should not allocate each time.
    std::size_t most = std::size_t(trees[0].m_leaves + trees[1].m_leaves);
    if (b.leaves.capacity() < most) {
        b.leaves.reserve(2 * most);
        b.tests.reserve(2 * most);
        b.boxes.reserve(2 * most);
    }
    const std::size_t listed = BatchLeaves::kCells * BatchLeaves::kCells * most;
    if (b.cellLeaves.capacity() < listed) b.cellLeaves.reserve(2 * listed);
    SureLines& sure = b.sure;
    sure.lines = 0;
    std::fill(std::begin(sure.listed), std::end(sure.listed), 0);
    btVector3 lo = ToBt(min), hi = ToBt(max);
    float widen = Widening(lo, hi);
    b.widen = widen;
    // The leaves of both trees whose widened bounds reach into the box.
    const btVector3 margin(widen, widen, widen);
    LeafList list(widen, b.leaves);
    sim.broadphase().aabbTest(lo - margin, hi + margin, list);
    b.tests.assign(b.leaves.size(), BatchLeaves::Test::Unknown);
    // Only grown: what a leaf's box holds is written at its first test.
    if (b.boxes.size() < b.leaves.size()) b.boxes.resize(b.leaves.size());
    b.lastHit = -1;
    BuildGrid(b, lo, hi);
    for (int a = 0; a < 2; ++a) {
        sure.origin[a] = lo[a];
        sure.cellsPerUnit[a] = hi[a] > lo[a] ? SureLines::kCells / (hi[a] - lo[a]) : 0;
    }
}

// Tries each leaf the line may meet until one answers yes: the last line's blocker first, then
// those of the line's cell. Any leaf that blocks a line passes the quick overlap test, so it is
// listed in the line's cell: the order does not change the answer.
template <class Test>
bool AnyLeafNear(BatchLeaves& b, const btVector3& lo, const btVector3& hi, Test test) {
    if (b.lastHit >= 0 && test(b.lastHit)) return true;
    auto hits = [&](int i) {
        if (i == b.lastHit || !test(i)) return false;
        b.lastHit = i;
        return true;
    };
    int c0 = CellOf(b, 0, lo[b.across[0]]), c1 = CellOf(b, 1, lo[b.across[1]]);
    // A line within one cell meets only leaves listed there; any other looks at them all.
    if (c0 == CellOf(b, 0, hi[b.across[0]]) && c1 == CellOf(b, 1, hi[b.across[1]])) {
        int cell = CellIndex(c0, c1);
        for (int i = b.cellStart[std::size_t(cell)]; i < b.cellStart[std::size_t(cell) + 1]; ++i)
            if (hits(b.cellLeaves[std::size_t(i)])) return true;
        return false;
    }
    for (int i = 0; i < int(b.leaves.size()); ++i)
        if (hits(i)) return true;
    return false;
}

// A line that surely meets a box already tested in this batch is answered without the exact
// tests, and without setting up the ray query they need. Surely meeting a box means passing the
// exact ones: the leaf's volume holds the bounds the line surely enters.
bool CastRayAnyAmongLeaves(Simulation& sim, Vector3 from, Vector3 to, int mask) {
    BatchLeaves& b = sim.batchLeaves();
    const btVector3 start = ToBt(from), end = ToBt(to);
    const bool alongZ = AmongSureLines(b.sure, from, to);
    if (alongZ && SurelyBlockedAt(b.sure, from.x, from.y)) return true;
    const btVector3 lo = ToBt(glm::min(from, to)), hi = ToBt(glm::max(from, to));
    auto surely = [&](int i) {
        const BatchLeaves::Leaf& leaf = b.leaves[std::size_t(i)];
        return b.tests[std::size_t(i)] == BatchLeaves::Test::Box && Overlaps(leaf.lo, leaf.hi, lo, hi) &&
               SurelyHitsBox(start, end, b.boxes[std::size_t(i)]);
    };
    bool blocked = AnyLeafNear(b, lo, hi, surely);
    if (!blocked) {
        RayQuery query(sim, start, end, mask, nullptr, true);
        blocked = AnyLeafNear(b, lo, hi, [&](int i) { return HitsLeaf(query, b, i, lo, hi); });
    }
    // The leaf that answered is the last blocker.
    if (blocked && alongZ) NoteBlocker(b, b.lastHit);
    return blocked;
}

bool CastRayAny(Simulation& sim, Vector3 from, Vector3 to, int mask) {
    RayQuery query(sim, ToBt(from), ToBt(to), mask, nullptr, true);
    // The still tree first: most lines that are blocked meet a block of the level.
    const btDbvt (&trees)[2] = sim.broadphase().m_sets;
    return WalkUntilHit(trees[1], query, sim.walkStack()) || WalkUntilHit(trees[0], query, sim.walkStack());
}

bool CastRay(Simulation& sim, Vector3 from, Vector3 to, int mask, RaycastHit* nearest, std::vector<RaycastHit>* all) {
    RayQuery query(sim, ToBt(from), ToBt(to), mask, all);
    sim.world().getBroadphase()->rayTest(ToBt(from), ToBt(to), query);
    if (nearest && query.found()) *nearest = query.nearest();
    return query.found();
}

}  // namespace eng::detail

namespace eng {

LinecastBatch::LinecastBatch(Vector3 boundsMin, Vector3 boundsMax, int layerMask)
    : min_(glm::min(boundsMin, boundsMax)), max_(glm::max(boundsMin, boundsMax)), mask_(layerMask) {
    PhysicsWorld* world = World::Current().Find<PhysicsWorld>();
    if (!world || world->simulation().batchLeaves().open || !detail::Finite(min_) || !detail::Finite(max_)) return;
    sim_ = &world->simulation();
    sim_->batchLeaves().open = true;
    sim_->PrepareQueries();
    detail::GatherLeaves(*sim_, min_, max_);
}

LinecastBatch::~LinecastBatch() {
    if (sim_) sim_->batchLeaves().open = false;
}

bool LinecastBatch::Inside(Vector3 p) const {
    return p.x >= min_.x && p.y >= min_.y && p.z >= min_.z && p.x <= max_.x && p.y <= max_.y && p.z <= max_.z;
}

bool LinecastBatch::Linecast(Vector3 start, Vector3 end) {
    if (!sim_ || !Inside(start) || !Inside(end)) return Physics::Linecast(start, end, mask_);
    return start != end && detail::CastRayAnyAmongLeaves(*sim_, start, end, mask_);
}

}  // namespace eng
