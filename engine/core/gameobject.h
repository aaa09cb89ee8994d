#pragma once
// A named object in a scene: a transform, ordered children and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {

struct SceneData;
struct Scene;

class GameObject : public Object {
public:
    // Made in the scene being built, else the active scene; under parent when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The same with a transform of another type (RectTransform for interface objects).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
    // A template: kept outside every scene, never receives lifecycle calls, copied by Instantiate.
    static GameObject* CreateAsset(std::string name);

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool isAsset() const;

    Transform& transform() const { return *transform_; }
    Scene scene() const;

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        c->cloner_ = [](const Component& o) -> Component* { return new T(static_cast<const T&>(o)); };
        c->phases_ = PhasesOf<T>();
        c->contactHooks_ = ContactHooksOf<T>();
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isAsset()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isAsset()) return;
        GetComponents(out);
        for (Transform* c : transform_->children()) c->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects only; a name with '/' is a path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend void Destroy(Object*, float);
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*, bool);
    friend GameObject* Instantiate(const GameObject&, Vector3, Quaternion, Transform*);
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* Make(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                            SceneData* scene = nullptr);
    static GameObject* CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx);
    static GameObject* CloneDormant(const GameObject& original);
    // Moves under parent (or to the roots of rootScene) without lifecycle calls.
    void Place(Transform* parent, SceneData& rootScene);

    void Attach(std::unique_ptr<Component> c);
    void Reparent(Transform* parent);
    int RootIndex() const;
    void SetRootIndex(int index);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    SceneData* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    int worldIndex_ = -1;
};

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    auto t = std::make_unique<TTransform>();
    t->cloner_ = [](const Component& o) -> Component* { return new TTransform(static_cast<const TTransform&>(o)); };
    return Make(std::move(name), std::move(t), parent);
}

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

// Copies an object tree: names, tags, layers, active flags, transforms and components
// (copy-constructed; Refs into the tree point into the copy). The root is named
// "<name>(Clone)". Awake and OnEnable of the copy run at once when it is active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    return copy->GetComponent<T>();
}
template <class T>
T* Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), position, rotation, parent);
    return copy->GetComponent<T>();
}

// Destroyed at the end of the frame, or after `delay` seconds of scaled time.
void Destroy(Object* object, float delay = 0);
void DestroyImmediate(Object* object);
// Moves the object's root into the scene that survives every load.
void DontDestroyOnLoad(GameObject* object);
// The same, only for an object that is a root; one under a parent lives and dies with its scene.
void DontDestroyOnLoadWhenRoot(GameObject* object);

}  // namespace eng
