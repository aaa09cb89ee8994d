/*
 * Runs one character's agent, animator and turning. Awake settles the transform, the behaviour and
 * the random speed factor; Start may then launch the behaviour after a delay. NastavChovani swaps
 * behaviours by stopping the running routines and starting the new record's runner on this
 * component. The runners call back into OpravaPozice and NahodnaPoloha and write this class's
 * private state as friends. Update turns and animates the character each frame until UkonciPohyb
 * ends the movement.
 */
#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"

#include <typeinfo>

#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniNahodneChozeni.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniTrasa.h"
#include "_Skripty/NavMesh/Chovani/NavMesh_ChovaniUtek.h"
#include "engine/core/time.h"
#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

using Hledani = NavMesh_Postava_V2::ChovaniNastaveni::HledaniNastaveni::TypHledani;
using Otaceni = NavMesh_Postava_V2::ManualniOtaceni::OtaceniNastaveni;

void NavMesh_Postava_V2::Awake() {
    // The agent may sit on another object; its transform is then the one that is measured, turned
    // and moved.
    tr = agent.navMeshAgent ? &agent.navMeshAgent->transform() : &transform();
    parametrHash_ = eng::Animator::StringToHash(animace.parameter.floatParameter);
    if (!chovani.chovani) NajdiChovani();
    NastavRychlost();
    // The agent would otherwise turn the transform too and work against Otaceni. With otaceni left
    // at Vypnuto, neither of them turns the character.
    if (manualniOtaceni.aktivni && agent.navMeshAgent) agent.navMeshAgent->updateRotation = false;
}

// A search that finds nothing leaves the behaviour null, and NastavChovani then returns without
// starting anything.
void NavMesh_Postava_V2::NajdiChovani() {
    switch (chovani.hledani.typ) {
        case Hledani::Parent:
            if (eng::Transform* rodic = transform().parent()) chovani.chovani = rodic->GetComponent<NavMesh_Chovani>();
            break;
        case Hledani::Scena: chovani.chovani = eng::FindObjectOfType<NavMesh_Chovani>(); break;
        case Hledani::Tag:
            if (eng::GameObject* go = eng::GameObject::FindWithTag(chovani.hledani.tag))
                chovani.chovani = go->GetComponent<NavMesh_Chovani>();
            break;
        case Hledani::Vypnuto: break;
    }
}

// One factor serves speed, turning and acceleration, and on request the animator, so the steps
// keep pace with the walk. It multiplies the current values, so calls add up: 1.1 drawn twice
// gives 1.21.
void NavMesh_Postava_V2::NastavRychlost() {
    float f = eng::Random::Range(agent.rychlost.x, agent.rychlost.y);
    if (eng::NavMeshAgent* a = agent.navMeshAgent.get()) {
        a->speed *= f;
        a->angularSpeed *= f;
        a->acceleration *= f;
    }
    eng::Animator* an = animace.animator.get();
    if (!an || !animace.aktivni) return;
    // Starts the current state at a random point, so that characters sharing an animation do not
    // move in step.
    an->Play(an->CurrentStateName(), 0, eng::Random::Range(0.f, 1.f));
    if (animace.rychlost.rychlostAgenta) an->SetSpeed(an->speed() * f);
    an->SetSpeed(an->speed() * animace.rychlost.nasobic);
}

void NavMesh_Postava_V2::Start() {
    if (spousteni.automaticky) StartRoutine(AutomatickySpusteni());
}

eng::Routine NavMesh_Postava_V2::AutomatickySpusteni() {
    co_await eng::WaitSeconds(spousteni.cekani);
    NastavChovani();
    spousteni.metoda.Invoke();
}

eng::NavMeshAgent* NavMesh_Postava_V2::AktivniAgent() const {
    eng::NavMeshAgent* a = agent.navMeshAgent.get();
    return a && a->isActiveAndEnabled() ? a : nullptr;
}

void NavMesh_Postava_V2::NastavChovani() { NastavChovani(chovani.chovani.get()); }

void NavMesh_Postava_V2::NastavChovani(NavMesh_Chovani* noveChovani) {
    // Checked before anything is stopped: a call without a record or an enabled agent leaves the
    // running behaviour as it is.
    if (!AktivniAgent() || !noveChovani) return;
    // Two runners would give one agent competing destinations. This also cancels an automatic
    // start that is still waiting.
    StopAllRoutines();
    cilNastaven = false;
    soucasne_ = nullptr;
    // The type must match exactly. For a record of some other type, even one derived from these
    // three, the old behaviour is stopped, nothing new starts and soucasne_ stays null.
    const std::type_info& typ = typeid(*noveChovani);
    if (typ == typeid(NavMesh_ChovaniTrasa)) {
        soucasne_ = noveChovani;
        StartRoutine(static_cast<NavMesh_ChovaniTrasa*>(noveChovani)->Beh(*this));
    } else if (typ == typeid(NavMesh_ChovaniNahodneChozeni)) {
        soucasne_ = noveChovani;
        StartRoutine(static_cast<NavMesh_ChovaniNahodneChozeni*>(noveChovani)->Beh(*this));
    } else if (typ == typeid(NavMesh_ChovaniUtek)) {
        soucasne_ = noveChovani;
        StartRoutine(static_cast<NavMesh_ChovaniUtek*>(noveChovani)->Beh(*this));
    }
}

// Ends the runner, not the walk: the agent keeps the destination it was last given.
void NavMesh_Postava_V2::ZrusChovani() {
    StopAllRoutines();
    cilNastaven = false;
    soucasne_ = nullptr;
}

// Holds the agent alone; the behaviour's routine keeps running, so its timed waits still elapse.
void NavMesh_Postava_V2::ZastavPohyb() {
    if (eng::NavMeshAgent* a = AktivniAgent()) a->SetIsStopped(true);
}

void NavMesh_Postava_V2::PokracujPohyb() {
    if (eng::NavMeshAgent* a = AktivniAgent()) a->SetIsStopped(false);
}

void NavMesh_Postava_V2::Update() {
    if (pohybUkoncen) return;
    eng::NavMeshAgent* a = agent.navMeshAgent.get();
    if (!a || !tr) return;
    // Closer than 0.1 to the destination, turning is skipped, since the direction to so near a
    // point changes with the smallest movement.
    if (manualniOtaceni.aktivni && eng::Distance(tr->position(), a->destination()) >= 0.1f) Otaceni(*a);
    if (animace.aktivni && animace.animator) AnimaceChuze(*a);
}

void NavMesh_Postava_V2::Otaceni(eng::NavMeshAgent& a) {
    float dt = eng::Time::deltaTime();
    eng::Vector3 here = tr->position();
    if (manualniOtaceni.otaceni == Otaceni::NaCil) {
        eng::Vector3 smer = a.destination() - here;
        smer = eng::Magnitude(smer) <= 0.00001f ? eng::Vector3(0.f) : eng::Normalized(smer);
        // Each frame covers a share of the remaining turn: at a rychlost of 15 and a frame of 0.02
        // seconds that is 0.3, so the turn slows as it nears its end.
        tr->SetRotation(eng::Slerp(tr->rotation(), eng::LookRotation(smer), dt * manualniOtaceni.rychlost));
    } else if (manualniOtaceni.otaceni == Otaceni::PodleSmeru) {
        // The first step measures from where the character stands (on its mesh), not from the origin.
        if (!prevLocNastaven_) prevLoc = here;
        prevLocNastaven_ = true;
        // dt is 0 while time stands still, and the division would have no usable result.
        eng::Vector3 rychlost = dt > 0 ? (here - prevLoc) / dt : eng::Vector3(0.f);
        prevLoc = here;
        // A character that has not moved has no direction to face, so it keeps its rotation.
        if (eng::SqrMagnitude(rychlost) >= 1e-10f && eng::Time::timeScale() > 0)
            tr->SetRotation(eng::Lerp(tr->rotation(), eng::LookRotation(rychlost), dt * manualniOtaceni.rychlost));
    }
}

// Standing still reads 0 also for an agent of speed 0.
void NavMesh_Postava_V2::AnimaceChuze(const eng::NavMeshAgent& a) {
    float v = eng::Magnitude(a.velocity());
    // The share of full speed: moving at 1.5 with a speed of 3 reads 0.5. The random speed factor
    // thus does not shift the animation's input.
    if (animace.parameter.normalizace) v = a.speed > 0 ? v / a.speed : 0.f;
    animace.animator->SetFloat(parametrHash_, v);
}

void NavMesh_Postava_V2::OpravaPozice() {
    eng::NavMeshAgent* a = AktivniAgent();
    if (!a || a->isOnNavMesh()) return;
    eng::NavMeshHit hit;
    // With no mesh within 100 units the character stays where it is.
    if (!eng::NavMesh::SamplePosition(tr->position(), hit, 100, eng::kAllAreas)) return;
    tr->SetPosition(hit.position);
    eng::Logf("NavMesh Postava: pozice {} musela byt opravena", gameObject().name());
}

// Tries 100 random points in the ball around pozice, then pozice itself. A candidate counts when
// the mesh is within 1 unit of it and the agent has a complete path there; a partial path is not
// enough. When all attempts fail, or there is no agent, pozice is returned as it came, so a caller
// cannot take the result as reachable.
eng::Vector3 NavMesh_Postava_V2::NahodnaPoloha(eng::Vector3 pozice, float rozsah) {
    eng::NavMeshAgent* a = agent.navMeshAgent.get();
    for (int pokus = 1; pokus <= 101; ++pokus) {
        eng::Vector3 kandidat = pokus <= 100 ? pozice + eng::Random::insideUnitSphere() * rozsah : pozice;
        eng::NavMeshHit hit;
        if (!eng::NavMesh::SamplePosition(kandidat, hit, 1, eng::kAllAreas)) continue;
        if (a && a->CalculatePath(hit.position, cesta_) && cesta_.status == eng::NavMeshPathStatus::PathComplete)
            return hit.position;
    }
    return pozice;
}

void NavMesh_Postava_V2::UkonciPohyb() {
    // The runner is stopped before the agent is disabled, so it does not go on steering it.
    StopAllRoutines();
    soucasne_ = nullptr;
    for (eng::Ref<eng::Collider>& c : ukonceni.collider)
        if (c) c->SetEnabled(false);
    if (agent.navMeshAgent) agent.navMeshAgent->SetEnabled(false);
    // Set before the sound and the event, so code called from them already sees the movement as
    // ended. Clearing the flag later brings back Update alone; the agent and the colliders stay
    // off.
    pohybUkoncen = true;
    if (ukonceni.animator.aktivni && animace.animator) animace.animator->SetTrigger(ukonceni.animator.setTrigger);
    if (ukonceni.tag.aktivni) gameObject().SetTag(ukonceni.tag.tag);
    if (ukonceni.zvuk) ukonceni.zvuk->Proved();
    ukonceni.metoda.Invoke();
}

}  // namespace hra
