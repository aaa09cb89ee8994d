/*
 * Moves the vertices of a water mesh up and down every frame. Start gives the component its own
 * mesh and keeps the resting vertices in baseHeight; Update computes each height from those, never
 * from the last frame, so errors don't add up. The noise comes from one shuffled table shared by
 * all surfaces.
 */
#include "_Skripty/_Engine/Blok/Voda.h"

#include <array>
#include <cmath>
#include <numeric>

namespace hra {
namespace {

// Gradient noise on the plane, 0..1 around 0.5, smooth and repeating every 256 units.
class Sum {
public:
    Sum() {
        std::iota(p_.begin(), p_.begin() + 256, 0);
        // A fixed seed gives the same table, and so the same noise, in every run.
        unsigned stav = 2463534242u;
        for (int i = 255; i > 0; --i) {
            stav ^= stav << 13;
            stav ^= stav >> 17;
            stav ^= stav << 5;
            std::swap(p_[std::size_t(i)], p_[stav % unsigned(i + 1)]);
        }
        // The second half repeats the first, so sums of a table value and a cell index, at most
        // 255 + 255 + 1 = 511, need no wrapping.
        for (std::size_t i = 0; i < 256; ++i) p_[256 + i] = p_[i];
    }

    float operator()(float x, float y) const {
        // The mask also wraps negative cells: -1 becomes 255.
        int xi = int(std::floor(x)) & 255, yi = int(std::floor(y)) & 255;
        float xf = x - std::floor(x), yf = y - std::floor(y);
        float u = Fade(xf), v = Fade(yf);
        int aa = p_[std::size_t(p_[std::size_t(xi)] + yi)], ab = p_[std::size_t(p_[std::size_t(xi)] + yi + 1)];
        int ba = p_[std::size_t(p_[std::size_t(xi + 1)] + yi)], bb = p_[std::size_t(p_[std::size_t(xi + 1)] + yi + 1)];
        float dole = std::lerp(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
        float nahore = std::lerp(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
        // At whole coordinates the corner's term is 0 and the result is exactly 0.5.
        return eng::Clamp01(0.5f + 0.5f * std::lerp(dole, nahore, v));
    }

private:
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a flat slope at both ends, so neighbouring cells
    // join without a crease.
    static float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
    static float Grad(int hash, float x, float y) {
        switch (hash & 3) {
            case 0: return x + y;
            case 1: return -x + y;
            case 2: return x - y;
            default: return -x - y;
        }
    }
    std::array<int, 512> p_{};
};

float Perlin(float x, float y) {
    static const Sum sum;
    return sum(x, y);
}

}  // namespace

void Voda::Start() {
    if (!mesh) mesh = GetComponent<eng::MeshFilter>();
    if (!mesh || !mesh->mesh()) return;
    // Its own copy: the wave must not move every renderer that shares the mesh.
    mesh->SetMesh(std::make_shared<eng::Mesh>(*mesh->mesh()));
    // Heights filled in beforehand are kept and also decide how many vertices are written.
    if (baseHeight.empty()) baseHeight = mesh->mesh()->vertices();
    vertices.resize(baseHeight.size());
}

void Voda::Update() {
    if (!mesh || !mesh->mesh() || baseHeight.empty()) return;
    float t = eng::Time::time();
    for (std::size_t i = 0; i < baseHeight.size(); ++i) {
        eng::Vector3 b = baseHeight[i];
        float vlna = scale * std::sin(t * speed + b.x + b.y + b.z);
        // The sample point sways by one unit either way, about 63 s a cycle. The noise is not
        // negative, so it lifts the surface by 0 to noiseStrength.
        float sum = Perlin(b.x + noiseWalk, b.y + std::sin(t * 0.1f)) * noiseStrength;
        vertices[i] = {b.x, b.y + vlna + sum, b.z};
    }
    eng::Mesh& m = *mesh->mesh();
    m.SetVertices(vertices);
    m.RecalculateNormals();
}

}  // namespace hra
