#pragma once
// The Recast build of one single-tile navigation mesh from the marked geometry.
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace eng {
class NavMeshSource;
struct NavMeshBuildSettings;
}

namespace eng::detail {

struct NavData;

struct BuildLink {
    Vector3 start, end;
    float width;
    bool biDirectional;
    std::uint32_t userId;
};

// False when Recast or Detour fails; an area without walkable ground gives an empty mesh.
bool BuildNavMesh(const std::vector<NavMeshSource*>& sources, const std::vector<BuildLink>& links,
                  const NavMeshBuildSettings& settings, NavData& out);

}  // namespace eng::detail
