// Laying out and drawing an overlay canvas of 500 widgets (buttons, toggles, sliders, texts and
// filled images), as the render pass does every frame: once unchanged, once with every text
// changed; and whole world frames with the mouse sweeping over the widgets (hover and highlight
// fades through the event system). Reports the CPU time per frame and checks that a frame makes
// no heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"

#include <charconv>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "engine/util/log.h"

namespace {

constexpr int kPerKind = 100;  // five kinds: 500 widgets

void Place(eng::Component& c, int index, eng::Vector2 size) {
    auto& rt = static_cast<eng::RectTransform&>(c.transform());
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({20.f + float(index % 20) * 62.f, 20.f + float(index / 20) * 28.f});
}

// The canvas and every text on it.
std::vector<eng::Text*> BuildCanvas() {
    using eng::DefaultControls;
    eng::Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    eng::Transform* root = &canvas->transform();
    int index = 0;
    for (int i = 0; i < kPerKind; ++i) {
        Place(*DefaultControls::CreateButton(root, "Play 000"), index++, {60, 24});
        Place(*DefaultControls::CreateToggle(root, "On 000"), index++, {60, 20});
        Place(*DefaultControls::CreateSlider(root), index++, {60, 20});
        Place(*DefaultControls::CreateText(root, "Score 000000"), index++, {60, 24});
        eng::Image* image = DefaultControls::CreateImage(root, "Gauge", {20, 20});
        image->SetType(eng::ImageType::Filled);
        image->SetFillAmount(0.6f);
        Place(*image, index++, {20, 20});
    }
    return eng::FindObjectsOfType<eng::Text>();
}

// Six-digit scores: the texts keep their length, as a counter with a fixed width does.
void SetTexts(const std::vector<eng::Text*>& texts, int frame) {
    char buffer[24] = "Score ";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto end = std::to_chars(buffer + 6, buffer + sizeof buffer, 100000 + (frame * 7 + int(i)) % 900000).ptr;
        texts[i]->SetText(std::string_view(buffer, std::size_t(end - buffer)));
    }
}

void DrawCanvas(benchmark::State& state, bool changingTexts) {
    eng::SetConsoleLog(false);
    eng::Screen::SetSize(1280, 720);
    eng::World world;
    std::vector<eng::Text*> texts = BuildCanvas();
    eng::RenderServer& render = eng::RenderServer::Get();
    // Warm: every digit's glyph in the atlas, every buffer at its size.
    for (eng::Text* t : texts) t->SetText("Score 0123456789");
    render.Render();
    for (int frame = 0; frame < 20; ++frame) {
        SetTexts(texts, frame);
        render.Render();
    }
    if (render.lastFrame().overlay.quadCount() < 1000) {
        state.SkipWithError("the canvas drew too little (fonts missing?)");
        return;
    }

    int frame = 20;
    const long before = bench::HeapAllocations();
    for (auto _ : state) {
        if (changingTexts) SetTexts(texts, frame++);
        render.Render();
        benchmark::DoNotOptimize(render.lastFrame().overlay.vertices().data());
    }
    const long made = bench::HeapAllocations() - before;
    state.counters["texts"] = double(texts.size());
    state.counters["quads"] = double(render.lastFrame().overlay.quadCount());
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}

void BM_FramesWithAMovingPointer(benchmark::State& state) {
    eng::SetConsoleLog(false);
    eng::Screen::SetSize(1280, 720);
    eng::World world;
    BuildCanvas();
    eng::DefaultControls::CreateEventSystem();
    eng::Mouse& mouse = eng::InputSystem::Install().mouse();
    mouse.SetPresent(true);
    auto frame = [&](int i) {
        // Across the rows of widgets, a new one under the pointer every frame.
        mouse.MoveTo({20.f + float(i % 20) * 62.f + 10.f, 20.f + float((i / 20) % 25) * 28.f + 8.f});
        world.Frame(1.0 / 90.0);
    };
    for (int i = 0; i < 600; ++i) frame(i);

    int i = 600;
    const long before = bench::HeapAllocations();
    for (auto _ : state) frame(i++);
    const long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a steady-state frame allocated on the heap");
}

void BM_UnchangedCanvas(benchmark::State& state) { DrawCanvas(state, false); }
void BM_CanvasWithChangingTexts(benchmark::State& state) { DrawCanvas(state, true); }
BENCHMARK(BM_UnchangedCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CanvasWithChangingTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FramesWithAMovingPointer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
