#pragma once
// Bullet's memory kept in free lists by block size. Colliders leaving and joining the world
// free and take broadphase proxies and tree nodes, and tree rebuilds replace every inner node;
// blocks freed this way serve the next requests of their size, so a warm world takes pooled
// objects out and puts them back without touching the heap. Fresh blocks are cut from one span
// reserved at installation: Bullet's working lists (pairs, contacts, solver rows, islands) grow
// whenever a busy moment beats their high mark, and those frames then take no heap either. Only
// once the span is used up do fresh blocks come from operator new. Installed for the whole
// process before the first Bullet world is made; Bullet runs on the main thread only.
#include <cstddef>

namespace eng::detail {

struct BulletMemory {
    BulletMemory();

    // Requests up to this size are recycled; larger ones go back to the heap when freed.
    static constexpr std::size_t kRecycledUpTo = std::size_t(1) << 20;
    // A game scene with a full corridor and a fight in it takes under 2 MiB; the system maps
    // the span's pages only as they are first used.
    static constexpr std::size_t kSpan = std::size_t(8) << 20;

    // Bytes of the span not yet cut into blocks.
    static std::size_t SpanLeft();
};

}  // namespace eng::detail
