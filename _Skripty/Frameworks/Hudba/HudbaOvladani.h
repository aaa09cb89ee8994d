#pragma once
// The music volume controls of a settings panel (slider, toggle, up and down buttons), bound to
// the stored volume "hudbaHlasitost", in two generations: the grouped `HudbaOvladani_V2` and
// the older flat `HudbaOvladani`. Both share the behaviour of `HudbaOvladaniZaklad`.
#include <string>

#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace hra {

class HudbaOvladaniZaklad : public eng::Component {
public:
    void ProvedSlider();
    void ProvedToggle();
    void ProvedTlacitkoNahoru() { ProvedTlacitko(1); }
    void ProvedTlacitkoDolu() { ProvedTlacitko(-1); }
    void ProvedTlacitko(int smer);
    void NastavHlasitostText();
    void SpustHudbu();

    void OnEnable() override;

protected:
    // What a generation's fields say, read fresh at every use.
    struct Vazby {
        HudbaSpoustec* spoustec = nullptr;
        eng::Text* text = nullptr;
        int textNasobic = 100;
        const std::string* postfix = nullptr;
        bool sliderAktivni = false;
        eng::Slider* slider = nullptr;
        bool toggleAktivni = false;
        bool invertne = false;
        eng::Toggle* toggle = nullptr;
        bool tlacitkoveAktivni = false;
        float zmena = 0.1f;
    };
    virtual Vazby Pole() const = 0;
    // The volume from which the toggle shows on.
    virtual float PrahToggle() const = 0;
    // The newer generation starts nothing from a stopping trigger.
    virtual bool SpoustiZeZastavovace() const = 0;

private:
    void Zmena(float hlasitost);

    bool nastavujiToggle_ = false;
};

class HudbaOvladani_V2 : public HudbaOvladaniZaklad {
public:
    struct HlasitostNastaveni {
        int nasobic = 100;
        std::string postfix = "%";
        eng::Ref<eng::Text> text;
    };
    struct SliderNastaveni {
        bool aktivni = false;
        eng::Ref<eng::Slider> slider;
    };
    struct ToggleNastaveni {
        bool aktivni = false;
        bool invertne = false;
        eng::Ref<eng::Toggle> toggle;
    };
    struct TlacitkoveNastaveni {
        bool aktivni = false;
        float zmena = 0.1f;
    };

    eng::Ref<HudbaSpoustec> hudbaSpoustec;
    HlasitostNastaveni hlasitost;
    SliderNastaveni slider;
    ToggleNastaveni toggle;
    TlacitkoveNastaveni tlacitkove;

protected:
    Vazby Pole() const override;
    float PrahToggle() const override { return 0.01f; }
    bool SpoustiZeZastavovace() const override { return false; }
};

class HudbaOvladani : public HudbaOvladaniZaklad {
public:
    eng::Ref<HudbaSpoustec> hudbaSpoustec;
    int textHlasitostNasobic = 100;
    std::string textHlasitostPostfix = "%";
    eng::Ref<eng::Text> textHlasitost;
    bool sliderNastaveni = false;
    eng::Ref<eng::Slider> hudbaSlider;
    bool toggleNastaveni = false;
    bool toggleInvertne = false;
    eng::Ref<eng::Toggle> hudbaToggle;
    bool tlacitkoveNastaveni = false;
    float tlacitkoveNastaveniZmena = 0.1f;

protected:
    Vazby Pole() const override;
    float PrahToggle() const override { return 0.99f; }
    bool SpoustiZeZastavovace() const override { return true; }
};

}  // namespace hra
