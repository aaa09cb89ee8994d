#pragma once
// Sending an event to the handlers of an object, or of the nearest object up its parent chain
// that has one. Only enabled components of active objects receive events.
#include "engine/core/gameobject.h"

namespace eng::ui {

template <class H>
H* HandlerOn(const GameObject& go, std::size_t index) {
    Component* c = go.components()[index].get();
    if (!c->enabled() || !c->alive()) return nullptr;
    return dynamic_cast<H*>(c);
}

template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < go->components().size(); ++i)
        if (HandlerOn<H>(*go, i)) return true;
    return false;
}

// Calls f(handler) for each handler on the object; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy()) return false;
    bool handled = false;
    // By index: a handler may add components.
    for (std::size_t i = 0; i < go->components().size(); ++i) {
        if (!go->activeInHierarchy()) break;
        if (H* h = HandlerOn<H>(*go, i)) {
            f(*h);
            handled = true;
        }
    }
    return handled;
}

// The object itself or the nearest parent with a handler.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
        if (CanHandle<H>(go)) return go;
    return nullptr;
}

// Sends to the nearest handler up the chain; returns the object that handled it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, f);
    return target;
}

}  // namespace eng::ui
