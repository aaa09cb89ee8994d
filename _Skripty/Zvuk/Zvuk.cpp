/*
 * Plays one random clip when the chosen life-cycle event or a caller asks. Proved either plays at
 * once or waits in a routine, and both ways end in Prehraj.
 */
#include "_Skripty/Zvuk/Zvuk.h"

#include "engine/util/random.h"

namespace hra {

void Zvuk::Awake() {
    if (autoProvadeni == AutoProvadeni::Vytvoreni) Proved();
}

void Zvuk::Start() {
    if (autoProvadeni == AutoProvadeni::PrvniSnimek) Proved();
}

void Zvuk::OnEnable() {
    if (autoProvadeni == AutoProvadeni::Zapnuti) Proved();
}

void Zvuk::Proved() {
    // Each delayed call starts its own wait, so two quick calls play twice.
    if (zpozdeni > 0.01f) StartRoutine(PoZpozdeni());
    else Prehraj();
}

void Zvuk::ProvedStop() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->SetClip(nullptr);
}

// Real time: it also plays during a pause.
eng::Routine Zvuk::PoZpozdeni() {
    co_await eng::WaitRealSeconds(zpozdeni);
    Prehraj();
}

void Zvuk::Prehraj() {
    // An empty list acts as a stop command: it halts the source and removes its clip.
    if (zvuk.empty()) {
        ProvedStop();
        return;
    }
    if (!audioSource) return;
    const eng::AudioClipPtr& klip = zvuk[std::size_t(eng::Random::Range(0, int(zvuk.size())))];
    if (typZvuku == TypZvuku::Normalni) {
        audioSource->SetClip(klip);
        audioSource->Play();
    } else if (klip) {
        audioSource->PlayOneShot(klip, eng::Random::Range(hlasitostOneShot.x, hlasitostOneShot.y));
    }
}

}  // namespace hra
