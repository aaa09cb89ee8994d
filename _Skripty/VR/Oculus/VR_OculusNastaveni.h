#pragma once
// The headset's display settings through the vendor runtime: space warp, fixed foveation with
// the player's stored level, and the display refresh rate (the highest offered, or the rate
// the headset had at start), shown in hertz.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hra {

class VR_OculusNastaveni : public eng::Component {
public:
    struct FrekvenceNastaveni {
        bool defaultneNejvyssi = true;
        std::string postfix = "Hz";
        eng::Ref<eng::Text> hodnota;
        eng::Ref<eng::Toggle> toggle;
    };
    struct FFRNastaveni {
        enum class TypFFR { Off = 0, Low = 1, Medium = 2, High = 3, HighTop = 4 };
        TypFFR nastaveni = TypFFR::Off;
        bool dynamicky = false;
    };
    struct ApplicationSpacewarpNastaveni {
        bool aktivni = false;
    };

    FrekvenceNastaveni frekvence;
    FFRNastaveni FFR;
    ApplicationSpacewarpNastaveni applicationSpaceWarp;
    // The display rate of the process's first initialisation; up to 1: not taken yet.
    static inline float defaultniFrekvence = 0;
    static inline VR_OculusNastaveni* instance = nullptr;

    void ProvedNejvyssiFrekvenciToggle();
    void FFROff() { NastavFFR(0, "FFR Off"); }
    void FFRLow() { NastavFFR(1, "FFR Low"); }
    void FFRMedium() { NastavFFR(2, "FFR Medium"); }
    void FFRHigh() { NastavFFR(3, "FFR High"); }
    void FFRDynamicky(bool stav);
    static int FFRKonverze(int ffr) { return ffr >= 1 && ffr <= 4 ? ffr : 0; }
    void NastavFrekvenci();
    void UlozDefaultniFrekvenci();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void NastavFFR(int uroven, const char* log);
    void Nejvyssi();
    void Puvodni();
    eng::Routine InitRutina();
    eng::Routine TextFrekvence();

    std::string keyNejvyssiFrekvence_ = "VROculusNejvyssiFrekvence";
    std::string zapametFFR_ = "VROculus_FFR";
    eng::RoutineHandle text_;
};

}  // namespace hra
