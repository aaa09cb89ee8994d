/*
 * Creates a GL backend and hands it to the render server, either bare or in a wrapper that sums
 * the calling thread's processor time across draws and waits.
 */
#include "bench/support/offscreen_gl.h"

#include <cstdlib>
#include <ctime>

#include "engine/render/gl_backend.h"

namespace bench {
namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // 2 s and 500000 ns give 2000.5 ms.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

std::unique_ptr<eng::RenderBackend> OpenOffscreenGl(benchmark::State& state) {
    // Overwrite 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto backend = eng::CreateGlBackend({});
    if (!backend) state.SkipWithError("no GL window: SDL's offscreen driver did not start");
    return backend;
}

}  // namespace

void TimedBackend::DrawFrame(const eng::FramePlan& frame) {
    double t0 = ThreadCpuMs();
    inner_->DrawFrame(frame);
    cpuMs_ += ThreadCpuMs() - t0;
}

void TimedBackend::WaitIdle() {
    double t0 = ThreadCpuMs();
    inner_->WaitIdle();
    // Time the thread sleeps while blocked adds nothing here.
    cpuMs_ += ThreadCpuMs() - t0;
}

bool UseOffscreenGl(benchmark::State& state) {
    auto backend = OpenOffscreenGl(state);
    if (!backend) return false;
    eng::RenderServer::Get().UseBackend(std::move(backend));
    return true;
}

TimedBackend* UseTimedOffscreenGl(benchmark::State& state) {
    auto backend = OpenOffscreenGl(state);
    if (!backend) return nullptr;
    auto timed = std::make_unique<TimedBackend>(std::move(backend));
    // Taken before the move empties `timed`; the caller gets a pointer it does not own.
    TimedBackend* out = timed.get();
    eng::RenderServer::Get().UseBackend(std::move(timed));
    return out;
}

}  // namespace bench
