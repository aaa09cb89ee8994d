#pragma once
// A number that eases toward its target in real time, jumping there when the count takes too
// long, with a fill between a minimum and a maximum, a text template and a counting sound.
#include <string>

#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"

namespace hra {

class GUIZvetsujHodnotu_V2 : public zvetsuj::Pocitadlo {
public:
    struct DebugNastaveni {
        struct Spousteni {
            bool aktivni = false;
            float cas = 1;
        };
        Spousteni spousteni;
    };
    struct RychlostNastaveni {
        float cislo = 100;
        float progress = 100;
    };
    struct MaskaNastaveni {
        zvetsuj::SablonaTextu textCisla = "KILLED */#";
        zvetsuj::SablonaTextu maskaCisla = "*";
        zvetsuj::SablonaTextu maskaCislaMaximum = "#";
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
    float maximalniDobaAnimace = 4;
    RychlostNastaveni rychlost;
    MaskaNastaveni maska;
    RozsahNastaveni rozsah;
    ZvukNastaveni zvuk;
    Komponenty komponenty;

    float Cislo() const { return cislo_; }
    void SetCislo(float c) { cislo_ = c; }
    void NastavCislo(float cis) { cislo_ = cis; }

    void OnEnable() override;

    void NastavPocatecniHodnotu(float pocatecniHodnota);
    void NastavText() override;
    void AktualizujHodnoty() override;
    void NastavZvuk(bool stav) override;

private:
    eng::Image* Vypln() const override { return komponenty.progress.get(); }

    float casAnimace = 0;
    float cislo_ = 0;
};

}  // namespace hra
