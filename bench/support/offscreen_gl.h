#pragma once
// The GL backend for a drawing benchmark, in SDL's offscreen driver unless SDL_VIDEODRIVER names
// another.
#include <benchmark/benchmark.h>

namespace bench {

// Installs it in the current world; false, with the benchmark skipped, when no window opens.
bool UseOffscreenGl(benchmark::State& state);

}  // namespace bench
