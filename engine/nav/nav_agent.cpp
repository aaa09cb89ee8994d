/*
 * Drives a Detour path corridor and copies its position to the object's transform. Step syncs
 * first, then passes the frame to CrossLink, Steer or Brake, depending on whether the agent is on
 * a link, following a path or slowing down. Sync compares the transform and the mesh revision with
 * the last ones recorded; on a difference Place puts the agent back on the mesh and Plan renews
 * its path. During a link crossing the two positions part: the corridor already waits at the far
 * end while the transform catches up.
 */
#include "engine/nav/nav_agent.h"

#include <cmath>
#include <limits>

#include "engine/core/gameobject.h"
#include "engine/core/world.h"
#include "engine/nav/nav_data.h"

namespace eng {

using detail::Ptr;
using detail::Vec;

namespace {

// Marks a state that has seen no mesh yet, so the revision test in Sync finds a difference and
// places the agent.
constexpr std::uint32_t kNoRevision = std::numeric_limits<std::uint32_t>::max();
// Closer than this to the end of its path the agent has arrived.
constexpr float kArrived = 1e-3f;

NavMeshWorld& Nav() { return World::Current().Get<NavMeshWorld>(); }

// Horizontal distance, height ignored: from (0, 5, 0) to (3, 9, 4) it is 5.
float Flat(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<detail::AgentState>()) {
    // The corridor needs its polygon buffer before reset or setCorridor can fill it.
    state_->corridor.init(detail::kMaxPathPolys);
    state_->revision = kNoRevision;
}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& o)
    : Component(o),
      speed(o.speed),
      angularSpeed(o.angularSpeed),
      acceleration(o.acceleration),
      stoppingDistance(o.stoppingDistance),
      autoBraking(o.autoBraking),
      autoTraverseOffMeshLink(o.autoTraverseOffMeshLink),
      baseOffset(o.baseOffset),
      updateRotation(o.updateRotation),
      radius(o.radius),
      height(o.height),
      state_(std::make_unique<detail::AgentState>()) {
    state_->corridor.init(detail::kMaxPathPolys);
    state_->revision = kNoRevision;
}

NavMeshAgent::~NavMeshAgent() {
    // slot_ starts at -1, in a copy too, so an agent that never got a slot does not look for the
    // world here.
    if (slot_ >= 0)
        if (NavMeshWorld* w = World::Current().Find<NavMeshWorld>()) w->RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
    Nav().AddAgent(this);
    state_->revision = kNoRevision;
}

void NavMeshAgent::OnDisable() {
    if (NavMeshWorld* w = World::Current().Find<NavMeshWorld>()) w->RemoveAgent(this);
    detail::AgentState& s = *state_;
    // Sync returns early on a disabled agent, so the getters report these flags just as they are
    // left here. The stopped flag is kept.
    s.placed = s.hasPath = s.onLink = s.arrived = false;
    s.velocity = Vector3(0.f);
    s.link = {};
}

bool NavMeshAgent::Place(Vector3 position) const {
    detail::AgentState& s = *state_;
    // The old path goes even if no mesh point is found, so a caller that wants it back must note
    // it first, as Sync does.
    s.hasPath = s.onLink = s.arrived = false;
    s.velocity = Vector3(0.f);
    Vector3 onMesh;
    dtPolyRef ref = Nav().data()->Nearest(position, detail::kPlaceExtents, onMesh);
    s.placed = ref != 0;
    if (!s.placed) return false;
    // The corridor shrinks to one polygon with its target at the agent's own position.
    s.corridor.reset(ref, Ptr(onMesh));
    s.destination = onMesh;
    WriteTransform();
    return true;
}

void NavMeshAgent::Sync() const {
    if (!isActiveAndEnabled()) return;
    detail::AgentState& s = *state_;
    NavMeshWorld& nav = Nav();
    Vector3 here = transform().position();
    bool rebuilt = s.revision != nav.revision();
    // The limit is squared: moves up to 0.0001 units count as rounding. On a link the transform
    // leaves the written position by design, so it is not compared; a rebuilt mesh still ends the
    // crossing through Place.
    bool moved = !s.onLink && SqrMagnitude(here - s.written) > 1e-8f;
    if (!rebuilt && !moved) return;
    s.revision = nav.revision();
    bool hadPath = s.hasPath;
    // Plans to the requested point, because Place has just overwritten destination with the
    // agent's own position.
    if (Place(here - kUp * baseOffset) && hadPath) Plan(s.requested);
    // Remembering the failed spot stops further searches until the object moves or the mesh
    // changes.
    if (!s.placed) s.written = here;
}

// Needs a placed agent, since the search starts at the corridor's first polygon. Both failure
// exits come before the corridor is changed, which keeps the old path usable.
bool NavMeshAgent::Plan(Vector3 target) const {
    detail::AgentState& s = *state_;
    detail::NavData& d = *Nav().data();
    Vector3 end;
    dtPolyRef endRef = d.Nearest(target, detail::kTargetExtents, end);
    if (!endRef) return false;
    int n = 0;
    d.query->findPath(s.corridor.getFirstPoly(), endRef, s.corridor.getPos(), Ptr(end), &d.filter, d.path.data(), &n,
                      detail::kMaxPathPolys);
    if (n == 0) return false;
    // Detour returns the best path it has when the end is out of reach or the buffer is full, so a
    // different last polygon means partial. The end is then pulled onto that polygon, since the
    // corridor's target must lie in its last one.
    s.partial = d.path[std::size_t(n - 1)] != endRef;
    if (s.partial) d.query->closestPointOnPoly(d.path[std::size_t(n - 1)], Ptr(end), &end.x, nullptr);
    s.corridor.setCorridor(Ptr(end), d.path.data(), n);
    s.hasPath = true;
    s.arrived = false;
    s.destination = end;
    s.requested = target;
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    Sync();
    return isActiveAndEnabled() && state_->placed && Plan(target);
}

Vector3 NavMeshAgent::destination() const { return state_->destination; }

bool NavMeshAgent::hasPath() const {
    Sync();
    return state_->hasPath;
}

float NavMeshAgent::remainingDistance() const {
    Sync();
    const detail::AgentState& s = *state_;
    if (!s.hasPath) return 0;
    detail::NavData& d = *Nav().data();
    const dtPathCorridor& c = s.corridor;
    int n = d.Straight(c.getPos(), c.getTarget(), c.getPath(), c.getPathCount());
    float total = 0;
    Vector3 from = Vec(c.getPos());
    for (int i = 0; i < n; ++i) {
        Vector3 p = Vec(&d.straight[std::size_t(i) * 3]);
        total += Distance(from, p);
        from = p;
    }
    // On a link the corridor position is already the exit, so the stretch from the object to the
    // exit is added. With 2 units left to cross and 5 beyond, the result is 7.
    if (s.onLink) total += Distance(transform().position() - kUp * baseOffset, s.link.endPos);
    if (s.partial) total += Distance(s.destination, s.requested);
    return total;
}

Vector3 NavMeshAgent::velocity() const { return state_->velocity; }
bool NavMeshAgent::isStopped() const { return state_->stopped; }
void NavMeshAgent::SetIsStopped(bool stopped) { state_->stopped = stopped; }

bool NavMeshAgent::isOnNavMesh() const {
    Sync();
    return isActiveAndEnabled() && state_->placed;
}

bool NavMeshAgent::isOnOffMeshLink() const {
    Sync();
    return state_->placed && state_->onLink;
}

OffMeshLinkData NavMeshAgent::currentOffMeshLinkData() const {
    if (!isOnOffMeshLink()) return {};
    OffMeshLinkData data = state_->link;
    // The stored copy's object pointers are replaced by what linkObject gives now; without an
    // object the owner is null too.
    data.offMeshLink = state_->linkObject.get();
    data.owner = data.offMeshLink ? &data.offMeshLink->gameObject() : nullptr;
    return data;
}

void NavMeshAgent::CompleteOffMeshLink() {
    detail::AgentState& s = *state_;
    if (!s.onLink) return;
    s.onLink = false;
    s.link = {};
    s.linkObject = nullptr;
    // The corridor has stood at the exit since the link was entered. Writing it also refreshes the
    // recorded position, or the next Sync would take the crossing for an outside move and place
    // the agent anew.
    WriteTransform();
}

void NavMeshAgent::Move(Vector3 offset) {
    Sync();
    detail::AgentState& s = *state_;
    if (!isActiveAndEnabled() || !s.placed || s.onLink) return;
    detail::NavData& d = *Nav().data();
    // The corridor slides along the surface and stops at its borders, adjusting its first polygons
    // so that an existing path stays connected.
    s.corridor.movePosition(Ptr(Vec(s.corridor.getPos()) + offset), d.query, &d.filter);
    WriteTransform();
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
    Sync();
    if (!isActiveAndEnabled() || !state_->placed) {
        path.ClearCorners();
        return false;
    }
    return Nav().CalculatePath(Vec(state_->corridor.getPos()), target, kAllAreas, path);
}

void NavMeshAgent::WriteTransform() const {
    transform().SetPosition(Vec(state_->corridor.getPos()) + kUp * baseOffset);
    // Read back instead of reusing the sum, so rounding inside the transform cannot look like an
    // outside move to Sync.
    state_->written = transform().position();
}

void NavMeshAgent::Step(float dt) {
    Sync();
    detail::AgentState& s = *state_;
    // Steps without time end here, which also protects the division by dt in CrossLink.
    if (!s.placed || dt <= 0) return;
    if (s.onLink) {
        if (autoTraverseOffMeshLink) CrossLink(dt);
        return;
    }
    if (s.hasPath && !s.stopped && !s.arrived)
        Steer(dt);
    else
        Brake(dt);
}

void NavMeshAgent::Brake(float dt) {
    detail::AgentState& s = *state_;
    if (s.velocity == Vector3(0.f)) return;
    // At acceleration 8, a speed of 3.5 fades to zero in about 0.44 seconds.
    s.velocity = MoveTowards(s.velocity, Vector3(0.f), acceleration * dt);
    detail::NavData& d = *Nav().data();
    s.corridor.movePosition(Ptr(Vec(s.corridor.getPos()) + s.velocity * dt), d.query, &d.filter);
    WriteTransform();
}

void NavMeshAgent::Steer(float dt) {
    detail::AgentState& s = *state_;
    detail::NavData& d = *Nav().data();
    int n = s.corridor.findCorners(s.corners.data(), s.cornerFlags.data(), s.cornerPolys.data(), int(s.corners.size() / 3),
                                   d.query, &d.filter);
    if (n == 0) {
        // The corridor drops an end closer than 1 cm: step onto it.
        s.corridor.movePosition(s.corridor.getTarget(), d.query, &d.filter);
        WriteTransform();
        s.arrived = true;
        s.velocity = Vector3(0.f);
        return;
    }
    // Comes before the arrival test and the move, because entering a link changes the corridor and
    // makes the corners found above outdated.
    if (EnterLinkWhenNear(n)) return;
    Vector3 pos = Vec(s.corridor.getPos());
    bool endInSight = s.cornerFlags[std::size_t(n - 1)] & DT_STRAIGHTPATH_END;
    // With the end beyond the corners found, the distance stays infinite, so the agent neither
    // arrives nor brakes.
    float toEnd = std::numeric_limits<float>::infinity();
    if (endInSight) {
        // Along the ground: the mesh's heights are only as exact as its cells.
        toEnd = 0;
        Vector3 from = pos;
        for (int i = 0; i < n; ++i) {
            Vector3 p = Vec(&s.corners[std::size_t(i) * 3]);
            toEnd += Flat(from, p);
            from = p;
        }
    }
    if (toEnd <= std::max(stoppingDistance, kArrived)) {
        s.arrived = true;
        s.velocity = Vector3(0.f);
        return;
    }
    Vector3 corner = Vec(s.corners.data());
    Vector3 dir = Normalized(Vector3(corner.x - pos.x, 0, corner.z - pos.z));
    float wanted = speed;
    // The highest speed that can still be shed in the distance left, from v² = 2ad. At
    // acceleration 8, 0.25 units before the stopping point allow a speed of 2.
    if (autoBraking && endInSight)
        wanted = std::min(wanted, std::sqrt(2 * acceleration * std::max(0.f, toEnd - stoppingDistance)));
    s.velocity = MoveTowards(s.velocity, dir * wanted, acceleration * dt);
    Vector3 next = pos + s.velocity * dt;
    // The last stretch: stop on the end instead of walking past it.
    if (n == 1 && endInSight && Magnitude(s.velocity) * dt >= toEnd) {
        next = corner;
        // With a positive stopping distance, the distance test of the next step sets the flag
        // instead.
        s.arrived = stoppingDistance <= 0;
    }
    s.corridor.movePosition(Ptr(next), d.query, &d.filter);
    WriteTransform();
    Turn(s.velocity, dt);
    // Cleared after Turn, which needs the velocity for its direction.
    if (s.arrived) s.velocity = Vector3(0.f);
}

bool NavMeshAgent::EnterLinkWhenNear(int n) {
    detail::AgentState& s = *state_;
    std::size_t last = std::size_t(n - 1);
    // Detour ends the corner list at the first off-mesh connection, so checking the last corner is
    // enough.
    if (!(s.cornerFlags[last] & DT_STRAIGHTPATH_OFFMESH_CONNECTION)) return false;
    Vector3 start = Vec(&s.corners[last * 3]);
    // The default radius of 0.4 gives a reach of 0.9 units.
    if (Flat(Vec(s.corridor.getPos()), start) > std::max(radius * 2.25f, 0.1f)) return false;
    detail::NavData& d = *Nav().data();
    dtPolyRef refs[2];
    float from[3], to[3];
    // Cuts the corridor up to and including the link and moves its position to the exit. The
    // transform stays where it is; refs[1] receives the link's own polygon.
    if (!s.corridor.moveOverOffmeshConnection(s.cornerPolys[last], refs, from, to, d.query)) return false;
    const dtOffMeshConnection* con = d.mesh->getOffMeshConnectionByRef(refs[1]);
    OffMeshLink* link = con ? Nav().LinkOf(con->userId) : nullptr;
    s.onLink = true;
    s.link = {true, link ? link->activated : true, Vec(from), Vec(to), link, link ? &link->gameObject() : nullptr};
    s.linkObject = link;
    if (!autoTraverseOffMeshLink) s.velocity = Vector3(0.f);
    return true;
}

void NavMeshAgent::CrossLink(float dt) {
    detail::AgentState& s = *state_;
    Vector3 end = s.link.endPos + kUp * baseOffset;
    Vector3 here = transform().position();
    Vector3 next = MoveTowards(here, end, speed * dt);
    s.velocity = (next - here) / dt;
    transform().SetPosition(next);
    Turn(s.velocity, dt);
    // MoveTowards lands on the end once it is within one step, so this tiny squared limit is met
    // in that same frame.
    if (SqrMagnitude(end - next) < 1e-10f) CompleteOffMeshLink();
}

void NavMeshAgent::Turn(Vector3 direction, float dt) {
    direction.y = 0;
    // A direction this short has no usable heading, so the object keeps its rotation.
    if (!updateRotation || SqrMagnitude(direction) < 1e-8f) return;
    Quaternion target = LookRotation(Normalized(direction));
    transform().SetRotation(RotateTowards(transform().rotation(), target, angularSpeed * dt));
}

}  // namespace eng
