#pragma once
// The quality controls of a settings panel: step buttons with the step text, a high-quality
// toggle, a step slider, a resolution-scale slider with its text and an anti-aliasing slider
// with its text, in two generations (`KvalitaOvladani_V2` grouped, `KvalitaOvladani` flat). A
// step change is applied to the scene at once; chosen interface objects hide while the player
// changes the quality, so the scene behind shows.
#include <string>
#include <vector>

#include "_Skripty/Kvalita/KvalitaManager.h"
#include "_Skripty/Kvalita/KvalitaObjekt.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hra {

class KvalitaOvladaniZaklad : public eng::Component {
public:
    struct Schovej {
        bool aktivni = false;
        float cas = 3;  // real seconds after the last change
        std::vector<eng::Ref<eng::GameObject>> UI;
    };
    struct ManualniAntialiasingNastaveni {
        eng::Ref<eng::Slider> slider;
        eng::Ref<eng::Text> hodnota;
        std::string postfix = "x";
    };

    void ProvedTlacitkoNahoru() { ProvedTlacitko(1); }
    void ProvedTlacitkoDolu() { ProvedTlacitko(-1); }
    void ProvedToggle();
    void ProvedSlider();
    void ProvedSliderRozliseni();
    void ProvedSliderManualniAntialiasing();
    // The controls from the holder and the store, without acting on them.
    void Obnov();

    void Awake() override { Sesbirej(); }
    void OnEnable() override { Obnov(); }
    void OnDisable() override;

protected:
    struct Vazby {
        const Schovej* schovej = nullptr;
        const ManualniAntialiasingNastaveni* aa = nullptr;
        eng::Slider* rozliseni = nullptr;
        eng::Text* textRozliseni = nullptr;
        bool tlacitkoveAktivni = false;
        eng::Text* textStupne = nullptr;
        bool toggleAktivni = false;
        eng::Toggle* toggle = nullptr;
        bool sliderAktivni = false;
        eng::Slider* slider = nullptr;
    };
    virtual Vazby Pole() const = 0;
    // The older generation knows no second-generation quality objects.
    virtual bool SbiraObjektyV2() const = 0;
    // After the refresh and after every step change.
    virtual void PoZmeneStupne() {}
    KvalitaManager* kvalitaManager() const { return kvalitaManager_.get(); }

private:
    void ProvedTlacitko(int zmena);
    void Sesbirej();
    void PoZmene();
    void TextRozliseni(const Vazby& p) const;
    void TextAA(const Vazby& p) const;
    void ZobrazSchovane();
    eng::Routine Schovavej();

    bool muzuNastavit_ = false;
    bool muzuNastavitAA_ = false;
    eng::Ref<KvalitaManager> kvalitaManager_;
    std::vector<eng::Ref<KvalitaObjekt>> kObjekty_;
    std::vector<eng::Ref<KvalitaObjekt_V2>> kObjektyV2_;
    std::vector<eng::Ref<KvalitaMaterial>> mObjekty_;
    eng::RoutineHandle schovavani_;
    bool initUI_ = false;
    std::vector<eng::Ref<eng::GameObject>> zobrazeneUI_;
};

class KvalitaOvladani_V2 : public KvalitaOvladaniZaklad {
public:
    struct NasobicRozliseniNastaveni {
        eng::Ref<eng::Slider> slider;
        eng::Ref<eng::Text> text;
    };
    struct TlacitkoveNastaveni {
        bool aktivni = false;
        eng::Ref<eng::Text> text;
    };
    struct ToggleNastaveni {
        bool aktivni = false;
        eng::Ref<eng::Toggle> toggle;
    };
    struct SliderNastaveni {
        bool aktivni = false;
        eng::Ref<eng::Slider> slider;
    };

    Schovej schovej;
    ManualniAntialiasingNastaveni manualniAntialiasing;
    NasobicRozliseniNastaveni nasobicRozliseni;
    TlacitkoveNastaveni tlacitkove;
    ToggleNastaveni toggle;
    SliderNastaveni slider;

protected:
    Vazby Pole() const override;
    bool SbiraObjektyV2() const override { return true; }
};

class KvalitaOvladani : public KvalitaOvladaniZaklad {
public:
    ManualniAntialiasingNastaveni manualniAntialiasing;
    Schovej schovej;
    bool tlacitkoveNastaveni = false;
    eng::Ref<eng::Text> textHodnoty;
    bool toggleNastaveni = false;
    eng::Ref<eng::Toggle> kvalitaToggle;
    bool sliderNastaveni = false;
    eng::Ref<eng::Slider> kvalitaSlider;
    eng::Ref<eng::Toggle> extreme;
    eng::Ref<eng::Slider> nasobicRozliseni;
    eng::Ref<eng::Text> textRozliseni;

    void ProvedExtreme() {}
    void Start() override { PoZmeneStupne(); }

protected:
    Vazby Pole() const override;
    bool SbiraObjektyV2() const override { return false; }
    // The extreme toggle is open only in a step with desktop effects.
    void PoZmeneStupne() override;
};

}  // namespace hra
