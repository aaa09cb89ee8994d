/*
 * Queues scene loads by build index and carries them out later in one pass. A single load first
 * destroys the roots of the loaded scenes; the builder then runs with building_ set, so new
 * objects land in the new scene, which stays dormant until the builder returns. Callers get Scene
 * values that are looked up again by handle. live_ mirrors loaded_ plus the persistent scene and
 * has to be refreshed whenever loaded_ changes.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"
#include "engine/util/log.h"

namespace eng {

SceneRegistry::SceneRegistry()
    : persistent_(std::make_unique<SceneData>()), assets_(std::make_unique<SceneData>()) {
    persistent_->name = "DontDestroyOnLoad";
    // Negative handles cannot collide with those from nextHandle_, which count up from 1, and 0 is
    // left to mean an invalid Scene.
    persistent_->handle = -1;
    assets_->name = "Templates";
    assets_->handle = -2;
    assets_->dormant = true;
    // Objects made before any load land in an untitled scene, as in an empty game.
    auto first = std::make_unique<SceneData>();
    first->handle = nextHandle_++;
    active_ = first.get();
    loaded_.push_back(std::move(first));
    RefreshLive();
}

SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    for (Entry& e : builders_)
        if (e.name == name) {
            // Replacing the builder in place keeps the scene's build index, so requests already
            // queued still name the same scene.
            e.builder = std::move(builder);
            return;
        }
    builders_.push_back({std::move(name), std::move(builder)});
}

int SceneRegistry::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < builders_.size(); ++i)
        if (builders_[i].name == name) return int(i);
    return -1;
}

bool SceneRegistry::QueueLoad(std::string_view name, LoadSceneMode mode) {
    int index = IndexOf(name);
    if (index < 0) {
        LogErrorf("Scene \"{}\" is not in the build list", name);
        return false;
    }
    queue_.push_back({index, mode});
    return true;
}

bool SceneRegistry::QueueLoad(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= buildCount()) {
        LogErrorf("Scene index {} is not in the build list", buildIndex);
        return false;
    }
    queue_.push_back({buildIndex, mode});
    return true;
}

Scene SceneRegistry::active() const { return ToScene(*active_); }

bool SceneRegistry::SetActive(const Scene& scene) {
    SceneData* d = Find(scene.handle);
    // The persistent scene can be found but not made active; the template scene is refused too, as
    // Find does not know it.
    if (!d || d == persistent_.get()) return false;
    active_ = d;
    return true;
}

Scene SceneRegistry::LoadedAt(int i) const {
    return i >= 0 && i < loadedCount() ? ToScene(*loaded_[i]) : Scene{};
}

Scene SceneRegistry::ByName(std::string_view name) const {
    for (auto& d : loaded_)
        if (d->name == name) return ToScene(*d);
    return {};
}

SceneData* SceneRegistry::Find(int handle) const {
    for (auto& d : loaded_)
        if (d->handle == handle) return d.get();
    return handle == persistent_->handle ? persistent_.get() : nullptr;
}

// building_ has to win: during an additive load active_ can still be the older scene. After
// UnloadAll active_ is null, and new objects fall to the persistent scene.
SceneData& SceneRegistry::Target() { return building_ ? *building_ : active_ ? *active_ : *persistent_; }

void SceneRegistry::RefreshLive() {
    live_.clear();
    for (auto& d : loaded_) live_.push_back(d.get());
    live_.push_back(persistent_.get());
}

void SceneRegistry::ProcessLoads(World& world) {
    if (queue_.empty()) return;
    // Loads asked for while these run wait for the next frame.
    std::vector<Request> now;
    now.swap(queue_);
    for (const Request& r : now) Load(world, r);
}

void SceneRegistry::Load(World& world, const Request& r) {
    // Runs before the new scene joins loaded_, or it would be taken down with the others.
    if (r.mode == LoadSceneMode::Single) UnloadAll(world);
    auto data = std::make_unique<SceneData>();
    data->name = builders_[r.index].name;
    data->buildIndex = r.index;
    data->handle = nextHandle_++;
    data->dormant = true;
    SceneData* scene = data.get();
    loaded_.push_back(std::move(data));
    if (r.mode == LoadSceneMode::Single || !active_) active_ = scene;
    RefreshLive();

    building_ = scene;
    builders_[r.index].builder();
    building_ = nullptr;
    scene->dormant = false;
    // Walks a copy, so roots added or removed during activation cannot upset the loop.
    std::vector<GameObject*> roots = scene->roots;
    for (GameObject* root : roots)
        if (root->alive()) world.RefreshActive(*root);
    sceneLoaded.Invoke(ToScene(*scene), r.mode);
}

void SceneRegistry::UnloadAll(World& world) {
    // Keeps loadUnderWay true while objects are destroyed, since ProcessLoads has already emptied
    // the queue by then.
    unloading_ = true;
    for (auto& d : loaded_) {
        std::vector<GameObject*> roots = d->roots;
        for (GameObject* root : roots)
            if (root->alive()) world.DestroyNow(*root);
    }
    // The scene data is freed only after its objects are gone. active_ and live_ pointed into it,
    // so both are reset before returning.
    loaded_.clear();
    active_ = nullptr;
    unloading_ = false;
    RefreshLive();
}

// Handles are not reused, so a Scene kept after its unload reads as not loaded, even if a scene of
// the same name is loaded again.
bool Scene::isLoaded() const { return World::Current().scenes().Find(handle) != nullptr; }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* d = World::Current().scenes().Find(handle);
    return d ? d->roots : std::vector<GameObject*>{};
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return World::Current().scenes().QueueLoad(name, mode);
}
bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return World::Current().scenes().QueueLoad(buildIndex, mode);
}
Scene SceneManager::GetActiveScene() { return World::Current().scenes().active(); }
bool SceneManager::SetActiveScene(const Scene& scene) { return World::Current().scenes().SetActive(scene); }
bool SceneManager::loadUnderWay() { return World::Current().scenes().loadUnderWay(); }
int SceneManager::sceneCount() { return World::Current().scenes().loadedCount(); }
Scene SceneManager::GetSceneAt(int i) { return World::Current().scenes().LoadedAt(i); }
Scene SceneManager::GetSceneByName(std::string_view name) { return World::Current().scenes().ByName(name); }
int SceneManager::sceneCountInBuildSettings() { return World::Current().scenes().buildCount(); }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Current().scenes().sceneLoaded; }

}  // namespace eng
