#pragma once
// Builds flat-shaded low-poly meshes from boxes, wedges, cylinders, cones and spheres, each with
// its own vertex colour (the flying machines are made this way).
//
// Every shape is given by its centre, its size and a rotation about that centre. Cylinders and
// cones stand along their local y axis; a cone's apex is at +y.
#include <span>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace eng {

class MeshBuilder {
public:
    static constexpr Quaternion kNoRotation{1, 0, 0, 0};

    MeshBuilder& AddBox(Vector3 center, Vector3 size, Color color = Color::white(), Quaternion rotation = kNoRotation);
    // A ramp: the full height at its back (-z), falling to nothing at its front (+z).
    MeshBuilder& AddWedge(Vector3 center, Vector3 size, Color color = Color::white(), Quaternion rotation = kNoRotation);
    // sides is clamped to 3..64.
    MeshBuilder& AddCylinder(Vector3 center, float radius, float height, int sides, Color color = Color::white(),
                             Quaternion rotation = kNoRotation);
    MeshBuilder& AddCone(Vector3 center, float radius, float height, int sides, Color color = Color::white(),
                         Quaternion rotation = kNoRotation);
    // Smooth-shaded; segments (around) is clamped to 4..64, with half as many rings.
    MeshBuilder& AddSphere(Vector3 center, float radius, int segments, Color color = Color::white(),
                           Quaternion rotation = kNoRotation);

    // One flat convex face; its winding is chosen so that it faces away from `inside`.
    MeshBuilder& AddFace(std::span<const Vector3> corners, Vector3 inside, Color color);

    bool empty() const { return positions_.empty(); }
    MeshPtr Build(std::string name = "Mesh") const;

private:
    struct Placement {
        Vector3 center;
        Quaternion rotation;
        Vector3 operator()(Vector3 local) const { return center + rotation * local; }
    };
    void AddPrism(const Placement& at, std::span<const Vector3> bottom, std::span<const Vector3> top, Color color);

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace eng
