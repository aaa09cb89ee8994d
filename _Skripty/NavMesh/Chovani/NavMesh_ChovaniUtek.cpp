#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"

namespace hra {

void NavMesh_ChovaniUtek::Awake() {
    if (!objekt.tag.empty() && !objekt.objekt) Hrozba();
}

// The threat, looked up by its tag again while it is missing.
eng::Transform* NavMesh_ChovaniUtek::Hrozba() {
    if (!objekt.objekt && !objekt.tag.empty())
        if (eng::GameObject* go = eng::GameObject::FindWithTag(objekt.tag)) objekt.objekt = &go->transform();
    return objekt.objekt.get();
}

// The sum of the two horizontal positions, at the character's height; the difference when that
// is where it ran last time.
eng::Vector3 NavMesh_ChovaniUtek::CilUteku(eng::Vector3 t, eng::Vector3 p, eng::Vector3 predchozi) {
    eng::Vector3 cil{t.x + p.x, p.y, t.z + p.z};
    if (eng::Distance(cil, predchozi) <= 1) cil = {t.x - p.x, p.y, t.z - p.z};
    return cil;
}

eng::Routine NavMesh_ChovaniUtek::Beh(NavMesh_Postava_V2& postava) {
    eng::Ref<NavMesh_ChovaniUtek> self(this);
    init.Invoke();
    eng::NavMeshAgent* a = postava.AktivniAgent();
    if (!a) co_return;
    eng::Transform* ja = postava.VratTransform();
    while (self) {
        eng::Transform* t = nullptr;
        while (self && (!(t = Hrozba()) || eng::Distance(ja->position(), t->position()) > vzdalenost.utek))
            co_await eng::WaitSeconds(vzdalenost.opakovaniTestu);
        if (!self) co_return;
        eng::Vector3 cil = CilUteku(t->position(), ja->position(), postava.predchoziPoint);
        postava.predchoziPoint = cil;
        a->autoBraking = autoZastav;
        postava.OpravaPozice();
        a->SetDestination(cil);
        postava.cilNastaven = true;
        co_await eng::WaitWhile([a] { return a->pathPending(); });
        while (a->remainingDistance() >= vzdalenost.cil) co_await eng::WaitSeconds(0.5);
        co_await eng::NextFrame();
        if (!postava.AktivniAgent()) co_return;
    }
}

}  // namespace hra
