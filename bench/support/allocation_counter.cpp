/*
 * Counts heap allocations for the whole program by replacing the global operator new and delete,
 * and Bullet's allocator once it is hooked. The count only rises and frees leave it alone, so a
 * benchmark reads it before and after a stretch and takes the difference.
 */
#include "bench/support/allocation_counter.h"

#include <benchmark/benchmark.h>
#include <bullet/LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/util/log.h"

namespace {
// Atomic because any thread may allocate, and constant-initialised, so it is ready for static
// constructors that call new.
std::atomic<long> allocations{0};
}

namespace bench {
long HeapAllocations() { return allocations.load(); }
void CountAllocation() { ++allocations; }

void CountBulletAllocations() {
    btAlignedAllocSetCustom(
        [](std::size_t n) {
            ++allocations;
            return std::malloc(n);
        },
        [](void* p) { std::free(p); });
}

int RunCountingBullet(int argc, char** argv) {
    // Hooked before any benchmark runs, so Bullet's allocations in them are counted.
    CountBulletAllocations();
    eng::SetConsoleLog(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
}  // namespace bench

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single form, which counts it once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The standard library's temporary buffers take the nothrow form.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
