#pragma once
// The world: every object, the loaded scenes, time, routines and the frame loop.
//
// One frame, in this order:
//   1  poll hooks: input, XR, web completions
//   2  fixed steps while scaled time is due: FixedUpdate, then the step hooks (physics and
//      its contact callbacks); none while the time scale is 0
//   3  Start of components that became active and enabled
//   4  Update
//   5  routines whose waits are over (next frame, seconds, real seconds, until, while, routine)
//   6  animation hooks: the animators (engine/anim)
//   7  LateUpdate
//   8  render hooks
//   9  routines waiting for the end of the frame
//   10 deferred destroys
//   11 queued scene loads; a load runs Awake and OnEnable of the whole scene, then
//      sceneLoaded; Start follows in the next frame's step 3
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/gameobject.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace eng {

enum class HookPhase { Poll, Step, Animate, Render };

// A facility attached to the world (physics, render, input ...), made on first use.
class Service {
public:
    virtual ~Service() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *current_; }
    static bool Exists() { return current_ != nullptr; }

    // Runs one frame that lasted `realSeconds` of real time.
    void Frame(double realSeconds);

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneRegistry& scenes() { return scenes_; }

    int AddHook(HookPhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    template <class T>
    T& Get() {
        if (Service* known = KnownService(ServiceSlot<T>())) return static_cast<T&>(*known);
        auto& s = services_[std::type_index(typeid(T))];
        if (!s) s = std::make_unique<T>();
        RememberService(ServiceSlot<T>(), s.get());
        return static_cast<T&>(*s);
    }
    template <class T>
    T* Find() {
        if (Service* known = KnownService(ServiceSlot<T>())) return static_cast<T*>(known);
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) return nullptr;
        RememberService(ServiceSlot<T>(), it->second.get());
        return static_cast<T*>(it->second.get());
    }

    void SendApplicationFocus(bool focus);
    // Depth-first over every live object, scene by scene, roots in order.
    template <class F>
    void ForEachObject(F&& f, bool includeInactive) const;
    int objectCount() const { return int(objects_.size()); }
    int componentCount(unsigned phase) const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneRegistry;
    friend void Destroy(Object*, float);
    friend void DestroyImmediate(Object*);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    friend GameObject* Instantiate(const GameObject&, Vector3, Quaternion, Transform*);

    struct Hook {
        int id;
        HookPhase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        Ref<Object> object;
        double time;
    };

    // Each service type gets a slot number on first use, so a lookup after the first is an index.
    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = nextServiceSlot_++;
        return slot;
    }
    Service* KnownService(std::size_t slot) const { return slot < knownServices_.size() ? knownServices_[slot] : nullptr; }
    void RememberService(std::size_t slot, Service* s);

    void RunHooks(HookPhase phase);
    void EraseRemovedHooks();
    void FixedSteps();
    void RunStarts();
    template <int phase>
    void RunPhase();
    // Keeps the component's entries in the per-frame lists in step with its enabled flag and
    // its object's activity.
    void SyncLive(Component& c);
    void SyncLive(GameObject& go);
    void ProcessDestroys();
    void CompactPhases();

    // Lifecycle transitions.
    void Register(GameObject& go);
    void OnComponentAttached(Component& c);
    void RefreshActive(GameObject& go);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueStart(Component& c);
    void Unqueue(Component& c);
    void DestroyNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void Forget(GameObject& go);
    void ForgetComponent(Component& c);

    TimeState time_;
    double fixedAccumulator_ = 0;
    Scheduler scheduler_;
    SceneRegistry scenes_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> startQueue_;
    // A per-frame list in start order, with a bit per entry mirroring enabled and active in
    // hierarchy: a frame's sweep goes from one live entry to the next and never reads the
    // switched-off ones (parked pooled objects). Bits past the end stay clear.
    struct PhaseList {
        std::vector<Component*> components;
        std::vector<std::uint64_t> live;
        bool Live(std::size_t i) const { return (live[i / 64] >> (i % 64)) & 1; }
        void SetLive(std::size_t i, bool on) {
            const std::uint64_t bit = std::uint64_t(1) << (i % 64);
            if (on) live[i / 64] |= bit;
            else live[i / 64] &= ~bit;
        }
        void Push(Component* c, bool on) {
            if (components.size() % 64 == 0) live.push_back(0);
            components.push_back(c);
            SetLive(components.size() - 1, on);
        }
    };
    PhaseList phases_[3];
    bool phasesDirty_ = false;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // Owned one by one: a hook may add or remove hooks while it runs.
    std::vector<std::unique_ptr<Hook>> hooks_;
    int runningHooks_ = 0;
    bool hooksRemoved_ = false;  // a hook removed while hooks ran waits to be erased
    int nextHookId_ = 1;
    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
    std::vector<Service*> knownServices_;
    static inline std::size_t nextServiceSlot_ = 0;
    static inline World* current_ = nullptr;
    World* previous_ = nullptr;
};

template <class F>
void World::ForEachObject(F&& f, bool includeInactive) const {
    auto visit = [&](auto& self, GameObject& go) -> void {
        if (!includeInactive && !go.activeInHierarchy()) return;
        f(go);
        for (Transform* c : go.transform().children()) self(self, c->gameObject());
    };
    for (SceneData* s : scenes_.LiveScenes())
        for (GameObject* root : s->roots) visit(visit, *root);
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& go) {
            if (!found) found = go.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::Current().ForEachObject([&](GameObject& go) { go.GetComponents(out); }, includeInactive);
    return out;
}

}  // namespace eng
