/*
 * Plays the configured channels on groups of items by starting many small routines. Proved first
 * captures each item's rest state and puts it in its starting pose, then starts one Skupina per
 * group, which in turn launches a Viditelnost or Krivka routine per active channel without waiting
 * for it to finish. Krivka writes values through Nastav each frame, and ProvedKonec cuts
 * everything short and writes the final values through the same method. The captured rest pose is
 * shared by them and by OnDisable.
 */
#include "_Skripty/GUI/Animace/GUIAnimace.h"

#include <algorithm>

#include "_Skripty/GUI/Animace/GUIAnimaceSpolecne.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/random.h"

namespace hra {
namespace {

eng::Vector3 Hodnoty(const GUIAnimace::Krivky& k, float t) { return {k.x.Evaluate(t), k.y.Evaluate(t), k.z.Evaluate(t)}; }
eng::Vector3 Konce(const GUIAnimace::Krivky& k) { return {KonecKrivky(k.x), KonecKrivky(k.y), KonecKrivky(k.z)}; }
// The longest axis sets the length: with x ending at 0.5, y at 2 and z empty (0), the channel runs
// to 2.
float Nejdelsi(const GUIAnimace::Krivky& k) { return std::max({DelkaKrivky(k.x), DelkaKrivky(k.y), DelkaKrivky(k.z)}); }

eng::Vector3 PoziceRectu(const GUIAnimace::GUINastaveni::Polozky& p) {
    return p.rect ? p.rect->anchoredPosition3D() : p.polozka->localPosition();
}

void NastavPozici(GUIAnimace::GUINastaveni::Polozky& p, eng::Vector3 v) {
    if (p.rect) p.rect->SetAnchoredPosition3D(v);
    else p.polozka->SetLocalPosition(v);
}

}  // namespace

void GUIAnimace::Proved() {
    for (int i = 0; i < int(GUI.size()); ++i) {
        for (GUINastaveni::Polozky& p : GUI[std::size_t(i)].polozky)
            if (p.polozka) Priprav(p);
        if (gameObject().activeInHierarchy()) StartRoutine(Skupina(i));
    }
}

// Captures the rest pose, then applies the curves at time 0, so an item already waits in its first
// pose during the delays. The capture must come before the move: with rest x 100 and a curve
// starting at -300 the item goes to -200, and reading the position afterwards would make -200 its
// rest.
void GUIAnimace::Priprav(GUINastaveni::Polozky& p) {
    p.pripravena = true;
    if (pruhlednost.aktivni) {
        // SeberRenderery appends, so without the clear a repeated Proved would list each graphic
        // twice.
        p.canvasRenderer.clear();
        SeberRenderery(*p.polozka, p.canvasRenderer);
        NastavAlfu(p.canvasRenderer, pruhlednost.krivka.Evaluate(0));
    }
    if (pozice.aktivni) {
        p.rect = dynamic_cast<eng::RectTransform*>(p.polozka.get());
        p.puvodniPozice = PoziceRectu(p);
    }
    if (pozice.aktivni) Nastav(p, Kanal::Pozice, 0, false);
    if (rotace.aktivni) {
        p.puvodniRotace = p.polozka->localEulerAngles();
        Nastav(p, Kanal::Rotace, 0, false);
    }
    if (velikost.aktivni) Nastav(p, Kanal::Velikost, 0, false);
}

// Each active channel waits the group's delay before it starts; a delay of 0 starts it in
// the same frame.
eng::Routine GUIAnimace::Skupina(int skupina) {
    // With cas 1, a group delay of 0.5 and three active channels, they start about 1.5, 2 and 2.5
    // seconds after Proved.
    if (cas > 0) co_await eng::WaitRealSeconds(cas);
    const float krok = GUI[std::size_t(skupina)].cas;
    const bool aktivni[] = {zobraz.aktivni, schovej.aktivni, pruhlednost.aktivni, pozice.aktivni, rotace.aktivni, velikost.aktivni};
    for (int k = 0; k < 6; ++k) {
        if (!aktivni[k]) continue;
        if (krok > 0) co_await eng::WaitRealSeconds(krok);
        // Indices 0 and 1 are show and hide; 2 to 5 map to Kanal 0 to 3, so k = 3 is Pozice. The
        // array above must keep the enum's order.
        if (k < 2) StartRoutine(Viditelnost(skupina, k == 0));
        else StartRoutine(Krivka(skupina, Kanal(k - 2)));
    }
    // Fires once the last channel has been started, not when its curve ends.
    GUI[std::size_t(skupina)].metody.Invoke();
    co_await eng::NextFrame{};
}

eng::Routine GUIAnimace::Viditelnost(int skupina, bool zobrazit) {
    float za = zobrazit ? zobraz.cas : schovej.cas;
    if (za > 0) co_await eng::WaitRealSeconds(za);
    NastavViditelnost(GUI[std::size_t(skupina)], zobrazit);
    // Runs once per group here, but once for all groups in ProvedKonec.
    if (!zobrazit) schovej.metody.Invoke();
}

void GUIAnimace::NastavViditelnost(const GUINastaveni& skupina, bool zobrazit) {
    for (const GUINastaveni::Polozky& p : skupina.polozky)
        if (p.polozka) p.polozka->gameObject().SetActive(zobrazit);
}

float GUIAnimace::Delka(Kanal kanal) const {
    switch (kanal) {
        case Kanal::Pruhlednost: return DelkaKrivky(pruhlednost.krivka);
        case Kanal::Pozice: return Nejdelsi(pozice.krivky);
        case Kanal::Rotace: return Nejdelsi(rotace.krivky);
        case Kanal::Velikost:
            return velikost.typ == TypVelikost::JednaKrivka
                       ? DelkaKrivky(velikost.krivka)
                       : std::max(DelkaKrivky(velikost.krivky.horizontalni), DelkaKrivky(velikost.krivky.vertikalni));
    }
    return 0;
}

float GUIAnimace::Rychlost(Kanal kanal) const {
    switch (kanal) {
        case Kanal::Pruhlednost: return pruhlednost.rychlost;
        case Kanal::Pozice: return pozice.rychlost;
        case Kanal::Rotace: return rotace.rychlost;
        case Kanal::Velikost: return velikost.rychlost;
    }
    return 1;
}

bool GUIAnimace::Cyklovani(Kanal kanal) const {
    switch (kanal) {
        case Kanal::Pruhlednost: return pruhlednost.cyklovani;
        case Kanal::Pozice: return pozice.cyklovani;
        case Kanal::Rotace: return rotace.cyklovani;
        case Kanal::Velikost: return velikost.cyklovani;
    }
    return false;
}

// A speed of 0 would never end: the curve then stays at its start.
eng::Routine GUIAnimace::Krivka(int skupina, Kanal kanal) {
    const float r = Rychlost(kanal);
    // Real seconds for one pass: a curve of length 2 at speed 4 ends at 0.5, and r * t below turns
    // 0.25 s back into curve time 1.
    const float konec = r > 0 ? Delka(kanal) / r : 0.f;
    float t = 0;
    if (kanal == Kanal::Pruhlednost && pruhlednost.nahodnyZacatek) t = eng::Random::Range(0.f, konec);
    while (true) {
        t += eng::Time::unscaledDeltaTime();
        for (GUINastaveni::Polozky& p : GUI[std::size_t(skupina)].polozky)
            if (p.polozka) Nastav(p, kanal, r * t, false);
        if (r > 0 && t >= konec) {
            if (!Cyklovani(kanal)) co_return;
            // The overshoot past the end is dropped, and later passes start from 0 even with a
            // random start.
            t = 0;
        }
        co_await eng::NextFrame{};
    }
}

// Position and rotation curves are offsets added to the captured rest pose, so Priprav must have
// run; alpha and scale are absolute. With konec set, t is ignored.
void GUIAnimace::Nastav(GUINastaveni::Polozky& p, Kanal kanal, float t, bool konec) const {
    switch (kanal) {
        case Kanal::Pruhlednost:
            NastavAlfu(p.canvasRenderer, konec ? KonecKrivky(pruhlednost.krivka) : pruhlednost.krivka.Evaluate(t));
            break;
        case Kanal::Pozice:
            NastavPozici(p, p.puvodniPozice + (konec ? Konce(pozice.krivky) : Hodnoty(pozice.krivky, t)));
            break;
        case Kanal::Rotace:
            p.polozka->SetLocalEulerAngles(p.puvodniRotace + (konec ? Konce(rotace.krivky) : Hodnoty(rotace.krivky, t)));
            break;
        case Kanal::Velikost:
            if (velikost.typ == TypVelikost::JednaKrivka) {
                p.polozka->SetLocalScale(eng::Vector3(konec ? KonecKrivky(velikost.krivka) : velikost.krivka.Evaluate(t)));
            } else {
                const auto& k = velikost.krivky;
                p.polozka->SetLocalScale(konec ? eng::Vector3(KonecKrivky(k.horizontalni), KonecKrivky(k.vertikalni), 0)
                                               : eng::Vector3(k.horizontalni.Evaluate(t), k.vertikalni.Evaluate(t), 0));
            }
            break;
    }
}

void GUIAnimace::ProvedKonec() {
    StopAllRoutines();
    if (zobraz.aktivni || schovej.aktivni) {
        // When both are active the longer delay decides and a tie hides: show at 0.5 and hide at 2
        // leaves the items hidden.
        bool zobrazit = zobraz.aktivni && (!schovej.aktivni || zobraz.cas > schovej.cas);
        for (const GUINastaveni& g : GUI) NastavViditelnost(g, zobrazit);
        if (schovej.aktivni) schovej.metody.Invoke();
    }
    const bool aktivni[] = {pruhlednost.aktivni, pozice.aktivni, rotace.aktivni, velikost.aktivni};
    for (int k = 0; k < 4; ++k)
        if (aktivni[k]) StartRoutine(Konec(Kanal(k)));
}

eng::Routine GUIAnimace::Konec(Kanal kanal) {
    co_await eng::EndOfFrame{};
    for (GUINastaveni& g : GUI)
        for (GUINastaveni::Polozky& p : g.polozky)
            if (p.polozka) Nastav(p, kanal, 0, true);
}

// Items left mid-way would be captured there as resting at the next enabling and drift
// further every time a panel is left early: they go back to rest first.
void GUIAnimace::OnDisable() {
    // Just this mode captures the rest pose again on each enabling.
    if (autoProvadeni != AutoProvadeni::OnEnable) return;
    StopAllRoutines();
    for (GUINastaveni& g : GUI)
        for (GUINastaveni::Polozky& p : g.polozky) {
            // An unprepared item still has zeros as its rest pose and would be thrown to the
            // origin.
            if (!p.polozka || !p.pripravena) continue;
            if (pozice.aktivni) NastavPozici(p, p.puvodniPozice);
            if (rotace.aktivni) p.polozka->SetLocalEulerAngles(p.puvodniRotace);
        }
}

}  // namespace hra
