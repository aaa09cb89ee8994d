#pragma once
// The GL backend for a drawing benchmark, in SDL's offscreen driver unless SDL_VIDEODRIVER names
// another.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/render/render_server.h"

namespace bench {

// Forwards to the backend it wraps and adds up the thread's processor time spent inside it
// (drawing, waiting for the device), so that a frame's own share can be told apart.
class TimedBackend : public eng::RenderBackend {
public:
    explicit TimedBackend(std::unique_ptr<eng::RenderBackend> inner) : inner_(std::move(inner)) {}
    std::string deviceName() const override { return inner_->deviceName(); }
    std::string deviceVersion() const override { return inner_->deviceVersion(); }
    bool headless() const override { return inner_->headless(); }
    void DrawFrame(const eng::FramePlan& frame) override;
    bool RequestScreenshot(const std::string& path, int superSize) override {
        return inner_->RequestScreenshot(path, superSize);
    }
    bool WriteLastFrame(const std::string& path) override { return inner_->WriteLastFrame(path); }
    void WaitIdle() override;
    bool drawsFrames() const override { return inner_->drawsFrames(); }
    // The thread's processor time inside the backend so far.
    double cpuMs() const { return cpuMs_; }

private:
    std::unique_ptr<eng::RenderBackend> inner_;
    double cpuMs_ = 0;
};

// Installs it in the current world; false, with the benchmark skipped, when no window opens.
bool UseOffscreenGl(benchmark::State& state);
// The same, wrapped in a TimedBackend; null, with the benchmark skipped, when no window opens.
TimedBackend* UseTimedOffscreenGl(benchmark::State& state);

}  // namespace bench
