#pragma once
// Characters on the small test meshes: an agent, the character component and, when asked, an
// animator with the walking blend parameter "Idle Walk" and the crew's triggers.
#include <string>

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "tests/engine/nav/nav_fixture.h"

namespace test {

inline eng::ControllerPtr ChuzeOvladac() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->AddParameter("Idle Walk", eng::AnimatorParameterType::Float);
    c->AddParameter("Attack Sort", eng::AnimatorParameterType::Int);
    for (const char* t : {"Smrt", "Attack", "Skok"}) c->AddParameter(t, eng::AnimatorParameterType::Trigger);
    // The body below the character sways; the character's own transform belongs to its agent.
    c->AddState("Chuze", eng::LinearClip("Chuze", 1, {{"Telo", eng::AnimatedProperty::ScaleY, 1, 1.1f}}, true));
    return c;
}

// Made inside a scene builder; its agent's speeds are drawn at Awake, so set `automaticky`
// and the record here.
inline hra::NavMesh_Postava_V2* Postava(const std::string& name, eng::Vector3 at, bool animator = false) {
    eng::NavMeshAgent* agent = NavAgent(name, at);
    auto* p = agent->gameObject().AddComponent<hra::NavMesh_Postava_V2>();
    p->agent.navMeshAgent = agent;
    p->spousteni.automaticky = false;
    if (animator) {
        eng::GameObject::Create("Telo", &agent->transform());
        auto* a = agent->gameObject().AddComponent<eng::Animator>();
        a->SetController(ChuzeOvladac());
        p->animace.aktivni = true;
        p->animace.animator = a;
    }
    return p;
}

template <class T>
T* Najdi(const char* name) {
    eng::GameObject* go = eng::GameObject::Find(name);
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace test
