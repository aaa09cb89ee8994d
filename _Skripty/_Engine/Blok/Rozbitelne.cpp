/*
 * Takes a life for each hit by an object tagged as a shot, keeps the optional counter text in
 * step, and at zero sets off explosions and deactivates the object. Enabling it again restores the
 * starting lives and the text.
 */
#include "_Skripty/_Engine/Blok/Rozbitelne.h"

#include <string>

#include "_Skripty/_Engine/Engine/EngineStrileni.h"

namespace hra {

void Rozbitelne::Awake() { zivotyPuvodni_ = zivoty; }

void Rozbitelne::OnEnable() {
    zivoty = zivotyPuvodni_;
    UkazZivoty();
}

void Rozbitelne::OnCollisionEnter(const eng::Collision& kolize) {
    if (!kolize.gameObject || !kolize.gameObject->CompareTag("Strela")) return;
    --zivoty;
    UkazZivoty();
    if (zivoty <= 0) Vybuchni();
}

void Rozbitelne::UkazZivoty() {
    if (text) text->SetText(std::to_string(zivoty));
}

void Rozbitelne::Vybuchni() {
    PollManager* vybuchy = EngineStrileni::instance ? EngineStrileni::instance->vybuch.objektPM.get() : nullptr;
    if (vybuchy) {
        const eng::Quaternion bezRotace(1, 0, 0, 0);
        // Its own place serves only an empty list; unset entries in a filled list are skipped.
        if (poziceVybuchu.empty()) vybuchy->InstantiatePoll(transform().position(), bezRotace);
        for (const eng::Ref<eng::Transform>& kde : poziceVybuchu)
            if (kde) vybuchy->InstantiatePoll(kde->position(), bezRotace);
    }
    gameObject().SetActive(false);
}

}  // namespace hra
