#pragma once
// Procedural meshes. The parameterless ones are cached shared instances: share them, never
// modify them (copy with std::make_shared<Mesh>(*Meshes::Cube()) to change one).
#include "engine/render/mesh.h"

namespace eng {

class Meshes {
public:
    // Unit cube around the origin, uv 0..1 on every face.
    static const MeshPtr& Cube();
    static MeshPtr Box(Vector3 size);
    // Unit ramp, see MeshBuilder::AddWedge.
    static const MeshPtr& Wedge();
    // Unit diameter; segments around (4..64), half as many rings.
    static MeshPtr Sphere(int segments = 24);
    // A 10 x 10 floor in the xz plane facing up, 10 x 10 quads, uv 0..1.
    static const MeshPtr& Plane();
    // 1 x 1 in the xy plane facing -z (towards a camera that looks along +z), uv 0..1.
    static const MeshPtr& Quad();
};

}  // namespace eng
