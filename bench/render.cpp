// Frames of a lit, fogged corridor of instanced cubes, each with its own colour, drawn by the
// GL backend at 1280 x 720 under SDL's offscreen driver (set unless SDL_VIDEODRIVER is given).
// Each frame waits for the device to finish, so the time includes the software rasteriser's
// work. Reports the median frame time and checks that a warm frame allocates nothing.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/offscreen_gl.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/meshes.h"
#include "engine/render/quality.h"
#include "engine/render/render_server.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace {

constexpr int kCubesPerSegment = 50;

// Rings of cubes around the flight path, a segment object holding each stretch of them.
void BuildCorridor(int cubes) {
    // Fog and the other render settings are set through static calls, not on an object of the
    // scene built here.
    eng::RenderSettings::SetFog(true);
    eng::RenderSettings::SetFogMode(eng::FogMode::ExponentialSquared);
    eng::RenderSettings::SetFogDensity(0.012f);
    eng::RenderSettings::SetFogColor({0.1f, 0.1f, 0.2f, 1});
    eng::GameObject* cam = eng::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>()->SetFarClipPlane(400);
    eng::GameObject* sun = eng::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({50, 30, 0});
    sun->AddComponent<eng::Light>();
    eng::GameObject* lamp = eng::GameObject::Create("Lamp");
    lamp->transform().SetPosition({0, 2, 20});
    auto* point = lamp->AddComponent<eng::Light>();
    point->SetType(eng::LightType::Point);
    point->SetRange(15);

    // All cubes share this one material. Their colours come from property blocks, so cubes of
    // different colours need no materials of their own.
    auto material = std::make_shared<eng::Material>(eng::ShaderKind::Lit);
    const eng::Color palette[] = {eng::Color::red(), eng::Color::green(), eng::Color::blue(), eng::Color::yellow(),
                                  {1, 0.5f, 0, 1}, {0.6f, 0, 1, 1}};
    // Rounds up, so a remainder gets its own segment: 2000 cubes give 40 segments, 2001 would give
    // 41. The corridor keeps its length of 300 whatever the count, so 2000 cubes stand 7.5 apart
    // per segment and 10000 only 1.5.
    int segments = (cubes + kCubesPerSegment - 1) / kCubesPerSegment;
    float spacing = 300.f / float(segments);
    for (int s = 0, made = 0; s < segments; ++s) {
        eng::GameObject* segment = eng::GameObject::Create("Segment");
        segment->transform().SetPosition({0, 0, 4.f + float(s) * spacing});
        // made runs on across segments and ends the last one early when the count is not a
        // multiple of kCubesPerSegment.
        for (int i = 0; i < kCubesPerSegment && made < cubes; ++i, ++made) {
            float angle = float(i) / kCubesPerSegment * 2.f * std::numbers::pi_v<float>;
            eng::GameObject* go = eng::GameObject::Create("Cube", &segment->transform());
            // The ring is an ellipse 6 wide and 4 high to each side. The i % 3 term staggers its
            // cubes by thirds of the spacing, with 7.5 at depths 0, 2.5 and 5, so the next segment
            // carries on at the same step.
            go->transform().SetLocalPosition({std::cos(angle) * 6.f, std::sin(angle) * 4.f, float(i % 3) * spacing / 3.f});
            go->transform().SetLocalEulerAngles({0, float(i) * 7.f, 0});
            go->AddComponent<eng::MeshFilter>(eng::Meshes::Cube());
            auto* r = go->AddComponent<eng::MeshRenderer>(material);
            eng::MaterialPropertyBlock block;
            block.SetColor("_Color", palette[made % std::size(palette)]);
            r->SetPropertyBlock(block);
        }
    }
}

void BM_InstancedCubes(benchmark::State& state) {
    eng::SetConsoleLog(false);
    const int cubes = int(state.range(0));
    eng::World world;
    eng::QualitySettings::SetAntiAliasing(0);
    eng::QualitySettings::SetRenderScale(1);
    eng::QualitySettings::SetVSyncCount(0);
    eng::QualitySettings::SetPixelLightCount(1);
    // Without the GL backend there is nothing to measure, so this leaves before the scene is
    // built.
    if (!bench::UseOffscreenGl(state)) return;
    eng::RenderServer& server = eng::RenderServer::Get();
    BuildCorridor(cubes);
    for (int i = 0; i < 30; ++i) world.Frame(1.0 / 90.0);
    // Drains the work of the warming frames, which would otherwise be waited for inside the first
    // timed frame.
    server.backend().WaitIdle();

    std::vector<double> frameMs;
    // Reserved before the allocation count is read. The loop below stops recording at capacity, so
    // the vector never regrows and its own memory cannot show up as a frame's allocation. Frames
    // beyond that are still run and counted, just not in the median.
    frameMs.reserve(1 << 16);
    long before = bench::HeapAllocations();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame(1.0 / 90.0);
        server.backend().WaitIdle();
        if (frameMs.size() < frameMs.capacity())
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Read before the counters are filled in, since adding entries to their map allocates.
    long made = bench::HeapAllocations() - before;

    std::sort(frameMs.begin(), frameMs.end());
    // With an even number of samples this takes the upper of the two middle ones: index 2 of 4.
    state.counters["median_ms"] = frameMs.empty() ? 0 : frameMs[frameMs.size() / 2];
    state.counters["visible_cubes"] = server.stats().visibleRenderers;
    state.counters["instanced_draws"] = server.stats().instanceGroups;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}
BENCHMARK(BM_InstancedCubes)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
