/*
 * Runs timed visibility and alpha effects on groups of interface objects. Proved starts up to
 * three coroutines per item, which count unscaled time, so a changed time scale does not affect
 * them. ProvadeniNaKonec stops them all, sets the final visibility at once and leaves the final
 * alpha to Konec at the end of the frame.
 */
#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"

#include "_Skripty/GUI/Animace/GUIAnimaceSpolecne.h"
#include "engine/ui/graphic.h"
#include "engine/util/random.h"

namespace hra {

void GUIAnimaceZobrazeni::Proved() {
    for (int i = 0; i < int(GUIPrvky.size()); ++i) {
        GUIPrvkyNastaveni& p = GUIPrvky[std::size_t(i)];
        // The renderers are collected only while the list is empty, so objects added to GUI after
        // that are not faded.
        if (p.canvasRenderer.empty())
            for (const auto& o : p.GUI)
                if (o) SeberRenderery(o->transform(), p.canvasRenderer);
        if (p.zobraz) StartRoutine(Viditelnost(i, p.zobrazCas, true));
        if (p.schovej) StartRoutine(Viditelnost(i, p.schovejCas, false));
        if (p.alfa) StartRoutine(Alfa(i));
    }
}

void GUIAnimaceZobrazeni::ProvadeniNaKonec() {
    StopAllRoutines();
    for (const GUIPrvkyNastaveni& p : GUIPrvky) {
        // With both switches on, the later action wins: show at 2 and hide at 5 ends hidden, and
        // equal times end hidden too.
        if (p.zobraz && p.schovej) Nastav(p, p.zobrazCas > p.schovejCas);
        else if (p.zobraz || p.schovej) Nastav(p, p.zobraz);
    }
    // This must come after StopAllRoutines, which would otherwise stop Konec as well.
    StartRoutine(Konec());
}

// The counter takes the starting frame too, so a delay of 0 acts at once.
eng::Routine GUIAnimaceZobrazeni::Viditelnost(int prvek, float cas, bool zobrazit) {
    for (float t = eng::Time::unscaledDeltaTime(); t < cas; t += eng::Time::unscaledDeltaTime())
        co_await eng::NextFrame{};
    Nastav(GUIPrvky[std::size_t(prvek)], zobrazit);
}

// A speed of 0 holds the curve's start.
eng::Routine GUIAnimaceZobrazeni::Alfa(int prvek) {
    const GUIPrvkyNastaveni& p = GUIPrvky[std::size_t(prvek)];
    // A curve of length 2 at speed 0.5 takes 2 / 0.5 = 4 seconds.
    const float konec = p.krivkaRychlost > 0 ? DelkaKrivky(p.krivka) / p.krivkaRychlost : 0.f;
    NastavAlfu(p.canvasRenderer, p.krivka.Evaluate(0));
    if (p.krivkaOffset > 0) co_await eng::WaitRealSeconds(p.krivkaOffset);
    // The random start shortens the first pass only; further cycles begin at 0.
    float t = p.krivkaNahodnyZacatek ? eng::Random::Range(0.f, konec) : 0.f;
    while (true) {
        t += eng::Time::unscaledDeltaTime();
        NastavAlfu(p.canvasRenderer, p.krivka.Evaluate(p.krivkaRychlost * t));
        if (p.krivkaRychlost > 0 && t >= konec) {
            if (!p.krivkaCykluj) co_return;
            t = 0;
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine GUIAnimaceZobrazeni::Konec() {
    co_await eng::EndOfFrame{};
    for (const GUIPrvkyNastaveni& p : GUIPrvky)
        if (p.alfa) NastavAlfu(p.canvasRenderer, KonecKrivky(p.krivka));
}

void GUIAnimaceZobrazeni::Nastav(const GUIPrvkyNastaveni& prvek, bool zobrazit) {
    for (const auto& o : prvek.GUI)
        if (o) o->SetActive(zobrazit);
}

}  // namespace hra
