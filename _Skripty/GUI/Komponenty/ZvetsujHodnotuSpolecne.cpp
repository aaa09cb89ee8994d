#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"

#include <algorithm>
#include <string_view>

#include "engine/core/time.h"
#include "engine/util/format.h"

namespace hra::zvetsuj {
namespace {

void Nahrad(std::string& text, std::string_view maska, std::string_view cim) {
    if (maska.empty()) return;
    for (std::size_t i = text.find(maska); i != std::string::npos; i = text.find(maska, i + cim.size())) {
        text.replace(i, maska.size(), cim);
    }
}

}  // namespace

const char* Format(PocetDesetinnychMist mist) {
    switch (mist) {
        case PocetDesetinnychMist::_1: return "F1";
        case PocetDesetinnychMist::_2: return "F2";
        default: return "F0";
    }
}

void NastavZvuk(AktivaceZvuk aktivace, eng::AudioSource* zdroj, bool stav) {
    if (!zdroj) return;
    switch (aktivace) {
        case AktivaceZvuk::Aktivuj: zdroj->SetEnabled(stav); break;
        case AktivaceZvuk::Deaktivuj:
            if (zdroj->enabled()) zdroj->SetEnabled(false);
            break;
        default: break;
    }
}

void NastavVypln(eng::Image& progress, float hodnota, float minimum, float maximum) {
    float rozsah = maximum - minimum;
    progress.SetFillAmount(rozsah == 0 ? 0 : std::clamp((hodnota - minimum) / rozsah, 0.f, 1.f));
}

void Napis::Zapis(eng::Text& text, const std::string& sablona, const std::string& maska,
                  const std::string& maskaMaximum, float cislo, const char* format, float maximum) {
    if (platny_ && cislo == cislo_ && format == format_ && maximum == maximum_ && sablona == sablona_) return;
    platny_ = true;
    sablona_ = sablona;
    cislo_ = cislo;
    format_ = format;
    maximum_ = maximum;
    vysledek_ = sablona;
    Nahrad(vysledek_, maska, eng::Format(cislo, format));
    Nahrad(vysledek_, maskaMaximum, eng::Format(maximum, "G"));
    text.SetText(vysledek_);
}

void Pocitadlo::Awake() {
    format = Format(pocetDesetinnychMist);
    celeCislo = pocetDesetinnychMist == PocetDesetinnychMist::_0;
    if (cekani.aktivni) StartRoutine(Cekani());
}

eng::Routine Pocitadlo::Cekani() {
    cekaniSpoustec = true;
    co_await eng::WaitRealSeconds(cekani.cas);
    cekaniSpoustec = false;
}

void Pocitadlo::Update() {
    if (aktivni && !cekaniSpoustec) AktualizujHodnoty();
}

void Pocitadlo::ResetujPocitani() {
    if (!nastavenaPocatecni) cisloPocitadlo = 0;
    if (eng::Image* p = Vypln()) p->SetFillAmount(0);
    NastavText();
    NastavZvuk(false);
}

}  // namespace hra::zvetsuj
