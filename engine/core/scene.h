#pragma once
// Scenes are built by registered C++ builder functions, in build-list order.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace eng {

class GameObject;
class World;

enum class LoadSceneMode { Single, Additive };

// Makes the scene's objects; every GameObject::Create inside it lands in that scene.
using SceneBuilder = std::function<void()>;

struct SceneData {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    std::vector<GameObject*> roots;
    // One root out, the others kept in order: a scene's unload takes them from the front, so the
    // search stops at once there.
    void RemoveRoot(const GameObject* root) {
        auto it = std::find(roots.begin(), roots.end(), root);
        if (it != roots.end()) roots.erase(it);
    }
    // Objects of a dormant scene get no lifecycle calls: templates, and a scene while it is built.
    bool dormant = false;
};

struct Scene {
    int handle = 0;
    std::string name;
    int buildIndex = -1;

    bool IsValid() const { return handle != 0; }
    bool isLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

class SceneRegistry {
public:
    SceneRegistry();
    ~SceneRegistry();

    void Register(std::string name, SceneBuilder builder);
    int buildCount() const { return int(builders_.size()); }
    int IndexOf(std::string_view name) const;

    // Queued to the end of the frame; false (and an error logged) for an unknown scene.
    bool QueueLoad(std::string_view name, LoadSceneMode mode);
    bool QueueLoad(int buildIndex, LoadSceneMode mode);
    bool hasQueuedLoads() const { return !queue_.empty(); }
    // A load is queued, or the loaded scenes are being taken down.
    bool loadUnderWay() const { return !queue_.empty() || unloading_; }

    Scene active() const;
    bool SetActive(const Scene& scene);
    int loadedCount() const { return int(loaded_.size()); }
    Scene LoadedAt(int i) const;
    Scene ByName(std::string_view name) const;
    SceneData* Find(int handle) const;

    Event<Scene, LoadSceneMode> sceneLoaded;

    // Where new objects go: the scene being built, else the active one.
    SceneData& Target();
    bool building() const { return building_ != nullptr; }
    SceneData& persistent() { return *persistent_; }
    SceneData& assets() { return *assets_; }
    // The loaded scenes followed by the persistent one.
    const std::vector<SceneData*>& LiveScenes() const { return live_; }

    void ProcessLoads(World& world);
    void UnloadAll(World& world);

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };
    struct Request {
        int index;
        LoadSceneMode mode;
    };
    void Load(World& world, const Request& r);
    void RefreshLive();
    static Scene ToScene(const SceneData& d) { return {d.handle, d.name, d.buildIndex}; }

    std::vector<Entry> builders_;
    std::vector<Request> queue_;
    std::vector<std::unique_ptr<SceneData>> loaded_;
    std::unique_ptr<SceneData> persistent_;
    std::unique_ptr<SceneData> assets_;
    std::vector<SceneData*> live_;
    SceneData* active_ = nullptr;
    SceneData* building_ = nullptr;
    bool unloading_ = false;
    int nextHandle_ = 1;
};

class SceneManager {
public:
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static int sceneCount();
    // A load is queued or under way: what is disabled now is going with its scene.
    static bool loadUnderWay();
    static Scene GetSceneAt(int i);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCountInBuildSettings();
    static Event<Scene, LoadSceneMode>& sceneLoaded();
};

}  // namespace eng
