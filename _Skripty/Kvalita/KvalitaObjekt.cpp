/*
 * Turns the current graphics step and the platform into visible or hidden objects and swapped
 * materials. Both object classes pass their settings through one shared decision and one shared
 * switch, so they behave alike. Proved can be run again after each step change, because it reads
 * the step afresh.
 */
#include "_Skripty/Kvalita/KvalitaObjekt.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/System/PlatformyManager.h"

#include <optional>

namespace hra {
namespace {

int Stupen() { return KvalitaSystem::instance ? KvalitaSystem::instance->StupenGrafiky() : 0; }

// True to show, false to hide, nothing to leave the objects as they are.
std::optional<bool> Rozhodni(KvalitaOmezeni omezeni, int minimalni, bool umozniZobrazeni) {
    // The restriction is tested before the step, and both can hide even when umozniZobrazeni is
    // off. With a minimum of 2, step 1 hides; step 2 shows, or changes nothing if umozniZobrazeni
    // is off.
    bool desktop = PlatformyManager::MamDesktop();
    if (omezeni == KvalitaOmezeni::Desktop && !desktop) return false;
    if (omezeni == KvalitaOmezeni::Mobil && desktop) return false;
    if (Stupen() < minimalni) return false;
    if (umozniZobrazeni) return true;
    return std::nullopt;
}

void Prepni(eng::GameObject* normalni, eng::GameObject* invertni, bool zobraz) {
    if (normalni) normalni->SetActive(zobraz);
    if (invertni) invertni->SetActive(!zobraz);
}

}  // namespace

void KvalitaObjekt_V2::Start() {
    if (autoProved) Proved();
}

void KvalitaObjekt_V2::Proved() {
    if (!komponenty.normalni) komponenty.normalni = &gameObject();
    if (auto zobraz = Rozhodni(nastaveni.omezeni, nastaveni.minimalniStupenGrafiky, nastaveni.umozniZobrazeni))
        Prepni(komponenty.normalni.get(), komponenty.invertni.get(), *zobraz);
}

void KvalitaObjekt_V2::Zobraz() { Prepni(komponenty.normalni.get(), komponenty.invertni.get(), true); }
void KvalitaObjekt_V2::Schovej() { Prepni(komponenty.normalni.get(), komponenty.invertni.get(), false); }

void KvalitaObjekt::Start() {
    if (autoProved) Proved();
}

void KvalitaObjekt::Proved() {
    if (!objekt) objekt = &gameObject();
    if (auto zobraz = Rozhodni(omezeni, minimalniStupenGrafiky, umozniZobrazeni))
        Prepni(objekt.get(), objektInvertni.get(), *zobraz);
}

void KvalitaObjekt::Zobraz() { Prepni(objekt.get(), objektInvertni.get(), true); }
void KvalitaObjekt::Schovej() { Prepni(objekt.get(), objektInvertni.get(), false); }

void KvalitaMaterial::Awake() { Zapamatuj(); }

// The renderer's own material, before any swap (a renderer set after creation counts too).
void KvalitaMaterial::Zapamatuj() {
    if (zapamatovan_ || !meshRenderer) return;
    puvodniMaterial_ = meshRenderer->sharedMaterial();
    zapamatovan_ = true;
}

void KvalitaMaterial::Start() {
    if (autoProved) Proved();
}

void KvalitaMaterial::Proved() {
    if (!KvalitaSystem::instance || !meshRenderer) return;
    // Must come before the swap below, or the new material would be remembered as the original.
    Zapamatuj();
    int stupen = KvalitaSystem::instance->StupenGrafiky();
    // Both comparisons are strict, so a step equal to stupenGrafiky keeps the original: nizsi with
    // 2 swaps at step 1 but not at 2.
    bool novy = typPorovnani == TypPorovnani::nizsi ? stupen < stupenGrafiky : stupen > stupenGrafiky;
    if (novy) meshRenderer->SetSharedMaterial(novyMaterial);
    else if (puvodniMaterial_) meshRenderer->SetSharedMaterial(puvodniMaterial_);
}

}  // namespace hra
