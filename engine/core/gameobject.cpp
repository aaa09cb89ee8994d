/*
 * Creates, places, finds and copies objects in the current world. Creation and cloning both go
 * through Make, which registers the object and links it under a parent or among a scene's roots. A
 * copy is built among the assets, has its references fixed, is moved by Place and only then
 * activated by RefreshActive, so its hooks meet a complete tree. The component methods here
 * forward to the owner, the world or the scheduler.
 */
#include "engine/core/gameobject.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    transform_ = transform.get();
    transform_->gameObject_ = this;
    // A cloner that is already set stays, because copying a derived transform as a plain Transform
    // would lose its type.
    if (!transform_->cloner_)
        transform_->cloner_ = [](const Component& o) -> Component* { return new Transform(static_cast<const Transform&>(o)); };
    // The transform is component 0; CloneTree relies on this when it copies the other components
    // from index 1.
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Make(std::string name, std::unique_ptr<Transform> transform, Transform* parent,
                             SceneData* scene) {
    World& w = World::Current();
    auto* go = new GameObject(std::move(name), std::move(transform));
    w.Register(*go);
    if (parent) {
        go->scene_ = parent->gameObject().scene_;
        go->transform_->Attach(parent, parent->childCount());
        // activeSelf_ starts out true, so the parent's state alone decides.
        go->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        go->scene_ = scene ? scene : &w.scenes().Target();
        go->scene_->roots.push_back(go);
        go->activeInHierarchy_ = !go->scene_->dormant;
    }
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Make(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateAsset(std::string name) {
    return Make(std::move(name), std::make_unique<Transform>(), nullptr, &World::Current().scenes().assets());
}

bool GameObject::isAsset() const { return scene_ == &World::Current().scenes().assets(); }

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    transform_->ReportChange();
    World::Current().RefreshActive(*this);
}

Scene GameObject::scene() const { return {scene_->handle, scene_->name, scene_->buildIndex}; }

// The owner is set and the component listed before the world is told, so code run from there can
// already reach the object and its other components.
void GameObject::Attach(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    // Taken before the move below, which empties c.
    Component& ref = *c;
    components_.push_back(std::move(c));
    World::Current().OnComponentAttached(ref);
}

// Leaves activeInHierarchy_ as it was, which is why Reparent and Instantiate call RefreshActive
// afterwards.
void GameObject::Place(Transform* parent, SceneData& rootScene) {
    // Unlinking comes first, while scene_ still names the scene whose roots list this object.
    if (transform_->parent()) transform_->Detach();
    else scene_->RemoveRoot(this);
    SceneData* scene = parent ? parent->gameObject().scene_ : &rootScene;
    if (parent) transform_->Attach(parent, parent->childCount());
    else scene->roots.push_back(this);
    // Each object stores its own scene pointer, so the whole subtree is walked. The lambda
    // receives itself as an argument in order to recurse.
    auto move = [&](auto& self, GameObject& g) -> void {
        g.scene_ = scene;
        for (Transform* c : g.transform_->children()) self(self, c->gameObject());
    };
    move(move, *this);
}

void GameObject::Reparent(Transform* parent) {
    // With a null parent the object becomes a root of the scene it is already in.
    Place(parent, *scene_);
    World::Current().RefreshActive(*this);
}

// Meant for roots: for an object under a parent, the result is the number of roots.
int GameObject::RootIndex() const {
    auto& r = scene_->roots;
    return int(std::find(r.begin(), r.end(), this) - r.begin());
}

void GameObject::SetRootIndex(int index) {
    auto& r = scene_->roots;
    r.erase(std::find(r.begin(), r.end(), this));
    // The index counts after the removal: with roots A, B, C, moving A to 1 gives B, A, C, and 9
    // puts it last.
    index = std::clamp(index, 0, int(r.size()));
    r.insert(r.begin() + index, this);
}

namespace {

// For "/Menu/Panel/Button" the root name is "Menu", and "Panel/Button" is looked up below it.
GameObject* FindByPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (SceneData* s : World::Current().scenes().LiveScenes())
        for (GameObject* root : s->roots) {
            if (root->name() != first) continue;
            Transform* t = slash == std::string_view::npos ? &root->transform() : root->transform().Find(path.substr(slash + 1));
            // A missing or inactive match does not end the search, as another root may have the
            // same name.
            if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
        }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return FindByPath(name);
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& go) {
            // The callback does not end the walk, so the first match is kept and later ones are
            // ignored.
            if (!found && go.name() == name) found = &go;
        },
        false);
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject(
        [&](GameObject& go) {
            if (!found && go.tag() == tag) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject(
        [&](GameObject& go) {
            if (go.tag() == tag) out.push_back(&go);
        },
        false);
    return out;
}

// ---- components ----

Component::~Component() = default;
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }

// A detached component, such as a fresh copy, counts as inactive.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Done before the return below, so a component with a slot is synced even while its object is
    // inactive.
    if (phaseSlot_[0] >= 0 || phaseSlot_[1] >= 0 || phaseSlot_[2] >= 0) World::Current().SyncLive(*this);
    // In these cases only the flag is stored and no enable or disable is requested.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    World& w = World::Current();
    if (on && !enableCalled_) w.EnableComponent(*this);
    else if (!on && enableCalled_) w.DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Current().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    World::Current().scheduler().Stop(handle);
    handle = {};
}

void Component::StopAllRoutines() { World::Current().scheduler().StopAll(*this); }

// ---- cloning ----

GameObject* GameObject::CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx) {
    const Transform& ot = *original.transform_;
    std::unique_ptr<Transform> t(static_cast<Transform*>(ot.cloner_(ot)));
    // The scene argument matters only for the root of the copy; children take their parent's
    // scene.
    GameObject* go = Make(original.name_, std::move(t), parent, &World::Current().scenes().assets());
    go->tag_ = original.tag_;
    go->layer_ = original.layer_;
    go->activeSelf_ = original.activeSelf_;
    // Pairs originals with copies, so that references inside the tree can be turned to the copies.
    ctx.Map(original, *go);
    ctx.Map(ot, *go->transform_);
    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& oc = *original.components_[i];
        std::unique_ptr<Component> c(oc.cloner_(oc));
        ctx.Map(oc, *c);
        c->gameObject_ = go;
        // Added directly, not through Attach, so the world is not notified while the tree is
        // incomplete.
        go->components_.push_back(std::move(c));
    }
    for (Transform* child : ot.children()) CloneTree(child->gameObject(), go->transform_, ctx);
    return go;
}

GameObject* GameObject::CloneDormant(const GameObject& original) {
    CloneContext ctx;
    GameObject* copy = CloneTree(original, nullptr, ctx);
    // Waits for the whole tree, because a component may refer to an object that is cloned after
    // it.
    ctx.Finish();
    copy->name_ += "(Clone)";
    return copy;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Vector3 p = original.transform().position();
    Quaternion r = original.transform().rotation();
    GameObject* copy = GameObject::CloneDormant(original);
    World& w = World::Current();
    copy->Place(parent, w.scenes().Target());
    if (worldPositionStays) copy->transform().SetPositionAndRotation(p, r);
    w.RefreshActive(*copy);
    return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* copy = GameObject::CloneDormant(original);
    World& w = World::Current();
    copy->Place(parent, w.scenes().Target());
    // The pose is set before RefreshActive, so Awake already sees the final position.
    copy->transform().SetPositionAndRotation(position, rotation);
    w.RefreshActive(*copy);
    return copy;
}

}  // namespace eng
