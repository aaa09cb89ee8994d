/*
 * Switches an object between its lent and pooled states: lending shows it before its callbacks
 * run, returning hides it before it is moved and reported. The body's kinematic flag is remembered
 * once, so a body that was kinematic from the start is left alone by both.
 */
#include "_Skripty/Poll/PollObjekt.h"

#include "_Skripty/Poll/PollManager.h"

namespace hra {

void PollObjekt::Awake() {
    if (komponenty.rigidbody && !isKinematicPuvodni_) isKinematicPuvodni_ = komponenty.rigidbody->isKinematic();
}

void PollObjekt::NastavKinematic(bool vPollu) {
    if (komponenty.rigidbody && isKinematicPuvodni_ && !*isKinematicPuvodni_) komponenty.rigidbody->SetIsKinematic(vPollu);
}

void PollObjekt::Start() { casExistence_ = eng::Time::time(); }

void PollObjekt::SetVPollu(bool vPollu) {
    PollManager* pool = pollManager_.get();
    bool schovej = pool && pool->vPollu.schovej;
    if (!vPollu) {
        casExistence_ = eng::Time::time();
        if (schovej) gameObject().SetActive(true);
        NastavKinematic(false);
        metody.zPollu.Invoke();
        if (metodaZPollu) metodaZPollu();
    } else {
        if (schovej) gameObject().SetActive(false);
        if (pool && pool->vPollu.pozice.aktivni) {
            const auto& p = pool->vPollu.pozice;
            // An additive offset builds up: with pozice (0, 5, 0) an object returned at y 2 goes
            // to y 7.
            transform().SetPosition(p.aditivni ? transform().position() + p.pozice : p.pozice);
        }
        NastavKinematic(true);
        metody.doPollu.Invoke();
    }
    // Set last, so callbacks still read the previous state from VPollu().
    vPollu_ = vPollu;
}

void PollObjekt::DoPollu() {
    if (PollManager* pool = pollManager_.get()) pool->DoPollu(this);
}

}  // namespace hra
