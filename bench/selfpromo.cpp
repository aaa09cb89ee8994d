// The promotion list built from a loopback server: 50 icons whose pictures download side by side.
// BM_SelfPromoIcons reports the worst frame while they are built, in the main thread's CPU time
// (each must stay within 1 ms; on a loaded machine the wall clock also counts the time other
// processes held the core, so it is reported beside) and checks that the menu's steady frames
// afterwards make no heap allocation. BM_WaitingLines reports what the 50 line routines waiting
// for held-back pictures cost in a frame's pass over the routines, and beside it what the whole
// "Selfpromo" panel with its waiting transfers adds to the menu's frame.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"

#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "engine/net/reachability.h"

namespace {

using bench::kFrame;
using Clock = std::chrono::steady_clock;

constexpr int kIkonek = 50;

// A tiny PNG: the pictures' sizes do not matter here, their number does.
std::string Png() {
    static const unsigned char bytes[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
        0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
        0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
        0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

class Server {
public:
    Server() {
        http_.Get("/selfpromo/selfpromo.txt", [this](const httplib::Request&, httplib::Response& r) {
            std::string feed;
            for (int i = 0; i < kIkonek; ++i)
                feed += Url("/i/" + std::to_string(i) + ".png") + ";Game " + std::to_string(i) +
                        ";A game;https://example.org/" + std::to_string(i) + ";x;x;VR\n";
            r.set_content(feed, "text/plain");
        });
        http_.Get(R"(/i/(\d+)\.png)", [this](const httplib::Request&, httplib::Response& r) {
            while (drz_) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            r.set_content(Png(), "image/png");
        });
        http_.new_task_queue = [] { return new httplib::ThreadPool(kIkonek + 4); };
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        drz_ = false;
        http_.stop();
        thread_.join();
    }
    std::string Url(const std::string& cesta) const { return "http://127.0.0.1:" + std::to_string(port_) + cesta; }
    void DrzObrazky(bool drz) { drz_ = drz; }

private:
    httplib::Server http_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> drz_{false};
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Snimek {
    double ms = 0;     // wall clock
    double cpuMs = 0;  // this thread's CPU time
};

Snimek Frame(eng::World& world) {
    const auto od = Clock::now();
    const double cpuOd = CpuMs();
    world.Frame(kFrame);
    return {std::chrono::duration<double, std::milli>(Clock::now() - od).count(), CpuMs() - cpuOd};
}

double FrameMs(eng::World& world) { return Frame(world).ms; }

// One pass over the world's waiting routines, as a frame makes it, in microseconds.
double PassUs(eng::World& world) {
    constexpr int kPruchodu = 20;
    const auto od = Clock::now();
    for (int i = 0; i < kPruchodu; ++i) world.scheduler().ResumeWaiting();
    return std::chrono::duration<double, std::micro>(Clock::now() - od).count() / kPruchodu;
}

// The menu of a new process with the list asked for; false when the menu did not come.
bool MenuSeSeznamem(eng::World& world, Server& server) {
    hra::SelfPromoManager::NovyProces();
    hra::SelfPromoManager::adresaServeru = server.Url("");
    eng::OverrideReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    if (!bench::StartGameInMenu(world) || !hra::SelfPromoManager::instance) return false;
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    hra::SelfPromoManager::instance->Proved();
    return true;
}

bool VsechnyIkonky() { return int(hra::SelfPromoManager::VypsaneHry().size()) >= kIkonek; }

void BM_SelfPromoIcons(benchmark::State& state) {
    Server server;
    eng::World world;
    if (!MenuSeSeznamem(world, server)) {
        state.SkipWithError("the menu scene did not load");
        return;
    }
    Snimek nejhorsi;
    int snimky = 0;
    const auto konec = Clock::now() + std::chrono::seconds(20);
    for (auto _ : state)
        while (!VsechnyIkonky() && Clock::now() < konec) {
            const Snimek s = Frame(world);
            nejhorsi.ms = std::max(nejhorsi.ms, s.ms);
            nejhorsi.cpuMs = std::max(nejhorsi.cpuMs, s.cpuMs);
            ++snimky;
        }
    if (!VsechnyIkonky()) {
        state.SkipWithError("the icons were not all built");
        return;
    }
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    const long pred = bench::HeapAllocations();
    for (int i = 0; i < 900; ++i) world.Frame(kFrame);
    const long alokace = bench::HeapAllocations() - pred;
    state.counters["worst_frame_cpu_ms"] = nejhorsi.cpuMs;
    state.counters["worst_frame_wall_ms"] = nejhorsi.ms;
    state.counters["frames"] = snimky;
    state.counters["allocations_per_frame"] = double(alokace) / 900.0;
    static std::string chyba;
    if (nejhorsi.cpuMs > 1.0)
        chyba = "a frame while the icons were built took " + std::to_string(nejhorsi.cpuMs) + " ms of CPU (over 1 ms)";
    else if (alokace != 0)
        chyba = std::to_string(alokace) + " allocations in 900 steady menu frames after the list";
    else
        return;
    state.SkipWithError(chyba.c_str());
}
BENCHMARK(BM_SelfPromoIcons)->Iterations(1)->Unit(benchmark::kMillisecond);

// The 50 line routines waiting for their pictures: a frame's pass over the routines with them,
// less the same menu's pass before the list was asked for. Beside it, the menu's whole frame
// with the panel and its 50 waiting transfers, less the menu's frame before.
void BM_WaitingLines(benchmark::State& state) {
    Server server;
    server.DrzObrazky(true);
    eng::World world;
    if (!bench::StartGameInMenu(world)) {
        state.SkipWithError("the menu scene did not load");
        return;
    }
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    double snimekBez = 0, pruchodBez = 0;
    for (int i = 0; i < 900; ++i) {
        snimekBez += FrameMs(world);
        pruchodBez += PassUs(world);
    }
    hra::SelfPromoManager::NovyProces();
    hra::SelfPromoManager::adresaServeru = server.Url("");
    eng::OverrideReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    hra::SelfPromoManager::instance->Proved();
    for (int i = 0; i < 90; ++i) world.Frame(kFrame);
    double snimek = 0, pruchod = 0;
    int snimky = 0;
    for (auto _ : state) {
        snimek += FrameMs(world);
        pruchod += PassUs(world);
        ++snimky;
    }
    state.counters["waiting_lines_us_per_frame"] = pruchod / snimky - pruchodBez / 900.0;
    state.counters["panel_us_over_menu_frame"] = (snimek / snimky - snimekBez / 900.0) * 1000.0;
    server.DrzObrazky(false);
}
BENCHMARK(BM_WaitingLines)->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
