/*
 * Polls whether the character perceives the tagged target and turns the answer into changes.
 * Sledovani asks Vidim at each interval and calls Zmena on a new sighting; on a loss it awaits
 * Hledani, which ends in either ZmenaZpet or a new Zmena. Both routines share tam, the last known
 * answer, so a steady state triggers nothing.
 */
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniViditelnost.h"

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "engine/util/random.h"

namespace hra {

void NavMesh_ZmenaChovaniViditelnost::Start() {
    Inicializace();
    StartRoutine(Sledovani());
}

// A target that went away is looked for again by its tag.
eng::Transform* NavMesh_ZmenaChovaniViditelnost::Hledany() {
    if (!hledany)
        if (eng::GameObject* go = eng::GameObject::FindWithTag(nastaveni.tag)) hledany = &go->transform();
    return hledany.get();
}

bool NavMesh_ZmenaChovaniViditelnost::Rozhled() const {
    if (!nastaveni.rozhled.aktivni) return true;
    eng::Transform* ja = Postava();
    if (!hledany || !ja) return false;
    // A positive dot product means ahead of the character: forward (0,0,1) and a target offset of
    // (5,0,1) give 1 and pass, while an offset of (0,0,-1) gives -1 and fails.
    return eng::Dot(hledany->position() - ja->position(), ja->forward()) > 0;
}

bool NavMesh_ZmenaChovaniViditelnost::Dohled(float vzdalenost) const {
    return !nastaveni.dohled.aktivni || vzdalenost <= nastaveni.dohled.vzdalenost;
}

bool NavMesh_ZmenaChovaniViditelnost::Sluch(float vzdalenost) const {
    return nastaveni.sluch.aktivni && vzdalenost <= nastaveni.sluch.vzdalenost;
}

bool NavMesh_ZmenaChovaniViditelnost::VidimHrace(float vzdalenost) const {
    return (Rozhled() && Dohled(vzdalenost)) || Sluch(vzdalenost);
}

bool NavMesh_ZmenaChovaniViditelnost::VratLinecast(eng::RaycastHit& hit) {
    eng::Transform* ja = Postava();
    eng::Transform* cil = Hledany();
    if (!ja || !cil) return false;
    return eng::Physics::Linecast(ja->position() + nastaveni.offset.agent, cil->position() + nastaveni.offset.hledany, hit);
}

bool NavMesh_ZmenaChovaniViditelnost::Vidim() {
    eng::RaycastHit hit;
    // The line must hit something with the target's tag, so an obstacle in between blocks hearing
    // as well as sight.
    return VratLinecast(hit) && hit.tag() == nastaveni.tag && VidimHrace(hit.distance);
}

eng::Routine NavMesh_ZmenaChovaniViditelnost::Sledovani() {
    co_await eng::WaitUntil([this] { return Init(); });
    co_await eng::WaitUntil([this] { return zapnuto; });
    Hledany();
    while (!Ukonceno()) {
        bool vidim = Vidim();
        // tam starts empty: a first sighting counts as new, while a first miss is not a loss and
        // starts no search.
        if (vidim && tam != true) {
            tam = true;
            Zmena();
        } else if (!vidim && tam == true) {
            tam = false;
            co_await Hledani();
        }
        co_await eng::WaitSeconds(nastaveni.opakovaniTestu);
    }
}

// At the place of loss: a budget of time spent near it, unless the target shows up again.
// A place it cannot reach keeps it searching (it never comes near enough).
eng::Routine NavMesh_ZmenaChovaniViditelnost::Hledani() {
    NavMesh_Postava_V2* postava = komponenty.postava.get();
    eng::NavMeshAgent* a = postava ? postava->agent.navMeshAgent.get() : nullptr;
    if (!a) co_return;
    postava->ZrusChovani();
    postava->OpravaPozice();
    // Set once, so the character heads for where the target was at the loss and does not follow
    // it.
    if (eng::Transform* cil = Hledany()) a->SetDestination(cil->position());
    float rozpocet = eng::Random::Range(nastaveni.hledani.hledaniCas.x, nastaveni.hledani.hledaniCas.y);
    float blizko = eng::Random::Range(nastaveni.hledani.vzdalenostOdMistaZtraty.x, nastaveni.hledani.vzdalenostOdMistaZtraty.y);
    while (!Ukonceno()) {
        bool vidim = Vidim();
        co_await eng::WaitWhile([a] { return a->pathPending(); });
        // Only checks made near the place use up the budget: 1 second at a step of 0.3 lasts four
        // of them (0.7, 0.4, 0.1, -0.2).
        if (a->remainingDistance() < blizko) rozpocet -= nastaveni.opakovaniTestu;
        // Tested before the sighting, so a budget that runs out on the same check changes back.
        // tam is still false then, and Sledovani can report the target anew.
        if (rozpocet <= 0) {
            ZmenaZpet();
            co_return;
        }
        if (vidim) {
            tam = true;
            Zmena();
            co_return;
        }
        co_await eng::WaitSeconds(nastaveni.opakovaniTestu);
    }
}

}  // namespace hra
