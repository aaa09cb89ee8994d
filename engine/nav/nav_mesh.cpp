/*
 * Collects the world's mesh sources and links, builds one navigation mesh from them, steps the
 * agents each frame and answers position and path queries. Sources and agents are held as raw
 * pointers, so each must leave its list before it dies. Build() swaps in a whole new NavData, and
 * the link table and revision change with it. Queries share NavData's result buffers, so a new
 * path overwrites the previous one.
 */
#include "engine/nav/nav_mesh.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_build.h"
#include "engine/nav/nav_data.h"
#include "engine/nav/off_mesh_link.h"
#include "engine/util/log.h"

namespace eng {

namespace detail {

NavData::NavData() { filter.setIncludeFlags(kWalkFlag); }

NavData::~NavData() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Returns 0 without a query object, on a Detour failure or when the box around p holds no polygon.
// onMesh is written only on success, so check the result before using it.
dtPolyRef NavData::Nearest(Vector3 p, Vector3 halfExtents, Vector3& onMesh) const {
    if (!query) return 0;
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success for an empty box too and leaves ref at 0, so the status alone does
    // not tell.
    if (dtStatusFailed(query->findNearestPoly(Ptr(p), Ptr(halfExtents), &filter, &ref, nearest)) || !ref) return 0;
    onMesh = Vec(nearest);
    return ref;
}

// Pulls a polygon corridor tight into at most kMaxStraight corners, left in straight as three
// floats each. Unlike Nearest, it needs a query object to exist.
int NavData::Straight(const float* start, const float* end, const dtPolyRef* polys, int count) {
    int n = 0;
    query->findStraightPath(start, end, polys, count, straight.data(), straightFlags.data(), straightRefs.data(), &n,
                            kMaxStraight);
    return n;
}

}  // namespace detail

void NavMeshSource::OnEnable() { World::Current().Get<NavMeshWorld>().AddSource(this); }

void NavMeshSource::OnDisable() {
    if (NavMeshWorld* w = World::Current().Find<NavMeshWorld>()) w->RemoveSource(this);
}

NavMeshWorld::NavMeshWorld() : data_(std::make_unique<detail::NavData>()) {
    World& world = World::Current();
    // Both callbacks capture this, so their ids are kept for the destructor to unregister them.
    hook_ = world.AddHook(HookPhase::Animate, [this] { UpdateAgents(); });
    sceneListener_ = world.scenes().sceneLoaded.AddListener([this](Scene, LoadSceneMode) { Build(); });
    agents_.reserve(128);
}

NavMeshWorld::~NavMeshWorld() {
    World& world = World::Current();
    world.RemoveHook(hook_);
    world.scenes().sceneLoaded.RemoveListener(sceneListener_);
    // With the slot at -1 an agent that outlives this service is no longer registered: RemoveAgent
    // returns early and AddAgent accepts it again.
    for (NavMeshAgent* a : agents_) a->slot_ = -1;
}

void NavMeshWorld::AddSource(NavMeshSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void NavMeshWorld::RemoveSource(NavMeshSource* s) { std::erase(sources_, s); }

void NavMeshWorld::AddAgent(NavMeshAgent* a) {
    if (a->slot_ >= 0) return;
    a->slot_ = int(agents_.size());
    agents_.push_back(a);
}

void NavMeshWorld::RemoveAgent(NavMeshAgent* a) {
    if (a->slot_ < 0) return;
    // The last agent fills the gap, so removal takes constant time but changes the order: taking A
    // from A, B, C leaves C, B with C's slot at 0.
    std::size_t i = std::size_t(a->slot_);
    agents_[i] = agents_.back();
    agents_[i]->slot_ = int(i);
    agents_.pop_back();
    // Must come last: when a is itself the last entry, the slot update above has just written its
    // old index back.
    a->slot_ = -1;
}

// An agent's step runs no game code, so the list stays as it is during the pass.
void NavMeshWorld::UpdateAgents() {
    float dt = Time::deltaTime();
    for (NavMeshAgent* a : agents_) a->Step(dt);
}

void NavMeshWorld::Build() {
    links_.clear();
    std::vector<detail::BuildLink> links;
    World::Current().ForEachObject(
        [&](GameObject& go) {
            for (OffMeshLink* l : go.GetComponents<OffMeshLink>()) {
                if (!l->enabled() || !l->activated || !l->startTransform || !l->endTransform) continue;
                // The id is the index the link is about to get in links_, so both pushes must stay
                // paired. Skipped links use up no id.
                links.push_back({l->startTransform->position(), l->endTransform->position(), l->width,
                                 l->biDirectional, std::uint32_t(links_.size())});
                links_.emplace_back(l);
            }
        },
        false);
    auto fresh = std::make_unique<detail::NavData>();
    // Having no sources is no failure: the empty data simply replaces the old mesh. A failed build
    // replaces it as well.
    if (!sources_.empty() && !detail::BuildNavMesh(sources_, links, settings, *fresh))
        LogError("Navigation mesh: the build failed, the mesh is empty");
    data_ = std::move(fresh);
    ++revision_;
}

bool NavMeshWorld::hasMesh() const { return data_->polygons > 0; }
int NavMeshWorld::polygonCount() const { return data_->polygons; }
int NavMeshWorld::linkCount() const { return data_->links; }

OffMeshLink* NavMeshWorld::LinkOf(std::uint32_t userId) const {
    return userId < links_.size() ? links_[userId].get() : nullptr;
}

bool NavMeshWorld::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int) {
    hit = {};
    // Written as a negation so that NaN is refused along with zero and negatives.
    if (!(maxDistance > 0)) return false;
    Vector3 onMesh;
    if (!data_->Nearest(source, Vector3(maxDistance), onMesh)) return false;
    float d = Distance(source, onMesh);
    // The search box reaches further at its corners than maxDistance: with 1, a point offset by
    // 0.9 on two axes is found but lies about 1.27 away.
    if (d > maxDistance) return false;
    hit = {onMesh, d, true};
    return true;
}

bool NavMeshWorld::CalculatePath(Vector3 source, Vector3 target, int, NavMeshPath& path) {
    path.ClearCorners();
    detail::NavData& d = *data_;
    Vector3 start, end;
    dtPolyRef startRef = d.Nearest(source, detail::kPlaceExtents, start);
    dtPolyRef endRef = d.Nearest(target, detail::kTargetExtents, end);
    // Also covers a missing mesh, since Nearest then gives 0 and d.query is not touched. The path
    // stays PathInvalid.
    if (!startRef || !endRef) return false;
    int n = 0;
    d.query->findPath(startRef, endRef, detail::Ptr(start), detail::Ptr(end), &d.filter, d.path.data(), &n,
                      detail::kMaxPathPolys);
    if (n == 0) return false;
    // When the target cannot be reached, Detour returns the way to the polygon nearest to it, so
    // the last polygon differs from endRef.
    bool partial = d.path[std::size_t(n - 1)] != endRef;
    // Pulls the end back onto the last polygon reached, so the corners finish inside the corridor.
    if (partial) d.query->closestPointOnPoly(d.path[std::size_t(n - 1)], detail::Ptr(end), &end.x, nullptr);
    int corners = d.Straight(detail::Ptr(start), detail::Ptr(end), d.path.data(), n);
    for (int i = 0; i < corners; ++i) path.corners_.push_back(detail::Vec(&d.straight[std::size_t(i) * 3]));
    // A partial path returns true as well, so callers that need to arrive must look at the status.
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask) {
    return World::Current().Get<NavMeshWorld>().SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path) {
    return World::Current().Get<NavMeshWorld>().CalculatePath(source, target, areaMask, path);
}

}  // namespace eng
