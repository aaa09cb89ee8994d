/*
 * Hides helper geometry on waking: the whole object, or its mesh renderer alone.
 */
#include "_Skripty/NavMesh/Chovani/NavMesh_PomocnaCesta.h"

namespace hra {

void NavMesh_PomocnaCesta::Awake() {
    if (!schovejPouzeMeshRenderer) {
        gameObject().SetActive(false);
        return;
    }
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

}  // namespace hra
