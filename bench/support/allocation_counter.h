#pragma once
// Every bench binary links a counting replacement of operator new, so a benchmark can check
// that its steady-state frames make no heap allocation.
namespace bench {

long HeapAllocations();
// For allocators that bypass operator new (a library's own hooks).
void CountAllocation();
// Routes Bullet's own allocator through the counter as well.
void CountBulletAllocations();
// A bench main for physics benchmarks: Bullet's allocations counted, the log quiet.
int RunCountingBullet(int argc, char** argv);

}  // namespace bench
