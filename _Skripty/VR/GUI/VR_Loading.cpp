/*
 * Fades the cover between clear and opaque in one routine per request, started by Start or by a
 * caller. The routine sets the starting alpha, switches the chosen parts on, waits, and then moves
 * the alpha a little each frame. After a fade out it switches the parts off again.
 */
#include "_Skripty/VR/GUI/VR_Loading.h"

#include "engine/core/time.h"

namespace hra {

void VR_Loading::Start() {
    if (autoSchovej.aktivni) {
        Aktivuj(true, true, true);
        ProvedLoading(false, autoSchovej.cekej, true, true, 0);
    }
    if (autoZobraz.aktivni) {
        Aktivuj(true, true, true);
        ProvedLoading(true, autoZobraz.cekej, true, true, 0);
    }
}

void VR_Loading::ProvedLoading(bool zobrazLoading, float casCekani, bool mesh, bool canvas, float rychlostOverride) {
    StartRoutine(Loading(zobrazLoading, casCekani, mesh, canvas, rychlostOverride));
}

void VR_Loading::Aktivuj(bool mesh, bool canvas, bool stav) {
    if (mesh && komponenty.mesh) komponenty.mesh->gameObject().SetActive(stav);
    if (canvas && komponenty.canvas) komponenty.canvas->gameObject().SetActive(stav);
}

void VR_Loading::NastavAlfu(float alfa, bool mesh, bool canvas) {
    if (mesh && komponenty.mesh) komponenty.mesh->material()->SetColor({0, 0, 0, alfa});
    if (!canvas || !komponenty.canvas) return;
    // Found again each time (inactive ones too, so a hidden cover comes back at the faded
    // alpha); the list keeps its room, so a fade allocates nothing after its first frame.
    grafiky_.clear();
    komponenty.canvas->gameObject().GetComponentsInChildren(grafiky_, true);
    for (eng::Graphic* g : grafiky_) g->SetAlpha(alfa);
}

eng::Routine VR_Loading::Loading(bool zobrazLoading, float casCekani, bool mesh, bool canvas, float rychlostOverride) {
    float alfa = zobrazLoading ? 0.f : 1.f;
    const float cil = 1 - alfa;
    // Set before the parts are switched on, so a cover about to fade in does not flash at its old
    // alpha.
    NastavAlfu(alfa, mesh, canvas);
    Aktivuj(mesh, canvas, true);
    co_await eng::WaitRealSeconds(casCekani);
    // An override of 0 or less means the component's own speed; at 2 the full fade takes half a
    // second.
    const float rychlostFade = rychlostOverride > 0 ? rychlostOverride : rychlost;
    // Comparing floats for equality works here because MoveTowards never oversteps and ends
    // exactly on the target.
    while (alfa != cil) {
        co_await eng::NextFrame{};
        alfa = eng::MoveTowards(alfa, cil, eng::Time::unscaledDeltaTime() * rychlostFade);
        NastavAlfu(alfa, mesh, canvas);
    }
    if (!zobrazLoading) Aktivuj(mesh, canvas, false);
}

}  // namespace hra
