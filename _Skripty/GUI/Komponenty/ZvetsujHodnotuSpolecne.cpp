#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/time.h"
#include "engine/util/format.h"

namespace hra::zvetsuj {
namespace {

// A whole number in "F0" is its digits: written straight into `buf`, the counters' common case
// costs no general formatting. Zero keeps the general path for its sign.
std::string_view CisloText(float cislo, const char* format, char (&buf)[32], std::string& jinak) {
    if (std::strcmp(format, "F0") == 0 && cislo != 0 && std::trunc(cislo) == cislo && std::fabs(cislo) < 1e15f) {
        auto [konec, chyba] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(cislo));
        if (chyba == std::errc()) return std::string_view(buf, std::size_t(konec - buf));
    }
    jinak = eng::Format(cislo, format);
    return jinak;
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

// The maximum's masks of a stretch of the template's own text.
void Napis::PridejText(std::size_t od, std::size_t delka, const std::string& maskaMaximum) {
    const std::size_t konec = od + delka;
    if (!maskaMaximum.empty())
        for (std::size_t i = sablona_.find(maskaMaximum, od); i != std::string::npos && i + maskaMaximum.size() <= konec;
             i = sablona_.find(maskaMaximum, od)) {
            kusy_.push_back({Kus::Typ::Text, od, i - od});
            kusy_.push_back({Kus::Typ::Maximum});
            od = i + maskaMaximum.size();
        }
    kusy_.push_back({Kus::Typ::Text, od, konec - od});
}

void Napis::Rozloz(const std::string& maska, const std::string& maskaMaximum) {
    maska_ = maska;
    maskaMaximum_ = maskaMaximum;
    kusy_.clear();
    std::size_t od = 0;
    if (!maska.empty())
        for (std::size_t i = sablona_.find(maska); i != std::string::npos; i = sablona_.find(maska, od)) {
            PridejText(od, i - od, maskaMaximum);
            kusy_.push_back({Kus::Typ::Cislo});
            od = i + maska.size();
        }
    PridejText(od, sablona_.size() - od, maskaMaximum);
}

void Napis::Zapis(eng::Text& text, const std::string& sablona, const std::string& maska,
                  const std::string& maskaMaximum, float cislo, const char* format, float maximum) {
    const bool stejnaSablona = platny_ && sablona == sablona_ && maska == maska_ && maskaMaximum == maskaMaximum_;
    if (stejnaSablona && cislo == cislo_ && format == format_ && maximum == maximum_) return;
    if (!platny_ || maximum != maximum_) maximumText_ = eng::Format(maximum, "G");
    if (!stejnaSablona) {
        sablona_ = sablona;
        Rozloz(maska, maskaMaximum);
    }
    platny_ = true;
    cislo_ = cislo;
    format_ = format;
    maximum_ = maximum;
    char buf[32];
    const std::string_view cisloText = CisloText(cislo, format, buf, cisloText_);
    vysledek_.clear();
    for (const Kus& k : kusy_) {
        if (k.typ == Kus::Typ::Cislo) vysledek_ += cisloText;
        else if (k.typ == Kus::Typ::Maximum) vysledek_ += maximumText_;
        else vysledek_.append(sablona_, k.od, k.delka);
    }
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
