/*
 * Flips a list of panels between shown and hidden by activation, fade, slide and companion
 * objects. Awake sets the starting state without animation; after that Proved flips each entry and
 * starts its routines, and the inactivity loop calls Proved by itself. The routines look up their
 * entry by index again after each wait, so the lists must not shrink or be reordered while one
 * runs.
 */
#include "_Skripty/Panely/SubPanel_ZobrazSchovej.h"

#include <algorithm>

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touch.h"
#include "engine/ui/rect_transform.h"

namespace hra {

void SubPanel_ZobrazSchovej::Awake() {
    soucasnyStav_ = pocatecni == PocatecniStav::Zobrazeny;
    beh_.resize(panel.size());
    for (PanelNastaveni& p : panel) {
        if (!p.panel) continue;
        if (p.viditelnost.aktivni) p.panel->SetActive(soucasnyStav_);
        if (auto* rt = dynamic_cast<eng::RectTransform*>(&p.panel->transform()); rt && p.posun.aktivni)
            rt->SetAnchoredPosition3D(soucasnyStav_ ? p.posun.pozice.zobrazena : p.posun.pozice.schovana);
    }
    if (necinnost.aktivni) StartRoutine(Necinnost());
}

void SubPanel_ZobrazSchovej::Proved() {
    // The panel list is public and may have grown since Awake; Prepni indexes beh_ with the same
    // i, so both need the same length.
    if (beh_.size() != panel.size()) beh_.resize(panel.size());
    for (int i = 0; i < int(panel.size()); ++i) Prepni(i);
}

void SubPanel_ZobrazSchovej::Proved(bool stav) {
    // Compares with the shared state only; the flip itself is decided per panel in Prepni.
    if (stav != soucasnyStav_) Proved();
}

void SubPanel_ZobrazSchovej::Prepni(int i) {
    PanelNastaveni& p = panel[i];
    if (!p.panel) return;
    const bool stav = !p.panel->activeSelf();
    // Shared by all entries, so after a full pass it holds the state of the last entry that has a
    // panel.
    soucasnyStav_ = stav;
    Beh& b = beh_[i];
    if (p.viditelnost.aktivni) {
        if (p.viditelnost.cas > 0 || p.viditelnost.pruhlednost.aktivni) {
            // Ends the entry's earlier fade first, otherwise two routines would write opposing
            // alphas to the same graphics.
            StopRoutine(b.viditelnost);
            b.viditelnost = StartRoutine(Viditelnost(i, stav));
        } else {
            p.panel->SetActive(stav);
        }
    }
    if (p.posun.aktivni) {
        StopRoutine(b.posun);
        b.posun = StartRoutine(Posun(i, stav ? p.posun.pozice.zobrazena : p.posun.pozice.schovana));
    }
    if (p.pomocne.aktivni) {
        for (auto& o : p.pomocne.zobraz)
            if (o) o->SetActive(stav);
        for (auto& o : p.pomocne.schovej)
            if (o) o->SetActive(!stav);
    }
    p.metody.Invoke();
}

eng::Routine SubPanel_ZobrazSchovej::Viditelnost(int i, bool stav) {
    if (panel[i].viditelnost.cas > 0) co_await eng::WaitRealSeconds(panel[i].viditelnost.cas);
    else co_await eng::NextFrame{};
    eng::GameObject* p = panel[i].panel.get();
    if (!p) co_return;
    if (stav) p->SetActive(true);
    if (!panel[i].viditelnost.pruhlednost.aktivni) {
        if (!stav) p->SetActive(false);
        co_return;
    }
    std::vector<eng::Ref<eng::Graphic>>& grafika = beh_[i].grafika;
    grafika.clear();
    // This scratch list is shared by all entries; it is filled and copied with no wait in between,
    // so another fade cannot change it midway.
    nalezene_.clear();
    p->GetComponentsInChildren(nalezene_, true);
    for (eng::Graphic* g : nalezene_) grafika.emplace_back(g);
    const float od = stav ? 0.f : 1.f, k = stav ? 1.f : 0.f;
    NastavPruhlednost(i, od);
    for (float postup = 0; postup < 1;) {
        co_await eng::NextFrame{};
        // rychlost is the share of the fade done per second: 4 takes about a quarter of a second.
        // With steps of 0.4, a hide goes through alpha 0.6 and 0.2, then postup reaches 1.2 and is
        // capped to give 0.
        postup += eng::Time::unscaledDeltaTime() * panel[i].viditelnost.pruhlednost.rychlost;
        NastavPruhlednost(i, od + std::min(postup, 1.f) * (k - od));
    }
    NastavPruhlednost(i, k);
    if (!stav && panel[i].panel) panel[i].panel->SetActive(false);
}

void SubPanel_ZobrazSchovej::NastavPruhlednost(int i, float alpha) {
    for (const auto& g : beh_[i].grafika)
        if (eng::Graphic* graphic = g.get()) graphic->SetAlpha(alpha);
}

eng::Routine SubPanel_ZobrazSchovej::Posun(int i, eng::Vector3 cil) {
    while (true) {
        eng::GameObject* p = panel[i].panel.get();
        auto* rt = p ? dynamic_cast<eng::RectTransform*>(&p->transform()) : nullptr;
        if (!rt) co_return;
        // Covers a share of the remaining distance each frame, so the slide slows towards the end:
        // from 100 away with t 0.1 it leaves 90, then 81. The clamp stops a long frame from
        // overshooting, and the snap below distance 1 ends an approach that would otherwise trail
        // on.
        const float t = std::clamp(eng::Time::deltaTime() * panel[i].posun.rychlostAnimace, 0.f, 1.f);
        const eng::Vector3 kde = glm::mix(rt->anchoredPosition3D(), cil, t);
        if (glm::distance(kde, cil) < 1) {
            rt->SetAnchoredPosition3D(cil);
            co_return;
        }
        rt->SetAnchoredPosition3D(kde);
        co_await eng::NextFrame{};
    }
}

bool SubPanel_ZobrazSchovej::Vstup() {
    eng::Mouse* m = eng::Mouse::current();
    if (m && (glm::length(m->delta()) > 0 || m->held(eng::MouseButton::Left))) return true;
    eng::Keyboard* k = eng::Keyboard::current();
    if (k && k->anyHeld()) return true;
    eng::Touchscreen* t = eng::Touchscreen::current();
    return t && !t->activeTouches().empty();
}

eng::Routine SubPanel_ZobrazSchovej::Necinnost() {
    while (true) {
        pocitadlo_ += eng::Time::unscaledDeltaTime();
        // The counter keeps rising after the hide; the state test is what keeps a hidden panel
        // from being flipped back without input.
        if (pocitadlo_ > necinnost.casSchovani && soucasnyStav_) Proved();
        if (Vstup()) {
            pocitadlo_ = 0;
            if (!soucasnyStav_) Proved();
        }
        co_await eng::NextFrame{};
    }
}

}  // namespace hra
