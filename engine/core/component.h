/*
 * Ties a behaviour to its owner and carries the bookkeeping that lets its hooks be called
 * selectively. AddComponent fills in the hook masks and a typed cloner while the concrete type is
 * still known; afterwards the component can be handled through this base alone. Enabling and
 * routines are passed on to the current world and its scheduler.
 */
#pragma once
// Behaviour attached to a GameObject. The world calls the virtual hooks in the frame order
// documented in world.h.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    // A copy is detached: it belongs to no object until attached by the clone.
    Component(const Component& o)
        : Object(o), enabled_(o.enabled_), cloner_(o.cloner_), phases_(o.phases_), contactHooks_(o.contactHooks_) {}
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const { return tag() == t; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}

    // Which per-frame hooks a type overrides, so the world calls only those.
    enum Phase : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    // Which contact hooks a type overrides, so contact delivery passes over the others.
    enum ContactHook : unsigned { kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4, kCollisionEnter = 8 };
    bool HandlesContact(ContactHook hook) const { return contactHooks_ & hook; }
    using Cloner = Component* (*)(const Component&);

private:
    friend class GameObject;
    friend class World;
    friend class Scheduler;

    // Null until attached. gameObject(), name() and the lookups dereference it unchecked, so a
    // constructor must not use them.
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    // The copy constructor leaves these flags and the slots below at their defaults, so a clone
    // begins its own lifecycle.
    bool awoken_ = false;
    // SetEnabled asks the world for an enable only while this is false, and for a disable only
    // while it is true.
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    // Copies the component as its concrete type. CloneTree calls it without a null check.
    Cloner cloner_ = nullptr;
    unsigned phases_ = 0;
    // Every hook until the component's type is known.
    unsigned contactHooks_ = ~0u;
    int startSlot_ = -1;
    // -1 means no slot; SetEnabled syncs with the world when one of these is 0 or more.
    int phaseSlot_[3] = {-1, -1, -1};
    int firstRoutine_ = -1;
};

// An inherited hook's member pointer still has the type void (Component::*)(), while an override's
// names the class that declares it. Overriding Update and LateUpdate gives 1 | 4 = 5. Overrides
// must be accessible here and not overloaded, or this does not compile.
template <class T>
constexpr unsigned PhasesOf() {
    unsigned p = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= Component::kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= Component::kFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= Component::kLateUpdate;
    return p;
}

// Uses the same test as PhasesOf: overriding OnTriggerEnter and OnCollisionEnter gives 1 | 8 = 9.
template <class T>
constexpr unsigned ContactHooksOf() {
    using OnTrigger = void (Component::*)(Collider&);
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>) h |= Component::kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>) h |= Component::kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>) h |= Component::kTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>)
        h |= Component::kCollisionEnter;
    return h;
}

}  // namespace eng
