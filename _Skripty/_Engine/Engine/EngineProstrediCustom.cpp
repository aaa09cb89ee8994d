/*
 * Turns the stored slot choices into entries of the custom look. Awake loads all slots through
 * NactiCustom, and a panel's NastavBlok later moves one slot through NastavSlot. Both write the
 * template into the look, refresh the panel and end in NastavAktivitu, which derives the state
 * from the look itself. What is stored is a position in bloky, so reordering that list changes
 * what saved choices mean.
 */
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"

#include <algorithm>

#include "_Skripty/_Engine/Blok/BlokNahled.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

int EngineProstrediCustom::UlozenyIndex(int slot) { return eng::Prefs::GetInt(Klic(slot)); }

void EngineProstrediCustom::Awake() {
    instance = this;
    Engine::prostredi.vlastniProstrediAktivni = [] { return instance && instance->aktivni; };
    NactiCustom();
}

void EngineProstrediCustom::OnDestroy() {
    // Leaves the hook alone when a newer instance already owns it.
    if (instance != this) return;
    instance = nullptr;
    Engine::prostredi.vlastniProstrediAktivni = nullptr;
}

eng::Transform* EngineProstrediCustom::Sablona(int index) const {
    // An index out of range and an empty entry both give null, which callers treat as no segment.
    return index >= 0 && index < int(bloky.size()) ? bloky[std::size_t(index)].get() : nullptr;
}

CustomBlokPanel* EngineProstrediCustom::PanelSlotu(int slot) const {
    return slot >= 0 && slot < int(tlacitka.size()) ? tlacitka[std::size_t(slot)].get() : nullptr;
}

void EngineProstrediCustom::VlozDoVzhledu(int slot, eng::Transform* blok) {
    if (!prostredi) return;
    // Panels and look entries are paired by position, so a look with 4 entries has no place for
    // slot 4.
    if (slot >= int(prostredi->prostredi.size())) {
        eng::LogErrorf("<color=red>EngineProstrediCustom: vzhled ma jen {} mist, slot {} nema kam</color>",
                       prostredi->prostredi.size(), slot);
        return;
    }
    prostredi->prostredi[std::size_t(slot)].blok = blok ? blok->GetComponent<Blok>() : nullptr;
}

void EngineProstrediCustom::NactiCustom() {
    if (bloky.empty()) eng::LogError("<color=red>EngineProstrediCustom: zadne bloky, vlastni prostredi je vypnute</color>");
    for (int i = 0; i < int(tlacitka.size()); ++i) {
        // A stored 9 with six templates loads as 5, without rewriting the setting. The inner max
        // keeps the upper bound at 0 for an empty list, since clamp needs bounds in order.
        const int b = std::clamp(UlozenyIndex(i), 0, std::max(0, int(bloky.size()) - 1));
        eng::Transform* blok = Sablona(b);
        VlozDoVzhledu(i, blok);
        if (CustomBlokPanel* p = PanelSlotu(i)) p->NastavGrafiku(blok);
    }
    NastavAktivitu();
}

bool EngineProstrediCustom::NastavSlot(int slot, int n) {
    if (bloky.empty()) {
        eng::LogError("<color=red>EngineProstrediCustom: zadne bloky, slot zustava prazdny</color>");
        return false;
    }
    // Choices stop at the ends instead of wrapping: one step past index 5 of six stays at 5. The
    // empty list was turned away above, so the upper bound is at least 0.
    n = std::clamp(n, 0, int(bloky.size()) - 1);
    eng::Prefs::SetInt(Klic(slot), n);
    eng::Transform* blok = Sablona(n);
    VlozDoVzhledu(slot, blok);
    if (CustomBlokPanel* p = PanelSlotu(slot)) p->NastavGrafiku(blok);
    NastavAktivitu();
    return true;
}

// Runs after each slot change and so overrides a state the player set by the toggle; one filled
// entry is enough.
void EngineProstrediCustom::NastavAktivitu() {
    bool nejaky = false;
    if (prostredi)
        for (const ProstrediVzhled::Prostredi& p : prostredi->prostredi) nejaky = nejaky || p.blok;
    Aktivni(nejaky);
}

void EngineProstrediCustom::Aktivni(bool stav) {
    aktivni = stav;
    if (toggleAktivni) toggleAktivni->NastavStav(stav);
    ZobrazPopisek();
}

void EngineProstrediCustom::NastavAktivituToggle() {
    // Changes only the state, so the slots keep their templates while the environment is off.
    if (toggleAktivni) Aktivni(toggleAktivni->VratToggleNastaveni());
}

void EngineProstrediCustom::ZobrazPopisek() {
    if (customizedVarovani) customizedVarovani->SetActive(aktivni);
    if (customizedPopisek) customizedPopisek->SetActive(!aktivni);
}

void CustomBlokPanel::NastavBlok(int posun) {
    // posun is relative to the stored index, and NastavSlot does the clamping.
    if (EngineProstrediCustom* c = EngineProstrediCustom::instance)
        c->NastavSlot(indexPozice, EngineProstrediCustom::UlozenyIndex(indexPozice) + posun);
}

void CustomBlokPanel::NastavGrafiku(eng::Transform* blok) {
    BlokNahled* n = blok ? blok->GetComponent<BlokNahled>() : nullptr;
    if (nahled) {
        // A template without a preview shows plain white, while an empty slot shows black with the
        // cross.
        nahled->SetTexture(n ? n->nahled : nullptr);
        nahled->SetColor(blok ? eng::Color(1, 1, 1, 1) : eng::Color(0, 0, 0, 1));
    }
    if (krizek) krizek->SetActive(!blok);
}

}  // namespace hra
