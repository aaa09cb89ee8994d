#include "engine/physics/box_overlap.h"

#include <algorithm>

namespace eng::detail {
namespace {

// Far above the few units in the last place by which two ways of working out a separation differ.
constexpr btScalar kRelativeSlack = 1e-5f;
constexpr btScalar kSlack = 1e-6f;
// What Bullet's box test adds to every turn term before it looks at the axes across two edges.
constexpr btScalar kEdgeFudge = 1e-5f;

}  // namespace

BoxesMeet HowBoxesMeet(const btTransform& a, const btVector3& ha, const btTransform& b, const btVector3& hb,
                       btScalar& depth) {
    // B's axes and centre in A's frame: turn[i][j] is A's axis i against B's axis j.
    btMatrix3x3 turn = a.getBasis().transposeTimes(b.getBasis());
    btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    btMatrix3x3 spread = turn.absolute();
    bool plain = true;
    depth = -BT_LARGE_FLOAT;
    // Separation along one axis: how far the centres lie apart on it beyond both boxes' reach.
    auto face = [&](btScalar centre, btScalar reach) {
        btScalar s = btFabs(centre) - reach;
        btScalar slack = kSlack + kRelativeSlack * (btFabs(centre) + reach);
        depth = std::max(depth, s);
        if (s > slack) return true;
        plain = plain && s < -slack;
        return false;
    };
    for (int i = 0; i < 3; ++i) {
        if (face(t[i], ha[i] + spread[i].dot(hb))) return BoxesMeet::Apart;
        if (face(t.dot(turn.getColumn(i)), ha.dot(spread.getColumn(i)) + hb[i])) return BoxesMeet::Apart;
    }
    if (!plain) return BoxesMeet::Unsure;
    // Across an edge of each, unscaled by the axis's length as Bullet tests it; only to know the
    // overlap holds there too.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            btScalar first = t[i2] * turn[i1][j], second = t[i1] * turn[i2][j];
            btScalar reach = ha[i1] * spread[i2][j] + ha[i2] * spread[i1][j] + hb[j1] * spread[i][j2] +
                             hb[j2] * spread[i][j1];
            btScalar fudge = kEdgeFudge * (ha[i1] + ha[i2] + hb[j1] + hb[j2]);
            btScalar s = btFabs(first - second) - reach - fudge;
            btScalar slack = kSlack + kRelativeSlack * (btFabs(first) + btFabs(second) + reach + fudge);
            if (!(s < -slack)) return BoxesMeet::Unsure;
        }
    }
    return BoxesMeet::Overlap;
}

}  // namespace eng::detail
