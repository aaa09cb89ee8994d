#pragma once
// What both counter generations share: the decimals choice, the counting sound, the fill and
// the text written from the template.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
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

}  // namespace hra::zvetsuj
