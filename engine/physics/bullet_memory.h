#pragma once
// Bullet's memory kept in free lists by block size. Colliders leaving and joining the world
// free and take broadphase proxies and tree nodes, and tree rebuilds replace every inner node;
// blocks freed this way serve the next requests of their size, so a warm world takes pooled
// objects out and puts them back without touching the heap. Fresh blocks come from operator
// new. Installed for the whole process before the first Bullet world is made; Bullet runs on
// the main thread only.
#include <cstddef>

namespace eng::detail {

struct BulletMemory {
    BulletMemory();

    // Requests up to this size are recycled; larger ones go back to the heap when freed.
    static constexpr std::size_t kRecycledUpTo = std::size_t(1) << 20;
};

}  // namespace eng::detail
