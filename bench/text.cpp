// Layout of one 40-character line whose glyphs are already in the atlas: the cost a Text widget pays
// per frame. Also checks that such a layout makes no heap allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/text/font.h"

namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

void LayoutLine(benchmark::State& state, const char* text) {
    if (!eng::text::FontAtlas::Get().Init()) {
        state.SkipWithError("fonts missing");
        return;
    }
    eng::text::Style style;
    style.align = eng::text::Align::MiddleCenter;
    std::vector<eng::text::GlyphQuad> quads;
    eng::text::Layout(text, style, {400, 40}, quads);

    const long before = allocations.load();
    for (auto _ : state) {
        eng::text::Layout(text, style, {400, 40}, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    const long made = allocations.load() - before;
    state.counters["allocations_per_layout"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a cached layout allocated on the heap");
}

void BM_LayoutLine(benchmark::State& state) { LayoutLine(state, "Press the trigger to fly through a gate!"); }
void BM_LayoutRichLine(benchmark::State& state) {
    LayoutLine(state, "Score <color=#FFD700>12345</color> <b>best</b> 最高分 ハイスコア");
}
BENCHMARK(BM_LayoutLine);
BENCHMARK(BM_LayoutRichLine);

}  // namespace

BENCHMARK_MAIN();
