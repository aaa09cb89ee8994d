#pragma once
// The geometry a mesh is uploaded with.
//
// Boxes get a shortcut: a box centred on its origin whose faces on either side of each axis
// match (same colours and texture coordinates at mirrored corners) is uploaded as its +x, +y
// and +z faces only. Its program turns each of them to the side of the box the camera is on and
// drops the ones the camera cannot see, so a cube costs a software rasteriser six triangles
// instead of twelve.
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace eng {

struct GpuVertex {
    Vector3 position, normal;
    Vector2 uv;
    Color color;
};

// Fills vertices and indices (cleared first); true when the mesh went in as a half box.
bool GpuGeometry(const Mesh& mesh, std::vector<GpuVertex>& vertices, std::vector<std::uint32_t>& indices);

}  // namespace eng
