/*
 * Gives tests one list of strings and a component that appends its name or label and the call to
 * it, so that the order of calls across objects can be compared at once. The list is not emptied
 * here; a test clears it before the part it checks.
 */
#pragma once
// A component that writes every lifecycle call it gets into a shared trace.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace test {

// Being inline, the function shares one static vector among the source files that include it.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class Recorder : public eng::Component {
public:
    std::string label;
    bool recordUpdates = true;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { Trace().push_back((label.empty() ? name() : label) + "." + what); }
};

inline eng::GameObject* MakeRecorded(const std::string& name, eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    go->AddComponent<Recorder>();
    return go;
}

}  // namespace test
