/*
 * Maps a tagged collider's entry to a change and its exit to a change back, with entry ignored
 * before Inicializace.
 */
#include "_Skripty/NavMesh/Zmena Chovani/NavMesh_ZmenaChovaniTrigger.h"

namespace hra {

void NavMesh_ZmenaChovaniTrigger::OnTriggerEnter(eng::Collider& other) {
    if (other.CompareTag(nastaveni.tag) && Init()) Zmena();
}

void NavMesh_ZmenaChovaniTrigger::OnTriggerExit(eng::Collider& other) {
    if (other.CompareTag(nastaveni.tag)) ZmenaZpet();
}

}  // namespace hra
