#pragma once
// Navigation meshes, backed by Recast (building) and Detour (queries).
//
// A scene marks the static geometry the mesh is made from with NavMeshSource (walkable
// ground, or obstacles that only cut it) and joins separate parts with OffMeshLink objects.
// When a scene has loaded, its mesh is built from every active source and link; Build()
// builds again on request. One area exists; area masks are taken for every call and pass all.
// Paths are computed at once, so an agent's path is never pending.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace eng {

class OffMeshLink;
class NavMeshAgent;

inline constexpr int kAllAreas = -1;

namespace detail {
struct NavData;
}

// Marks the MeshFilter geometry of its object for the navigation mesh.
class NavMeshSource : public Component {
public:
    // Walkable surfaces become the mesh; a non-walkable source only blocks it.
    bool walkable = true;

    void OnEnable() override;
    void OnDisable() override;
};

struct NavMeshHit {
    Vector3 position{0.f};
    float distance = 0;
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A computed path: its corners from start to end. Reused, it keeps its buffer.
class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    const std::vector<Vector3>& corners() const { return corners_; }
    void ClearCorners() {
        corners_.clear();
        status = NavMeshPathStatus::PathInvalid;
    }

private:
    friend class NavMeshWorld;
    std::vector<Vector3> corners_;
};

// What the mesh is built for: one agent size for every agent.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;
    float agentSlope = 45.f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

class NavMeshWorld : public Service {
public:
    NavMeshWorld();
    ~NavMeshWorld() override;

    NavMeshBuildSettings settings;

    // Builds the mesh from the current sources and links; an empty scene clears it.
    void Build();
    bool hasMesh() const;
    int polygonCount() const;
    int linkCount() const;
    // Grows with every build, so agents know to place themselves again.
    std::uint32_t revision() const { return revision_; }

    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
    bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);

    detail::NavData* data() { return data_.get(); }
    // The link a Detour off-mesh connection was made from, or null.
    OffMeshLink* LinkOf(std::uint32_t userId) const;

private:
    friend class NavMeshSource;
    friend class NavMeshAgent;
    void AddSource(NavMeshSource* s);
    void RemoveSource(NavMeshSource* s);
    void AddAgent(NavMeshAgent* a);
    void RemoveAgent(NavMeshAgent* a);
    void UpdateAgents();

    std::unique_ptr<detail::NavData> data_;
    std::vector<NavMeshSource*> sources_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<Ref<OffMeshLink>> links_;
    std::uint32_t revision_ = 0;
    int hook_ = 0;
    int sceneListener_ = 0;
};

// Queries on the current world's navigation mesh.
class NavMesh {
public:
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
    static bool CalculatePath(Vector3 source, Vector3 target, int areaMask, NavMeshPath& path);
};

}  // namespace eng
