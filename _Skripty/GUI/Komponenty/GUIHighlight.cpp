/*
 * Sets or clears the event system's selected object, at once or after a real-time wait. With
 * provedJednou on, setting and clearing share one flag, so whichever comes first blocks the other.
 */
#include "_Skripty/GUI/Komponenty/GUIHighlight.h"

#include "engine/ui/event_system.h"

namespace hra {

void GUIHighlight::ZmenHighlightOkamzite(eng::GameObject* objekt) {
    if (provedJednou && provedeno) return;
    if (nahradni && (!objekt || !objekt->activeInHierarchy())) objekt = nahradni.get();
    if (eng::EventSystem* es = eng::EventSystem::current()) es->SetSelectedGameObject(objekt);
    provedeno = true;
}

void GUIHighlight::ZmenHighlightCekej(eng::GameObject* objekt) { StartRoutine(Cekej(objekt)); }

void GUIHighlight::ZrusHighlightOkamzite() {
    if (provedJednou && provedeno) return;
    if (eng::EventSystem* es = eng::EventSystem::current()) es->SetSelectedGameObject(nullptr);
    provedeno = true;
}

// The wait comes before the checks, so an object hidden in the meantime gives way to nahradni.
eng::Routine GUIHighlight::Cekej(eng::Ref<eng::GameObject> objekt) {
    co_await eng::WaitRealSeconds(cekani);
    ZmenHighlightOkamzite(objekt.get());
}

void GUIHighlight::OnEnable() {
    if (!highlightSoucasnemuObjektu) return;
    if (cekani > 0) ZmenHighlightCekej(&gameObject());
    else ZmenHighlightOkamzite(&gameObject());
}

}  // namespace hra
