#pragma once
// Destroys an object a while after its creation.
#include "engine/core/world.h"

namespace hra {

class AutoDestroy : public eng::Component {
public:
    float cas = 0;
    // The object to destroy; its own object when not set.
    eng::Ref<eng::GameObject> objekt;

    void Awake() override { eng::Destroy(objekt ? objekt.get() : &gameObject(), cas); }
};

// Keeps its object across scene loads.
class DontDestroy : public eng::Component {
public:
    void Awake() override { eng::DontDestroyOnLoad(&gameObject()); }
};

// A marker: no settings and no behaviour.
class SymbolManager : public eng::Component {};

}  // namespace hra
