/*
 * Runs one watcher per active object, each ending after its single sound.
 */
#include "_Skripty/Zvuk/ZvukPodleVelikosti.h"

namespace hra {

void ZvukPodleVelikosti::OnEnable() {
    // All scales are zeroed before any watcher starts, so none reacts to an old size.
    for (const auto& t : objekt)
        if (t) t->SetLocalScale(eng::Vector3(0));
    for (const auto& t : objekt)
        if (t && t->gameObject().activeInHierarchy()) StartRoutine(Hlidej(t));
}

eng::Routine ZvukPodleVelikosti::Hlidej(eng::Ref<eng::Transform> t) {
    while (t && glm::length(t->localScale()) <= spousteni) co_await eng::NextFrame();
    if (t && audioSource && klip) audioSource->PlayOneShot(klip, hlasitost);
}

}  // namespace hra
