#pragma once
// A number that eases toward its target in real time, jumping there when the count takes too
// long, with a fill between a minimum and a maximum, a text template and a counting sound.
#include <string>

#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace hra {

class GUIZvetsujHodnotu_V2 : public eng::Component {
public:
    using PocetDesetinnychMist = zvetsuj::PocetDesetinnychMist;
    using AktivaceZvuk = zvetsuj::AktivaceZvuk;

    struct DebugNastaveni {
        struct Spousteni {
            bool aktivni = false;
            float cas = 1;
        };
        Spousteni spousteni;
    };
    struct CekaniNastaveni {
        bool aktivni = false;
        float cas = 4;
    };
    struct RychlostNastaveni {
        float cislo = 100;
        float progress = 100;
    };
    struct MaskaNastaveni {
        std::string textCisla = "KILLED */#";
        std::string maskaCisla = "*";
        std::string maskaCislaMaximum = "#";
    };
    struct RozsahNastaveni {
        float minimum = 0;
        float maximum = 600;
    };
    struct ZvukNastaveni {
        AktivaceZvuk aktivace = AktivaceZvuk::BezZvuku;
        eng::Ref<eng::AudioSource> audioSource;
    };
    struct Komponenty {
        eng::Ref<eng::Text> text;
        eng::Ref<eng::Image> progress;
        eng::Ref<hra::GUILokalizaceText> GUILokalizaceText;
    };

    DebugNastaveni debug;
    bool aktivni = true;
    CekaniNastaveni cekani;
    bool onEnableReset = true;
    float maximalniDobaAnimace = 4;
    PocetDesetinnychMist pocetDesetinnychMist = PocetDesetinnychMist::_0;
    RychlostNastaveni rychlost;
    MaskaNastaveni maska;
    RozsahNastaveni rozsah;
    ZvukNastaveni zvuk;
    Komponenty komponenty;

    float Cislo() const { return cislo_; }
    void SetCislo(float c) { cislo_ = c; }
    void NastavCislo(float cis) { cislo_ = cis; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void NastavPocatecniHodnotu(float pocatecniHodnota);
    void ResetujPocitani();
    void NastavText();
    void AktualizujHodnoty();
    void NastavZvuk(bool stav);

    float CisloPocitadlo() const { return cisloPocitadlo; }
    float CisloAnimace() const { return cisloAnimace; }

private:
    eng::Routine Cekani();

    float cisloAnimace = 0;
    float cisloPocitadlo = 0;
    bool cekaniSpoustec = false;
    bool nastavenaPocatecni = false;
    bool celeCislo = false;
    float casAnimace = 0;
    const char* format = "F0";
    float cislo_ = 0;
    zvetsuj::Napis napis;
};

}  // namespace hra
