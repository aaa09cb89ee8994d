/*
 * Hangs a transform under a new parent, then places it. Proved runs at the moment chosen by
 * autoProved or on request, and either attaches at once or first waits, frame by frame, for the
 * tagged parent to appear.
 */
#include "_Skripty/Transform/ParentTransform.h"

namespace hra {

void ParentTransform::Awake() {
    if (autoProved == TypAutoProved::PriVytvoreni) Proved();
}

void ParentTransform::Start() {
    if (autoProved == TypAutoProved::PrvniSnimek) Proved();
}

void ParentTransform::Proved() {
    if (hledejParent.aktivni) StartRoutine(HledejParent());
    else NastavParent();
}

eng::Routine ParentTransform::HledejParent() {
    eng::GameObject* nalezeny = nullptr;
    while (!(nalezeny = eng::GameObject::FindWithTag(hledejParent.tag))) co_await eng::NextFrame{};
    parent = &nalezeny->transform();
    NastavParent();
}

void ParentTransform::NastavParent() {
    // The field hides the inherited method of the same name, hence the qualified call.
    eng::Transform& t = transform ? *transform : eng::Component::transform();
    t.SetParent(parent.get(), zachovejTransformaci);
    // Must follow SetParent: local values count from the new parent.
    if (pozice.aktivni) {
        if (pozice.lokalni) t.SetLocalPosition(pozice.pozice);
        else t.SetPosition(pozice.pozice);
    }
    if (rotace.aktivni) {
        if (rotace.lokalni) t.SetLocalRotation(eng::Euler(rotace.rotace));
        else t.SetRotation(eng::Euler(rotace.rotace));
    }
}

}  // namespace hra
