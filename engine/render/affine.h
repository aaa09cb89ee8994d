#pragma once
// World matrices without the 4x4 products of Transform::localToWorldMatrix: an affine
// transform as three columns and a translation, composed along the parent chain.
#include "engine/core/transform.h"

namespace eng {

struct Affine {
    Vector3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t{0, 0, 0};

    Vector3 Point(Vector3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + t; }
    Vector3 Vector(Vector3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    float maxScaleSquared() const { return std::max({Dot(c0, c0), Dot(c1, c1), Dot(c2, c2)}); }
    Matrix4 ToMatrix() const {
        return Matrix4(Vector4(c0, 0.f), Vector4(c1, 0.f), Vector4(c2, 0.f), Vector4(t, 1.f));
    }
};

inline Affine operator*(const Affine& parent, const Affine& child) {
    return {parent.Vector(child.c0), parent.Vector(child.c1), parent.Vector(child.c2), parent.Point(child.t)};
}

inline Affine LocalAffine(const Transform& t) {
    glm::mat3 r = glm::mat3_cast(t.localRotation());
    Vector3 s = t.localScale();
    return {r[0] * s.x, r[1] * s.y, r[2] * s.z, t.localPosition()};
}

inline Affine WorldAffine(const Transform& t) {
    Affine local = LocalAffine(t);
    return t.parent() ? WorldAffine(*t.parent()) * local : local;
}

}  // namespace eng
