#pragma once
// Detour objects behind NavMeshWorld and NavMeshAgent; only engine/nav includes this.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/nav/off_mesh_link.h"

namespace eng::detail {

inline constexpr int kMaxPathPolys = 256;
inline constexpr int kMaxStraight = 64;
inline constexpr int kMaxNodes = 4096;
// The built mesh's polygons carry this flag; off-mesh links too.
inline constexpr unsigned short kWalkFlag = 1;
// How far around an agent's position the mesh is looked for, and around a path's target.
inline constexpr Vector3 kPlaceExtents{1.f, 1.5f, 1.f};
inline constexpr Vector3 kTargetExtents{4.f, 4.f, 4.f};

struct NavData {
    NavData();
    ~NavData();
    NavData(const NavData&) = delete;
    NavData& operator=(const NavData&) = delete;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    int polygons = 0;
    int links = 0;
    // Scratch for one query at a time (main thread only).
    std::array<dtPolyRef, kMaxPathPolys> path{};
    std::array<float, kMaxStraight * 3> straight{};
    std::array<unsigned char, kMaxStraight> straightFlags{};
    std::array<dtPolyRef, kMaxStraight> straightRefs{};

    // The nearest polygon within halfExtents of p, and the point on it.
    dtPolyRef Nearest(Vector3 p, Vector3 halfExtents, Vector3& onMesh) const;
    // Corners along a corridor from start to end (into straight*); their count.
    int Straight(const float* start, const float* end, const dtPolyRef* polys, int count);
};

inline const float* Ptr(const Vector3& v) { return &v.x; }
inline Vector3 Vec(const float* f) { return {f[0], f[1], f[2]}; }

struct AgentState {
    dtPathCorridor corridor;
    bool placed = false;
    bool hasPath = false;
    bool partial = false;
    bool stopped = false;
    bool onLink = false;
    // At the end of its path (or within the stopping distance): it stands.
    bool arrived = false;
    std::uint32_t revision = 0;
    Vector3 destination{0.f};
    Vector3 requested{0.f};
    Vector3 velocity{0.f};
    // The transform position the agent wrote last; any other means it was moved from outside.
    Vector3 written{0.f};
    OffMeshLinkData link;
    Ref<OffMeshLink> linkObject;
    std::array<float, 4 * 3> corners{};
    std::array<unsigned char, 4> cornerFlags{};
    std::array<dtPolyRef, 4> cornerPolys{};
};

}  // namespace eng::detail
