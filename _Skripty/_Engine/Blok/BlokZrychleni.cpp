#include "_Skripty/_Engine/Blok/BlokZrychleni.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace hra {

// The flying body and its machine both carry the tag: only the machine's own collider speeds
// up, so one pass speeds up once.
void BlokZrychleni::OnTriggerEnter(eng::Collider& ostatni) {
    if (!ostatni.CompareTag("Player")) return;
    ZapocitejPrujezd();
    Litatko* litatko = Engine::soucasneLitatko.get();
    if (!litatko || !ostatni.transform().IsChildOf(litatko->transform())) return;
    litatko->SetRychlostLetuZakladni(eng::Clamp(litatko->RychlostLetuZakladni() * nasobic, 0.f, maximalniRychlost));
    if (EngineZvuky* zvuky = EngineZvuky::instance) zvuky->ProvedOneShot(zvuky->zrychleni);
}

// Counted by the gate, apart from the speed-up, so that the count shows a gate firing twice.
void BlokZrychleni::ZapocitejPrujezd() {
    if (projeto) return;
    projeto = true;
    if (EngineProstredi::instance) ++EngineProstredi::instance->pocetBran;
}

}  // namespace hra
