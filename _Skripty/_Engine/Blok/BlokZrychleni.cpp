#include "_Skripty/_Engine/Blok/BlokZrychleni.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"

namespace hra {

void BlokZrychleni::OnTriggerEnter(eng::Collider& ostatni) {
    if (!ostatni.CompareTag("Player")) return;
    if (Litatko* litatko = Engine::soucasneLitatko.get())
        litatko->SetRychlostLetuZakladni(eng::Clamp(litatko->RychlostLetuZakladni() * nasobic, 0.f, maximalniRychlost));
    if (EngineZvuky* zvuky = EngineZvuky::instance) zvuky->ProvedOneShot(zvuky->zrychleni);
}

}  // namespace hra
