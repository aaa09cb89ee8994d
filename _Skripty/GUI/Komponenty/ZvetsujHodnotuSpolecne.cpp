/*
 * Supplies the counters with their text, fill, sound and frame loop. Pocitadlo waits out the start
 * delay and then lets the derived counter step every frame. That counter hands its number to
 * Napis, which splits the template once into runs and afterwards joins those runs with the
 * number's digits. The runs are made again when a template or the maximum changes, or after
 * Zneplatni.
 */
#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>
#include <string_view>

#include "engine/core/time.h"
#include "engine/util/format.h"

namespace hra::zvetsuj {
namespace {

// A whole number in "F0" is its digits: written straight into `buf`, the counters' common case
// costs no general formatting. Zero keeps the general path for its sign.
std::string_view CisloText(float cislo, const char* format, char (&buf)[32], std::string& jinak) {
    const bool f0 = format[0] == 'F' && format[1] == '0' && format[2] == '\0';
    // The bound keeps the cast within long long and the digits within buf; NaN and infinity fail
    // these tests and take the general path.
    if (f0 && cislo != 0 && std::trunc(cislo) == cislo && std::fabs(cislo) < 1e15f) {
        auto [konec, chyba] = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(cislo));
        if (chyba == std::errc()) return std::string_view(buf, std::size_t(konec - buf));
    }
    // The returned view points into buf or into this string, so both must outlive its use.
    jinak = eng::Format(cislo, format);
    return jinak;
}

// A copy of the few characters of a number or a template's run without a library call; longer
// ones go to memcpy.
char* Pripoj(char* cil, const char* z, std::size_t n) {
    // Two fixed-size copies that may overlap cover every length in the range: for 11 characters
    // they write 0 to 7 and 3 to 10. The 4 to 7 case works the same way.
    if (n >= 8 && n <= 16) {
        std::memcpy(cil, z, 8);
        std::memcpy(cil + n - 8, z + n - 8, 8);
    } else if (n >= 4 && n < 8) {
        std::memcpy(cil, z, 4);
        std::memcpy(cil + n - 4, z + n - 4, 4);
    } else if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) cil[i] = z[i];
    } else {
        std::memcpy(cil, z, n);
    }
    return cil + n;
}

}  // namespace

// Returns literals, so the pointer stays valid for good and Napis can compare formats by address.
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
        // Ignores stav: this choice turns the source off whether the count runs or not.
        case AktivaceZvuk::Deaktivuj:
            if (zdroj->enabled()) zdroj->SetEnabled(false);
            break;
        default: break;
    }
}

void NastavVypln(eng::Image& progress, float hodnota, float minimum, float maximum) {
    float rozsah = maximum - minimum;
    // In a range of 0 to 600, 150 fills 0.25 and 900 is held at 1. The test for 0 avoids a
    // division by zero.
    progress.SetFillAmount(rozsah == 0 ? 0 : std::clamp((hodnota - minimum) / rozsah, 0.f, 1.f));
}

std::ostream& operator<<(std::ostream& os, const SablonaTextu& s) { return os << s.str(); }

// A stretch of the template between number masks, its maximum masks replaced.
void Napis::PridejUsek(std::string_view text, std::string_view maskaMaximum, std::string_view maximum) {
    // An empty mask would be found at position 0 forever, so it is skipped.
    if (!maskaMaximum.empty())
        for (std::size_t i = text.find(maskaMaximum); i != std::string_view::npos; i = text.find(maskaMaximum)) {
            useky_.append(text.substr(0, i));
            useky_.append(maximum);
            // The search goes on behind the mask in the template, so a maximum that contains the
            // mask text isn't replaced again.
            text.remove_prefix(i + maskaMaximum.size());
        }
    useky_.append(text);
}

void Napis::Rozloz(std::string_view sablona, std::string_view maska, std::string_view maskaMaximum,
                   std::string_view maximum) {
    useky_.clear();
    konceDalsich_.clear();
    pocetCisel_ = 0;
    if (!maska.empty())
        for (std::size_t i = sablona.find(maska); i != std::string_view::npos; i = sablona.find(maska)) {
            PridejUsek(sablona.substr(0, i), maskaMaximum, maximum);
            if (pocetCisel_++ == 0) konecPrvniho_ = useky_.size();
            else konceDalsich_.push_back(useky_.size());
            sablona.remove_prefix(i + maska.size());
        }
    PridejUsek(sablona, maskaMaximum, maximum);
    // Without a number mask the whole text is the first run, and no number gets written.
    if (pocetCisel_ == 0) konecPrvniho_ = useky_.size();
}

bool Napis::StejnaSablona(const SablonaTextu& sablona, const SablonaTextu& maska,
                          const SablonaTextu& maskaMaximum) const {
    // Every template's count starts at 0, so equal counts mean the same text only together with
    // equal addresses.
    return platny_ && &sablona == sablona_ && &maska == maska_ && &maskaMaximum == maskaMaximum_ &&
           sablona.verze() == verze_[0] && maska.verze() == verze_[1] && maskaMaximum.verze() == verze_[2];
}

// Joined on the stack when short (the counters' usual case), else in the kept string.
void Napis::ZapisSlozene(eng::Text& text, std::string_view cisloText) {
    const char* useky = useky_.data();
    // For the runs "KILLED /600" and the number 250 this is 11 + 1 * 3 = 14 characters.
    const std::size_t delka = useky_.size() + pocetCisel_ * cisloText.size();
    char zasobnik[128];
    char* cil = zasobnik;
    if (delka > sizeof zasobnik) {
        vysledek_.resize(delka);
        cil = vysledek_.data();
    }
    char* p = Pripoj(cil, useky, konecPrvniho_);
    std::size_t od = konecPrvniho_;
    for (std::uint32_t i = 1; i <= pocetCisel_; ++i) {
        // Number i stands before run i, counting runs from 0. The last run has no stored end; it
        // reaches to the end of useky_.
        const std::size_t konec = i < pocetCisel_ ? konceDalsich_[i - 1] : useky_.size();
        p = Pripoj(p, cisloText.data(), cisloText.size());
        p = Pripoj(p, useky + od, konec - od);
        od = konec;
    }
    text.SetText(std::string_view(cil, delka));
}

void Napis::Zapis(eng::Text& text, const SablonaTextu& sablona, const SablonaTextu& maska,
                  const SablonaTextu& maskaMaximum, float cislo, const char* format, float maximum) {
    const bool stejnaSablona = StejnaSablona(sablona, maska, maskaMaximum);
    // The text component isn't compared, so writing to a different one needs Zneplatni first.
    if (stejnaSablona && cislo == cislo_ && format == format_ && maximum == maximum_) return;
    // A change of the number or format alone keeps the runs.
    if (!stejnaSablona || maximum != maximum_) {
        Rozloz(sablona.str(), maska.str(), maskaMaximum.str(), eng::Format(maximum, "G"));
        sablona_ = &sablona;
        maska_ = &maska;
        maskaMaximum_ = &maskaMaximum;
        verze_[0] = sablona.verze();
        verze_[1] = maska.verze();
        verze_[2] = maskaMaximum.verze();
    }
    platny_ = true;
    cislo_ = cislo;
    format_ = format;
    maximum_ = maximum;
    char buf[32];
    ZapisSlozene(text, CisloText(cislo, format, buf, cisloText_));
}

void Pocitadlo::Awake() {
    // Both values are derived here once; a later change of pocetDesetinnychMist doesn't reach
    // them.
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
    // The delay holds back just this per-frame call; a direct call of AktualizujHodnoty still
    // counts.
    if (aktivni && !cekaniSpoustec) AktualizujHodnoty();
}

void Pocitadlo::ResetujPocitani() {
    if (!nastavenaPocatecni) cisloPocitadlo = 0;
    if (eng::Image* p = Vypln()) p->SetFillAmount(0);
    // Written after the number is reset, so the text doesn't keep the old count.
    NastavText();
    NastavZvuk(false);
}

}  // namespace hra::zvetsuj
