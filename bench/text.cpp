// Layout of one 40-character line whose glyphs are already in the atlas: the cost a Text widget pays
// per frame. Also checks that such a layout makes no heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <vector>

#include "engine/text/font.h"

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

    const long before = bench::HeapAllocations();
    for (auto _ : state) {
        eng::text::Layout(text, style, {400, 40}, quads);
        benchmark::DoNotOptimize(quads.data());
    }
    const long made = bench::HeapAllocations() - before;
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
