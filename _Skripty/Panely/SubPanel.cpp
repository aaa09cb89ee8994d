#include "_Skripty/Panely/SubPanel.h"

#include "engine/util/log.h"

namespace hra {

void SubPanel::Proved(eng::GameObject* subPanel) {
    if (!subPanel) return;
    for (eng::Transform* c : transform().children()) c->gameObject().SetActive(&c->gameObject() == subPanel);
}

void SubPanel::Proved(const std::string& jmeno) {
    eng::Transform* t = transform().Find(jmeno);
    if (!t) {
        eng::Logf("<color=red>SubPanel: {} nebyl nalezen</color>", jmeno);
        return;
    }
    Proved(&t->gameObject());
}

}  // namespace hra
