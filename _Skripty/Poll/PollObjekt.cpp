#include "_Skripty/Poll/PollObjekt.h"

#include "_Skripty/Poll/PollManager.h"

namespace hra {

void PollObjekt::Start() { casExistence_ = eng::Time::time(); }

void PollObjekt::SetVPollu(bool vPollu) {
    PollManager* pool = pollManager_.get();
    bool schovej = pool && pool->vPollu.schovej;
    if (!vPollu) {
        casExistence_ = eng::Time::time();
        if (schovej) gameObject().SetActive(true);
        metody.zPollu.Invoke();
        if (metodaZPollu) metodaZPollu();
    } else {
        if (schovej) gameObject().SetActive(false);
        if (pool && pool->vPollu.pozice.aktivni) {
            const auto& p = pool->vPollu.pozice;
            transform().SetPosition(p.aditivni ? transform().position() + p.pozice : p.pozice);
        }
        metody.doPollu.Invoke();
    }
    vPollu_ = vPollu;
}

void PollObjekt::DoPollu() {
    if (PollManager* pool = pollManager_.get()) pool->DoPollu(this);
}

}  // namespace hra
