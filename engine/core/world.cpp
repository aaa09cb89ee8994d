/*
 * Owns the game objects and drives them through each frame and through their lifecycle. Frame
 * advances the clock, then runs hooks, fixed steps, starts, updates and late updates in a fixed
 * order, and leaves queued destruction and scene loads to the end. A component gets its place in
 * the phase lists only after Start, and a live bit there says whether it is called. User callbacks
 * may add, disable or destroy things at nearly any point, so slots are emptied rather than erased
 * while lists may be walked, and flags are set before the callbacks they guard.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <bit>

#include "engine/util/log.h"

namespace eng {
// Worlds nest: the new one becomes current and its destructor puts the former back, so they must
// end in reverse order.
World::World() : previous_(current_) {
    current_ = this;
    for (auto& p : phases_) {
        p.components.reserve(1024);
        // One live bit per component, 64 to a word.
        p.live.reserve(1024 / 64);
    }
    startQueue_.reserve(256);
    destroyQueue_.reserve(256);
}

World::~World() {
    scenes_.UnloadAll(*this);
    for (SceneData* kept : {&scenes_.persistent(), &scenes_.assets()}) {
        // DestroyNow takes each root out of the scene's own list, so the loop walks a copy.
        std::vector<GameObject*> roots = kept->roots;
        for (GameObject* root : roots)
            if (root->alive()) DestroyNow(*root);
    }
    scheduler_.StopEverything();
    objects_.clear();
    // A service's destructor that looks another up takes the map's path, as it always did.
    knownServices_.clear();
    services_.clear();
    // Restored last, so that destructors run above still find this world through World::Current().
    current_ = previous_;
}

void World::RememberService(std::size_t slot, Service* s) {
    if (slot >= knownServices_.size()) knownServices_.resize(slot + 1, nullptr);
    knownServices_[slot] = s;
}

void World::Frame(double realSeconds) {
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = realSeconds;
    t.unscaledTime += realSeconds;
    t.realtime += realSeconds;
    // A long frame is cut before scaling: 2 real seconds at scale 0.5 give 1/3 * 0.5, about 0.167,
    // while unscaled time advances by the full 2. This also bounds how many fixed steps one frame
    // can owe.
    t.deltaTime = std::min(realSeconds, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    RunHooks(HookPhase::Poll);
    FixedSteps();
    // Starts come before updates, so a component's first Update follows its Start. One queued
    // during the updates waits for the next frame.
    RunStarts();
    RunPhase<0>();
    scheduler_.ResumeWaiting();
    RunHooks(HookPhase::Animate);
    RunPhase<2>();
    RunHooks(HookPhase::Render);
    scheduler_.ResumeEndOfFrame();
    // Destroyed objects last through rendering, and are gone before pending loads are processed.
    ProcessDestroys();
    scenes_.ProcessLoads(*this);
}

int World::AddHook(HookPhase phase, std::function<void()> fn) {
    // Each hook has its own allocation, so a running hook stays in place when it adds another and
    // the vector grows.
    hooks_.push_back(std::make_unique<Hook>(Hook{nextHookId_, phase, std::move(fn)}));
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    // Only marks the hook with id 0. Erasing during a run would shift the indexes RunHooks walks
    // by and could destroy the function being executed.
    for (auto& h : hooks_)
        if (h && h->id == id) h->id = 0;
    hooksRemoved_ = true;
    if (runningHooks_ == 0) EraseRemovedHooks();
}

void World::EraseRemovedHooks() {
    hooksRemoved_ = false;
    std::erase_if(hooks_, [](const std::unique_ptr<Hook>& h) { return h->id == 0; });
}

void World::RunHooks(HookPhase phase) {
    ++runningHooks_;
    // The size is read again each turn, so a hook added during the pass for the same phase runs in
    // it too.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        Hook* h = hooks_[i].get();
        if (h->id != 0 && h->phase == phase) h->fn();
    }
    // Runs can nest, and only the outermost one may erase.
    if (--runningHooks_ == 0 && hooksRemoved_) EraseRemovedHooks();
}

void World::FixedSteps() {
    TimeState& t = time_;
    if (t.timeScale <= 0) return;
    fixedAccumulator_ += t.deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The small
    // tolerance keeps rounding error from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= t.fixedDeltaTime) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        // Makes Time::deltaTime and Time::time give the fixed values to whatever the step calls.
        t.inFixedStep = true;
        RunPhase<1>();
        RunHooks(HookPhase::Step);
        t.inFixedStep = false;
    }
}

void World::RunStarts() {
    // Start may queue more components, which this same loop then reaches; hence the index and no
    // iterator.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        c->startSlot_ = -1;
        // A component that is switched off now is dropped from the queue; EnableComponent queues
        // it again because started_ is still false.
        if (c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
        if (!c->alive()) continue;
        for (int p = 0; p < 3; ++p) {
            if (!(c->phases_ & (1u << p))) continue;
            c->phaseSlot_[p] = int(phases_[p].components.size());
            // The slot is taken even if Start switched the component off. Its live bit is then
            // clear until SyncLive sets it.
            phases_[p].Push(c, c->enabled_ && c->gameObject_->activeInHierarchy_);
        }
    }
    startQueue_.clear();
}

template <int phase>
void World::RunPhase() {
    PhaseList& list = phases_[phase];
    for (std::size_t word = 0; word < list.live.size(); ++word) {
        for (std::uint64_t bits = list.live[word]; bits;) {
            const int bit = std::countr_zero(bits);
            Component* c = list.components[word * 64 + std::size_t(bit)];
            if constexpr (phase == 0) c->Update();
            else if constexpr (phase == 1) c->FixedUpdate();
            else c->LateUpdate();
            // What ran may have switched later entries on or off.
            bits = list.live[word] & (~std::uint64_t(1) << bit);
        }
    }
}

void World::SyncLive(Component& c) {
    bool live = c.enabled_ && c.gameObject_ && c.gameObject_->activeInHierarchy_;
    for (int p = 0; p < 3; ++p)
        if (c.phaseSlot_[p] >= 0) phases_[p].SetLive(std::size_t(c.phaseSlot_[p]), live);
}

// Most components have no per-frame hook, and no slot to sync.
void World::SyncLive(GameObject& go) {
    // An absent slot is -1, all bits set, so the result is negative only if all three are absent:
    // -1 & 5 & -1 is 5.
    for (auto& c : go.components_)
        if ((c->phaseSlot_[0] & c->phaseSlot_[1] & c->phaseSlot_[2]) >= 0) SyncLive(*c);
}

int World::componentCount(unsigned phase) const {
    // Expects a single phase bit; a combination gives 0. Disabled components count, as do emptied
    // slots until CompactPhases runs.
    for (int p = 0; p < 3; ++p)
        if (phase == (1u << p)) return int(phases_[p].components.size());
    return 0;
}

void World::SendApplicationFocus(bool focus) {
    std::vector<Component*> all;
    ForEachObject([&](GameObject& go) { go.GetComponents(all); }, false);
    for (Component* c : all)
        if (c->alive() && c->isActiveAndEnabled()) c->OnApplicationFocus(focus);
}

// ---- lifecycle ----

void World::Register(GameObject& go) {
    // The index lets Forget remove the object without searching.
    go.worldIndex_ = int(objects_.size());
    objects_.emplace_back(&go);
}

void World::OnComponentAttached(Component& c) {
    GameObject& go = *c.gameObject_;
    // On an inactive object Awake waits until Activate first reaches the component.
    if (!go.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may itself have switched the object off or on, so the state is checked again and
    // OnEnable is not called twice.
    if (c.alive() && c.enabled_ && go.activeInHierarchy_ && !c.enableCalled_) EnableComponent(c);
}

void World::RefreshActive(GameObject& go) {
    Transform* parent = go.transform_->parent();
    bool should = go.activeSelf_ && !go.scene_->dormant && (!parent || parent->gameObject().activeInHierarchy_);
    if (should == go.activeInHierarchy_) return;
    if (should) Activate(go);
    else Deactivate(go);
}

void World::Activate(GameObject& go) {
    // Set before any callback, because children look at this flag in RefreshActive and a nested
    // call must find the work already begun.
    go.activeInHierarchy_ = true;
    SyncLive(go);
    // Awake and OnEnable may add components or deactivate the object, so both the size and the
    // flag are checked on every turn.
    for (std::size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
        Component& c = *go.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        if (c.enabled_ && !c.enableCalled_ && go.activeInHierarchy_) EnableComponent(c);
    }
    for (std::size_t i = 0; i < go.transform_->children().size() && go.activeInHierarchy_; ++i)
        RefreshActive(go.transform_->children()[i]->gameObject());
}

void World::Deactivate(GameObject& go) {
    go.activeInHierarchy_ = false;
    // Clearing the live bits at once keeps a phase in progress from calling these components later
    // in its pass.
    SyncLive(go);
    for (auto& c : go.components_) {
        if (c->enableCalled_) DisableComponent(*c);
        if (c->firstRoutine_ >= 0) scheduler_.StopAll(*c);
    }
    // The children's activeSelf_ is left alone, so those that were on come back with the parent.
    for (Transform* child : go.transform_->children())
        if (child->gameObject().activeInHierarchy_) Deactivate(child->gameObject());
}

void World::EnableComponent(Component& c) {
    c.enableCalled_ = true;
    c.OnEnable();
    // OnEnable may have disabled the component again, in which case it must not be queued.
    if (!c.started_ && c.enableCalled_) QueueStart(c);
}

void World::DisableComponent(Component& c) {
    c.enableCalled_ = false;
    Unqueue(c);
    c.OnDisable();
}

void World::QueueStart(Component& c) {
    if (c.startSlot_ >= 0) return;
    c.startSlot_ = int(startQueue_.size());
    startQueue_.push_back(&c);
}

void World::Unqueue(Component& c) {
    if (c.startSlot_ < 0) return;
    // Emptied in place, since erasing would shift the startSlot_ of every later entry.
    startQueue_[c.startSlot_] = nullptr;
    c.startSlot_ = -1;
}

// ---- destruction ----

void World::ProcessDestroys() {
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        // Delays run on scaled time and so stand still at time scale 0. The last entry fills the
        // gap, which is why i does not advance here.
        if (delayedDestroys_[i].time <= time_.time) {
            destroyQueue_.push_back(delayedDestroys_[i].object);
            delayedDestroys_[i] = delayedDestroys_.back();
            delayedDestroys_.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may call Destroy, and what it queues is handled in this same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* o = destroyQueue_[i].object();
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(*c);
    }
    destroyQueue_.clear();
    if (phasesDirty_) CompactPhases();
}

void World::DestroyNow(GameObject& go) {
    if (!go.alive()) return;
    // Gives every enabled component its OnDisable before any OnDestroy.
    if (go.activeInHierarchy_) Deactivate(go);
    std::vector<GameObject*> tree;
    auto collect = [&](auto& self, GameObject& g) -> void {
        tree.push_back(&g);
        for (Transform* c : g.transform_->children()) self(self, c->gameObject());
    };
    collect(collect, go);
    // All OnDestroy calls finish while the tree is still linked and allocated; only then is it
    // detached and freed. Components that never had Awake are skipped.
    for (GameObject* g : tree)
        for (std::size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->awoken_) g->components_[i]->OnDestroy();
    if (go.transform_->parent()) go.transform_->Detach();
    else go.scene_->RemoveRoot(&go);
    for (GameObject* g : tree) Forget(*g);
}

void World::Forget(GameObject& go) {
    for (auto& c : go.components_) ForgetComponent(*c);
    go.MarkDead();
    int index = go.worldIndex_;
    // Holds the object until the function returns, so its destructor runs when objects_ is
    // consistent again. Removing index 2 of 5 moves the object at 4 into place 2.
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    if (index != int(objects_.size()) - 1) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

void World::ForgetComponent(Component& c) {
    scheduler_.StopAll(c);
    Unqueue(c);
    for (int p = 0; p < 3; ++p) {
        if (c.phaseSlot_[p] < 0) continue;
        // RunPhase may be walking this list, so the slot is emptied and its bit cleared;
        // CompactPhases closes the gap later.
        phases_[p].components[std::size_t(c.phaseSlot_[p])] = nullptr;
        phases_[p].SetLive(std::size_t(c.phaseSlot_[p]), false);
        c.phaseSlot_[p] = -1;
        phasesDirty_ = true;
    }
    c.MarkDead();
}

void World::DestroyComponentNow(Component& c) {
    GameObject& go = *c.gameObject_;
    if (&c == go.transform_) {
        LogError("A Transform cannot be destroyed; destroy its GameObject");
        return;
    }
    if (c.enableCalled_) DisableComponent(c);
    scheduler_.StopAll(c);
    if (c.awoken_) c.OnDestroy();
    // Stops routines a second time, which catches any that OnDestroy started.
    ForgetComponent(c);
    std::erase_if(go.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void World::CompactPhases() {
    for (int p = 0; p < 3; ++p) {
        PhaseList& list = phases_[p];
        // Entries slide down in order, so the calling order is kept. As kept never passes i, no
        // unread entry is overwritten.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.components.size(); ++i) {
            Component* c = list.components[i];
            if (!c) continue;
            const bool live = list.Live(i);
            c->phaseSlot_[p] = int(kept);
            list.components[kept] = c;
            list.SetLive(kept++, live);
        }
        list.components.resize(kept);
        list.live.resize((kept + 63) / 64);
        // Leftover bits past the end would send RunPhase beyond the list. With 70 kept there are
        // two words, and the second keeps its low 6 bits. A full last word needs no mask.
        if (kept % 64) list.live.back() &= (std::uint64_t(1) << (kept % 64)) - 1;
    }
    phasesDirty_ = false;
}

void Destroy(Object* object, float delay) {
    if (!object) return;
    World& w = World::Current();
    if (delay > 0) {
        w.delayedDestroys_.push_back({Ref<Object>(object), w.time_.time + delay});
        return;
    }
    // The pending flag is set at once only for an undelayed GameObject; a delayed one enters the
    // queue without it.
    if (auto* go = dynamic_cast<GameObject*>(object)) go->destroyPending_ = true;
    w.destroyQueue_.push_back(Ref<Object>(object));
}

// Destroys within the call instead of at the end of the frame. Null fails both casts and does
// nothing.
void DestroyImmediate(Object* object) {
    World& w = World::Current();
    if (auto* go = dynamic_cast<GameObject*>(object)) w.DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(object)) w.DestroyComponentNow(*c);
}

void DontDestroyOnLoadWhenRoot(GameObject* object) {
    if (object && !object->transform().parent()) DontDestroyOnLoad(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, whichever object in it was passed. Trees in the asset or persistent
    // scene stay where they are.
    GameObject& root = object->transform().root().gameObject();
    World& w = World::Current();
    if (root.scene_ == &w.scenes_.assets() || root.scene_ == &w.scenes_.persistent()) return;
    root.scene_->RemoveRoot(&root);
    w.scenes_.persistent().roots.push_back(&root);
    auto move = [&](auto& self, GameObject& g) -> void {
        // Every object carries its own scene pointer, which RefreshActive reads, so the whole tree
        // must be updated.
        g.scene_ = &w.scenes_.persistent();
        for (Transform* c : g.transform_->children()) self(self, c->gameObject());
    };
    move(move, root);
}

}  // namespace eng
