// The PhysicsWorld service, its settings and casts, and the static Physics front.
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/simulation.h"
#include "engine/util/log.h"

namespace eng {
namespace {

using detail::Finite;
using detail::Simulation;

// False for a line of no length, or one with an end that is not a number (with an error).
bool CastableLine(Vector3 start, Vector3 end) {
    // Tested before the comparison below because NaN differs from everything, itself included, and
    // would pass as a line with length.
    if (!Finite(start) || !Finite(end)) {
        LogError("Linecast refused: an end of the line is not a number");
        return false;
    }
    // Equal ends are turned away without an error. RayQuery normalizes the difference of the two,
    // which has no direction when they coincide.
    return start != end;
}

bool ValidLayers(int a, int b) {
    if (a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount) return true;
    LogErrorf("Layers {} and {} refused: layers are 0 to {}", a, b, kLayerCount - 1);
    return false;
}

// The far end of a ray, or false when it has no usable direction or length.
bool RayEnd(Vector3 origin, Vector3 direction, float maxDistance, Vector3& end) {
    // Only NaN is refused for the distance, not infinity: infinity is the header's default and is
    // cut to kMaxCastDistance below.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        LogError("Raycast refused: its origin, direction or distance is not a number");
        return false;
    }
    Vector3 unit = Normalized(direction);
    // A zero direction or a distance of zero or less counts as a miss, not an error, so nothing is
    // logged.
    if (unit == Vector3(0.f) || maxDistance <= 0) return false;
    // The direction's length doesn't matter: from (1, 0, 0) along (0, 0, 5) with distance 20, the
    // end is (1, 0, 20).
    end = origin + unit * std::min(maxDistance, Physics::kMaxCastDistance);
    return true;
}

}  // namespace

const std::string& RaycastHit::tag() const {
    // The function returns a reference, so the empty string must outlive the call.
    static const std::string none;
    return collider ? collider->tag() : none;
}

// ---- service ----

PhysicsWorld::PhysicsWorld() : sim_(std::make_unique<Simulation>()), world_(&World::Current()) {
    // The hook captures this and uses sim_, so it must not outlive either. The step length is read
    // anew on each run.
    hook_ = world_->AddHook(HookPhase::Step, [this] { sim_->Step(Time::fixedDeltaTime()); });
}

// The body runs before members are destroyed, so the hook is gone while sim_ still exists. world_
// is kept from construction because another world may be current by now.
PhysicsWorld::~PhysicsWorld() { world_->RemoveHook(hook_); }

Vector3 PhysicsWorld::gravity() const { return sim_->gravity(); }
void PhysicsWorld::SetGravity(Vector3 g) {
    if (!Finite(g)) {
        LogErrorf("Gravity ({}, {}, {}) refused: not a number", g.x, g.y, g.z);
        return;
    }
    sim_->SetGravity(g);
}
bool PhysicsWorld::queriesHitTriggers() const { return sim_->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool on) { sim_->queriesHitTriggers = on; }

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (ValidLayers(a, b)) sim_->layers().Set(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    // Refused layers answer false, the same as a pair that collides.
    return ValidLayers(a, b) && !sim_->layers().Collide(a, b);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    // CastRay writes the hit only when it finds one, so a refused line or a miss would otherwise
    // leave the caller's old result.
    hit = {};
    if (!CastableLine(start, end)) return false;
    sim_->PrepareQueries();
    return detail::CastRay(*sim_, start, end, layerMask, &hit, nullptr);
}

bool PhysicsWorld::Linecast(Vector3 start, Vector3 end, int layerMask) {
    if (!CastableLine(start, end)) return false;
    sim_->PrepareQueries();
    return detail::CastRayAny(*sim_, start, end, layerMask);
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    Vector3 end;
    if (!RayEnd(origin, direction, maxDistance, end)) {
        // Linecast clears the hit on the other path, but is not reached here.
        hit = {};
        return false;
    }
    return Linecast(origin, end, hit, layerMask);
}

int PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                             int layerMask) {
    hits.clear();
    Vector3 end;
    if (!RayEnd(origin, direction, maxDistance, end)) return 0;
    sim_->PrepareQueries();
    // The returned bool is ignored: when collecting, RayQuery stores hits without setting its
    // found flag. Its nearest fraction also stays at 1, so farther hits are not culled, and they
    // arrive unsorted.
    detail::CastRay(*sim_, origin, end, layerMask, nullptr, &hits);
    auto nearer = [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; };
    // Hits at equal distance come in no particular order.
    std::sort(hits.begin(), hits.end(), nearer);
    return int(hits.size());
}

// ---- static front ----

namespace {
PhysicsWorld& Made() { return World::Current().Get<PhysicsWorld>(); }
// Null when the world has no physics service; the casts below then report no hit instead of making
// one.
PhysicsWorld* Existing() { return World::Current().Find<PhysicsWorld>(); }
}  // namespace

Vector3 Physics::gravity() { return Made().gravity(); }
void Physics::SetGravity(Vector3 g) { Made().SetGravity(g); }
bool Physics::queriesHitTriggers() { return Made().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool on) { Made().SetQueriesHitTriggers(on); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { Made().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return Made().GetIgnoreLayerCollision(a, b); }

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask) {
    // Cleared here too, since without a world the member function that clears it never runs.
    hit = {};
    PhysicsWorld* world = Existing();
    return world && world->Linecast(start, end, hit, layerMask);
}

bool Physics::Linecast(Vector3 start, Vector3 end, int layerMask) {
    PhysicsWorld* world = Existing();
    return world && world->Linecast(start, end, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = {};
    PhysicsWorld* world = Existing();
    return world && world->Raycast(origin, direction, hit, maxDistance, layerMask);
}

int Physics::RaycastAll(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                        int layerMask) {
    hits.clear();
    PhysicsWorld* world = Existing();
    return world ? world->RaycastAll(origin, direction, hits, maxDistance, layerMask) : 0;
}

}  // namespace eng
