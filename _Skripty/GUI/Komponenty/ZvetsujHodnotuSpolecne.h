#pragma once
// What both counter generations share: the decimals choice, the counting sound, the fill, the
// text written from the template, and the component's switch, start delay and counted numbers.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hra::zvetsuj {

enum class PocetDesetinnychMist { _0 = 0, _1 = 1, _2 = 2 };
enum class AktivaceZvuk { BezZvuku = 0, Aktivuj = 1, Deaktivuj = 2 };

// "F0", "F1" or "F2"; an out-of-range choice takes no decimals.
const char* Format(PocetDesetinnychMist mist);

void NastavZvuk(AktivaceZvuk aktivace, eng::AudioSource* zdroj, bool stav);

// 0 when the range is empty, else the value's share of it.
void NastavVypln(eng::Image& progress, float hodnota, float minimum, float maximum);

// The template with every number mask replaced by the shown number and every maximum mask by
// the maximum. Writes the text only when what it shows changed, so a settled counter costs
// nothing.
class Napis {
public:
    void Zapis(eng::Text& text, const std::string& sablona, const std::string& maska, const std::string& maskaMaximum,
               float cislo, const char* format, float maximum);
    void Zneplatni() { platny_ = false; }

private:
    // A piece of the template: its own text (a range of it), the number or the maximum.
    struct Kus {
        enum class Typ : unsigned char { Text, Cislo, Maximum } typ;
        std::size_t od = 0, delka = 0;
    };
    // Splits the template at its masks once, so a counting frame only joins the pieces.
    void Rozloz(const std::string& maska, const std::string& maskaMaximum);
    void PridejText(std::size_t od, std::size_t delka, const std::string& maskaMaximum);

    std::string sablona_;
    std::string maska_;
    std::string maskaMaximum_;
    std::vector<Kus> kusy_;
    float cislo_ = 0;
    const char* format_ = nullptr;
    float maximum_ = 0;
    bool platny_ = false;
    std::string vysledek_;
    std::string maximumText_;
    std::string cisloText_;
};

// A counter without its way of counting: switched on by `aktivni`, it counts every frame once
// the optional start delay (real time) has passed. A generation says how it counts and where
// its text, fill and sound are.
class Pocitadlo : public eng::Component {
public:
    using PocetDesetinnychMist = zvetsuj::PocetDesetinnychMist;
    using AktivaceZvuk = zvetsuj::AktivaceZvuk;

    struct CekaniNastaveni {
        bool aktivni = false;
        float cas = 4;
    };

    bool aktivni = true;
    CekaniNastaveni cekani;
    bool onEnableReset = true;
    PocetDesetinnychMist pocetDesetinnychMist = PocetDesetinnychMist::_0;

    void Awake() override;
    void Update() override;

    // Back to the start value (0 unless one was set), an empty fill, the text and no sound.
    void ResetujPocitani();
    virtual void AktualizujHodnoty() = 0;
    virtual void NastavText() = 0;
    virtual void NastavZvuk(bool stav) = 0;

    float CisloPocitadlo() const { return cisloPocitadlo; }
    float CisloAnimace() const { return cisloAnimace; }

protected:
    virtual eng::Image* Vypln() const = 0;
    // The number shows `hodnota` now and starts from it at every later reset.
    void NastavPocatek(float hodnota) {
        nastavenaPocatecni = true;
        cisloPocitadlo = hodnota;
    }

    float cisloAnimace = 0;
    float cisloPocitadlo = 0;
    bool celeCislo = false;
    const char* format = "F0";
    Napis napis;

private:
    eng::Routine Cekani();

    bool cekaniSpoustec = false;
    bool nastavenaPocatecni = false;
};

}  // namespace hra::zvetsuj
