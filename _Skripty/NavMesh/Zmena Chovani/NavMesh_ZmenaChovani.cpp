/*
 * Runs one change, or a change back, on a NavMesh character. Zmena and ZmenaZpet start the same
 * routine with a different record; it checks that the change may happen, waits its turn and its
 * delay, then hands the record to Proved, which applies it in one go. The routines share
 * muzuZmenit and drzitel_, through which one change at a time holds the switch. Inicializace has
 * to run first, because Proved scales the speeds saved there.
 */
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovani.h"

#include "_Skripty/NavMesh/Postava/NavMesh_Postava_V2.h"
#include "engine/util/random.h"

namespace hra {

namespace {

// Holds the switch's "change under way" mark for one change routine and gives it back however
// the routine ends: done, stopped, or gone with its object.
struct ZnackaZmeny {
    eng::Ref<NavMesh_ZmenaChovani> zmena;
    int id;
    int* drzitel;
    bool* muzuZmenit;
    ~ZnackaZmeny() {
        // The reference is tested first because drzitel and muzuZmenit point into that object. A
        // differing id means OnDisable or a newer change took the mark over, so it is left alone.
        if (!zmena || *drzitel != id) return;
        *drzitel = 0;
        *muzuZmenit = true;
    }
};

}  // namespace

void NavMesh_ZmenaChovani::Zmena() { StartRoutine(ZmenaRutina(false)); }
void NavMesh_ZmenaChovani::ZmenaZpet() { StartRoutine(ZmenaRutina(true)); }

bool NavMesh_ZmenaChovani::Ukonceno() const { return !komponenty.postava || komponenty.postava->PohybUkoncen(); }

eng::Transform* NavMesh_ZmenaChovani::Postava() const {
    return komponenty.postava ? komponenty.postava->VratTransform() : nullptr;
}

// Saves the speeds every later change multiplies. The agent's originals start at 0, so a change
// applied before this would set its speeds to 0.
void NavMesh_ZmenaChovani::Inicializace() {
    if (NavMesh_Postava_V2* p = komponenty.postava.get()) {
        if (eng::NavMeshAgent* a = p->agent.navMeshAgent.get()) {
            puvodniAgentSpeed = a->speed;
            puvodniAgentAngularSpeed = a->angularSpeed;
            puvodniAgentAcceleration = a->acceleration;
        }
        if (p->animace.animator) puvodniAnimatorSpeed = p->animace.animator->speed();
    }
    for (ZmenaNastaveni* n : {&aktivni, &neaktivni})
        if (n->dosazitelnost.aktivni && n->dosazitelnost.hledejCil.aktivni) StartRoutine(HledejCil(n));
    init = true;
}

eng::Routine NavMesh_ZmenaChovani::HledejCil(ZmenaNastaveni* n) {
    const std::string* tag = &n->dosazitelnost.hledejCil.tag;
    co_await eng::WaitUntil([tag] { return eng::GameObject::FindWithTag(*tag) != nullptr; });
    // Until cil is filled, ZmenaRutina skips its reachability test and lets the change through.
    n->dosazitelnost.cil = &eng::GameObject::FindWithTag(*tag)->transform();
}

// A switch switched off gives up the change it was making.
void NavMesh_ZmenaChovani::OnDisable() {
    // With 0 here, a mark still alive no longer matches its id and cannot free a change started
    // later.
    drzitel_ = 0;
    muzuZmenit = true;
}

eng::Routine NavMesh_ZmenaChovani::ZmenaRutina(bool zpet) {
    ZmenaNastaveni& n = zpet ? neaktivni : aktivni;
    // Ukonceno is also true for an empty postava, so the pointer taken next is not null.
    if (!zapnuto || Ukonceno()) co_return;
    NavMesh_Postava_V2* postava = komponenty.postava.get();
    if (n.dosazitelnost.aktivni && n.dosazitelnost.cil) {
        eng::NavMeshAgent* a = postava->agent.navMeshAgent.get();
        // A target without a complete path drops the request for good; it is not queued for
        // another try.
        if (!a || !a->CalculatePath(n.dosazitelnost.cil->position(), cesta_) ||
            cesta_.status != eng::NavMeshPathStatus::PathComplete)
            co_return;
    }
    co_await eng::WaitUntil([this] { return muzuZmenit; });
    muzuZmenit = false;
    // Lives until the routine ends, so waiting requests are held back through the delay, Proved
    // and the metody event.
    ZnackaZmeny znacka{this, ++posledniId_, &drzitel_, &muzuZmenit};
    drzitel_ = znacka.id;
    if (n.cas.aktivni) co_await eng::WaitSeconds(eng::Random::Range(n.cas.aktivace.x, n.cas.aktivace.y));
    // The character may have gone during the waits; the mark is still given back on this exit.
    if (!komponenty.postava) co_return;
    Proved(n, zpet);
    n.metody.Invoke();
}

void NavMesh_ZmenaChovani::Proved(ZmenaNastaveni& n, bool zpet) {
    NavMesh_Postava_V2& postava = *komponenty.postava;
    eng::Animator* animator = postava.animace.animator.get();
    const auto& anim = n.animace;
    if (anim.animator.aktivni && animator) {
        if (anim.animator.varianty.aktivni)
            animator->SetInteger(anim.animator.varianty.intParameter, eng::Random::Range(0, anim.animator.varianty.pocet));
        // Clears the opposite record's trigger, which could otherwise still be pending and fire
        // after this one.
        animator->ResetTrigger((zpet ? aktivni : neaktivni).animace.animator.trigger);
        animator->SetTrigger(anim.animator.trigger);
    }
    if (!anim.rychlost.nemenit && animator)
        animator->SetSpeed(puvodniAnimatorSpeed * (anim.rychlost.aktivni ? anim.rychlost.nasobic : 1.f));
    if (n.zvuk.aktivni && n.zvuk.zvuk) n.zvuk.zvuk->Proved();
    eng::NavMeshAgent* a = postava.agent.navMeshAgent.get();
    if (!n.rychlost.nemenit && a) {
        float f = n.rychlost.aktivni ? eng::Random::Range(n.rychlost.nasobic.x, n.rychlost.nasobic.y) : 1.f;
        // Scales the saved original, not the current speed, so changes don't pile up: 3 with
        // factor 2 gives 6 each time, and an inactive record (factor 1) restores 3.
        a->speed = puvodniAgentSpeed * f;
        a->angularSpeed = puvodniAgentAngularSpeed * f;
        a->acceleration = puvodniAgentAcceleration * f;
    }
    if (n.chovani.nemenit) return;
    if (n.chovani.aktivni)
        postava.NastavChovani(n.chovani.chovani.get());
    else
        postava.NastavChovani();
}

}  // namespace hra
