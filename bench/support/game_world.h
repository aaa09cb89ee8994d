#pragma once
// The real game started headless in a benchmark: quiet log, memory settings, no drawing, the
// start-up scene loaded on to the menu.
#include <cstdlib>
#include <memory>

#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/render/render_server.h"
#include "engine/store/prefs.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"
#include "engine/util/random.h"
#include "scenes/register.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 90.0;

// Runs frames until the condition holds or the time is up; false when it never held.
template <class F>
bool StepUntil(eng::World& world, F ready, double seconds) {
    for (int i = 0; i < int(seconds / kFrame); ++i) {
        if (ready()) return true;
        world.Frame(kFrame);
    }
    return ready();
}

// False when the menu scene did not come within 10 s. `seed` writes settings the start-up
// should find, as a returning player's would be. A start as a new process would make it: the
// start-up scene hands over once per process otherwise. With `headless` false the renderer the
// benchmark installed in the world stays.
inline bool StartGameInMenu(eng::World& world, void (*seed)() = nullptr, bool headless = true) {
    hra::NactiScenuInit::init = false;
    eng::SetConsoleLog(false);
    // The first visit's tutorial and pausing hint are no part of the frames measured.
    setenv("LITATKO_SEEN_ONCE", "1", 1);
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefsStore>());
    if (seed) seed();
    eng::ProtectedPrefs::UseProcessKey();
    eng::Random::InitState(7);
    if (headless) eng::RenderServer::Get().UseBackend(nullptr);
    eng::InputSystem::Install();
    eng::AudioSystem::Get();
    scenes::RegisterGameScenes(world.scenes());
    world.scenes().QueueLoad(0, eng::LoadSceneMode::Single);
    return StepUntil(world, [] { return hra::Engine::instance && eng::SceneManager::GetActiveScene().name == "Menu"; }, 10);
}

// One menu for the process, kept to its end, as every run of a benchmark shares it; null when
// `start` failed.
template <bool (*start)(eng::World&)>
eng::World* SharedMenu() {
    static eng::World* world = nullptr;
    static bool ok = false;
    if (!world) {
        world = new eng::World;
        ok = start(*world);
    }
    return ok ? world : nullptr;
}

}  // namespace bench
