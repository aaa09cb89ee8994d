/*
 * Turns slider, toggle and button input into the stored music volume, and starts or stops the
 * music to match. The shared base does the work through Pole(), where each generation maps its own
 * fields to one Vazby. The volume is stored before the music is started, because HudbaManager
 * reads it from the preferences. OnEnable goes the other way and puts the stored volume on the
 * controls.
 */
#include "_Skripty/Frameworks/Hudba/HudbaOvladani.h"

#include <algorithm>
#include <fmt/format.h>

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "engine/store/prefs.h"

namespace hra {
namespace {

constexpr const char* kKlic = "hudbaHlasitost";

float Ulozena() { return eng::Prefs::GetFloat(kKlic); }

void Zastav() {
    if (HudbaManager::instance) HudbaManager::instance->ZastavHudbu();
}

}  // namespace

void HudbaOvladaniZaklad::SpustHudbu() {
    HudbaManager* hudba = HudbaManager::instance;
    if (!hudba) return;
    HudbaSpoustec* spoustec = Pole().spoustec;
    if (spoustec && spoustec->zastavHudbu && !SpoustiZeZastavovace()) return;
    // A playing track only takes the new volume.
    if (spoustec && !spoustec->kolekce.empty()) hudba->SpustHudbuNovou(spoustec->kolekce);
    else hudba->SpustHudbuNovou();
}

void HudbaOvladaniZaklad::Zmena(float hlasitost) {
    if (hlasitost != 0) SpustHudbu();
    else Zastav();
}

void HudbaOvladaniZaklad::ProvedSlider() {
    Vazby p = Pole();
    if (!p.slider) return;
    eng::Prefs::SetFloat(kKlic, p.slider->value());
    if (HudbaManager::instance) Zmena(p.slider->value());
    NastavHlasitostText();
}

void HudbaOvladaniZaklad::ProvedTlacitko(int smer) {
    // From 0.95 a step of 0.1 up gives 1.05, held to 1. From 0.05 a step down is held to 0, which
    // makes Zmena stop the music.
    float hlasitost = std::clamp(Ulozena() + Pole().zmena * float(smer), 0.f, 1.f);
    eng::Prefs::SetFloat(kKlic, hlasitost);
    NastavHlasitostText();
    Zmena(hlasitost);
}

void HudbaOvladaniZaklad::ProvedToggle() {
    Vazby p = Pole();
    if (nastavujiToggle_ || !p.toggle) return;
    // Without invertne an off toggle means silence; with it, an on toggle does.
    if (p.toggle->isOn() == p.invertne) {
        eng::Prefs::SetFloat(kKlic, 0);
        Zastav();
    } else {
        eng::Prefs::SetFloat(kKlic, HudbaManager::instance ? HudbaManager::instance->defaultniHlasitost : 1.f);
        SpustHudbu();
    }
}

void HudbaOvladaniZaklad::NastavHlasitostText() {
    Vazby p = Pole();
    if (!p.text) return;
    // The fraction is cut, not rounded: 0.555 times 100 shows 55.
    int procenta = int(Ulozena() * float(p.textNasobic));
    p.text->SetText(fmt::format("{}{}", procenta, p.postfix ? *p.postfix : std::string()));
}

void HudbaOvladaniZaklad::OnEnable() {
    Vazby p = Pole();
    if (p.sliderAktivni && p.slider) {
        p.slider->SetValueWithoutNotify(Ulozena());
        NastavHlasitostText();
    }
    if (p.tlacitkoveAktivni) NastavHlasitostText();
    if (p.toggleAktivni && p.toggle) {
        // Keeps ProvedToggle from answering this change, which would replace the player's volume
        // with 0 or the default.
        nastavujiToggle_ = true;
        // Before inversion, a stored 0.5 shows on in HudbaOvladani_V2 (from 0.01) but off in
        // HudbaOvladani (from 0.99).
        p.toggle->SetIsOn((Ulozena() >= PrahToggle()) != p.invertne);
        nastavujiToggle_ = false;
    }
}

// The values fill Vazby by position, so their order must follow its declaration, here and in the
// other Pole.
HudbaOvladaniZaklad::Vazby HudbaOvladani_V2::Pole() const {
    return {hudbaSpoustec.get(), hlasitost.text.get(), hlasitost.nasobic, &hlasitost.postfix, slider.aktivni,
            slider.slider.get(), toggle.aktivni, toggle.invertne, toggle.toggle.get(), tlacitkove.aktivni,
            tlacitkove.zmena};
}

HudbaOvladaniZaklad::Vazby HudbaOvladani::Pole() const {
    return {hudbaSpoustec.get(), textHlasitost.get(), textHlasitostNasobic, &textHlasitostPostfix, sliderNastaveni,
            hudbaSlider.get(), toggleNastaveni, toggleInvertne, hudbaToggle.get(), tlacitkoveNastaveni,
            tlacitkoveNastaveniZmena};
}

}  // namespace hra
