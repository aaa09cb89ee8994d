#pragma once
// What every settings control does with its key: the first-run default behind its marker and
// the value texts of the sliders.
#include <string>

namespace hra::nastaveni {

// The records every slider generation carries.
struct DebugNastaveni {
    bool potlacVarovani = false;
};
struct DefaultniHodnota {
    bool aktivni = false;
    float hodnota = 1;
};

// key + "_defaultniNastaven" does not hold 1.
bool PrvniSpusteni(const std::string& klic);
// Writes the default float and its marker, with the sliders' log line.
void UlozDefaultSlideru(const std::string& klic, float hodnota);
// Writes the default as 1 or 0 and its marker, with the toggles' log line naming the object.
void UlozDefaultTogglu(const std::string& klic, bool hodnota, const std::string& jmenoObjektu);
// The toggles' save: 1 or 0 and the log line.
void UlozToggle(const std::string& klic, bool zapnuto);
// value x multiplier in fixed point with the decimals, then the postfix: 0.75 -> "75%".
std::string TextHodnoty(float hodnota, float nasobic, int desetinnaMista, const std::string& postfix);
// The sliders' save: the float and its log line.
void UlozHodnotuSlideru(const std::string& klic, float hodnota);

}  // namespace hra::nastaveni
