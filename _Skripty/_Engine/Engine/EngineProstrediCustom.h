#pragma once
// The player's own corridor: slot panels each choose one segment template (or none) for one
// entry of the custom look. The choices are kept in the settings store; while any slot holds a
// template the custom environment is on, the arcade modes fly it and the run is not compared.
#include <string>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/CustomBlokPanel.h"
#include "engine/core/world.h"

namespace hra {

class EngineProstrediCustom : public eng::Component {
public:
    static constexpr const char* kKlic = "UlozeneCustom_";

    eng::Ref<ProstrediVzhled> prostredi;
    // The choosable segment templates; an empty entry stands for no segment.
    std::vector<eng::Ref<eng::Transform>> bloky;
    std::vector<eng::Ref<CustomBlokPanel>> tlacitka;
    // Its panel-shown hook calls ZobrazPopisek.
    eng::Ref<eng::GameObject> customizedPanel;
    eng::Ref<eng::GameObject> customizedVarovani;
    eng::Ref<eng::GameObject> customizedPopisek;
    eng::Ref<GUIToggleNastaveni_V2> toggleAktivni;
    bool aktivni = false;

    static inline EngineProstrediCustom* instance = nullptr;

    static std::string Klic(int slot) { return kKlic + std::to_string(slot); }
    // The stored template index of a slot (0 when absent).
    static int UlozenyIndex(int slot);

    bool Aktivni() const { return aktivni; }
    // Also sets the toggle, without its change.
    void Aktivni(bool stav);
    // The toggle's change: its stored value.
    void NastavAktivituToggle();
    // On while any entry of the custom look has a template.
    void NastavAktivitu();
    void NactiCustom();
    void ZobrazPopisek();

    // Stores index n (clamped into the list) for the slot, puts its template into the look and
    // derives the state again; false, logged, when there is nothing to choose from.
    bool NastavSlot(int slot, int n);

    void Awake() override;
    void OnDestroy() override;

private:
    // The template at a valid index, null for an empty entry.
    eng::Transform* Sablona(int index) const;
    void VlozDoVzhledu(int slot, eng::Transform* blok);
    CustomBlokPanel* PanelSlotu(int slot) const;
};

}  // namespace hra
