#pragma once
// A run of the real game for the benchmarks: headless into its menu scene, a run started with
// Play, the body and its machine made ghosts that a pilot keeps on the corridor's line.
#include <algorithm>
#include <functional>
#include <vector>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics.h"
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

// The benchmarks measure frames of a run, not its end: the body and its machine meet nothing of
// the corridor (their colliders on a layer of their own), and this keeps the body on the line of
// the segment it flies through, as a player keeps inside the corridor.
class Pilot : public eng::Component {
public:
    static constexpr int kVrstva = 2;

    void FixedUpdate() override {
        const hra::EngineProstredi* corridor = hra::EngineProstredi::instance;
        if (!corridor) return;
        eng::Vector3 p = transform().position();
        for (const eng::Ref<hra::Blok>& segment : corridor->SeznamBloku()) {
            if (!segment) continue;
            eng::Vector3 s = segment->transform().position();
            float konec = s.z - segment->delka * hra::Engine::nasobicVelikost;
            if (p.z <= s.z && p.z > konec) transform().SetPosition({s.x, s.y, p.z});
        }
    }
};

inline void MakeGhost(eng::GameObject& body) {
    eng::Physics::IgnoreLayerCollision(Pilot::kVrstva, 0);
    for (eng::Collider* c : body.GetComponentsInChildren<eng::Collider>(true)) c->gameObject().SetLayer(Pilot::kVrstva);
    body.AddComponent<Pilot>();
}

inline double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(i), values.end());
    return values[i];
}

// Loads the menu and flies a run of the parked machine; `beforePlay` may set up the mode.
// Returns an error text, or null once the run flies.
inline const char* StartRun(eng::World& world, const std::function<void()>& beforePlay = {}) {
    eng::SetConsoleLog(false);
    eng::Prefs::Use(std::make_unique<eng::MemoryPrefsStore>());
    eng::ProtectedPrefs::UseProcessKey();
    eng::Random::InitState(7);
    eng::RenderServer::Get().UseBackend(nullptr);
    eng::InputSystem::Install();
    eng::AudioSystem::Get();
    scenes::RegisterGameScenes(world.scenes());
    world.scenes().QueueLoad(0, eng::LoadSceneMode::Single);
    auto inMenu = [] { return hra::Engine::instance && eng::SceneManager::GetActiveScene().name == "Menu"; };
    if (!StepUntil(world, inMenu, 10)) return "the menu scene did not load";
    if (beforePlay) beforePlay();
    hra::Engine::instance->Play();
    if (!StepUntil(world, [] { return hra::Engine::instance->startHry; }, 5)) return "the run did not start";
    MakeGhost(hra::Engine::instance->gameObject());
    return nullptr;
}

}  // namespace bench
