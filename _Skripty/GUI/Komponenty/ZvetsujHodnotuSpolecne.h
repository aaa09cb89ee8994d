#pragma once
// What both counter generations share: the decimals choice, the counting sound, the fill, the
// text written from the template, and the component's switch, start delay and counted numbers.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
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

// A text template that counts its changes, so a counting frame needs no comparison to know
// that its template stands. Reads as the string it holds.
class SablonaTextu {
public:
    SablonaTextu() = default;
    SablonaTextu(const char* text) : text_(text) {}
    SablonaTextu(std::string text) : text_(std::move(text)) {}
    SablonaTextu(const SablonaTextu&) = default;
    SablonaTextu& operator=(const SablonaTextu& o) { return *this = o.text_; }
    SablonaTextu& operator=(std::string text) {
        text_ = std::move(text);
        ++verze_;
        return *this;
    }
    SablonaTextu& operator=(const char* text) { return *this = std::string(text); }

    operator const std::string&() const { return text_; }
    const std::string& str() const { return text_; }
    std::uint32_t verze() const { return verze_; }
    friend bool operator==(const SablonaTextu& a, std::string_view b) { return a.text_ == b; }
    friend std::ostream& operator<<(std::ostream& os, const SablonaTextu& s);

private:
    std::string text_;
    std::uint32_t verze_ = 0;
};

// The template with every number mask replaced by the shown number and every maximum mask by
// the maximum. Writes the text only when what it shows changed, so a settled counter costs
// nothing; a counting one only joins its number with the template's ready runs.
class Napis {
public:
    void Zapis(eng::Text& text, const SablonaTextu& sablona, const SablonaTextu& maska,
               const SablonaTextu& maskaMaximum, float cislo, const char* format, float maximum);
    void Zneplatni() { platny_ = false; }

private:
    // Splits the template at its number masks into runs, each with its maximum masks filled in,
    // so a counting frame only joins the runs and the number.
    void Rozloz(std::string_view sablona, std::string_view maska, std::string_view maskaMaximum,
                std::string_view maximum);
    void PridejUsek(std::string_view text, std::string_view maskaMaximum, std::string_view maximum);
    bool StejnaSablona(const SablonaTextu& sablona, const SablonaTextu& maska, const SablonaTextu& maskaMaximum) const;
    void ZapisSlozene(eng::Text& text, std::string_view cisloText);

    // What a counting frame reads comes first, close together.
    bool platny_ = false;
    float cislo_ = 0;
    float maximum_ = 0;
    const char* format_ = nullptr;
    // Which templates the runs were made from: the objects and their change counts.
    const SablonaTextu* sablona_ = nullptr;
    const SablonaTextu* maska_ = nullptr;
    const SablonaTextu* maskaMaximum_ = nullptr;
    std::uint32_t verze_[3] = {};
    // The runs end to end; the number stands between two runs. The first run's end is kept
    // apart, so a template with one number needs no list of ends.
    std::uint32_t pocetCisel_ = 0;
    std::size_t konecPrvniho_ = 0;
    std::string useky_;
    std::vector<std::size_t> konceDalsich_;
    std::string vysledek_;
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

private:
    eng::Routine Cekani();

    bool cekaniSpoustec = false;
    bool nastavenaPocatecni = false;

protected:
    // Last, after the fields every frame reads.
    Napis napis;
};

}  // namespace hra::zvetsuj
