#pragma once
// A number that counts toward its target at a steady rate in real time, with a fill between a
// minimum and a maximum, a text template and a counting sound. Callers write the target and
// the range directly.
#include <string>

#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"

namespace hra {

class GUIZvetsujHodnotu : public zvetsuj::Pocitadlo {
public:
    using Zvuk = AktivaceZvuk;

    // In the order a counting frame reads them.
    float cislo = 300;
    float cisloMinimum = 0;
    float cisloMaximum = 600;
    float rychlostCisla = 100;
    float rychlostProgressu = 100;
    Zvuk zvuk = Zvuk::BezZvuku;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Text> text;
    zvetsuj::SablonaTextu textCisla = "KILLED */#";
    zvetsuj::SablonaTextu maskaCisla = "*";
    zvetsuj::SablonaTextu maskaCislaMaximum = "#";
    eng::Ref<hra::GUILokalizaceText> GUILokalizaceText;

    void OnEnable() override;

    void NastavPocatecniHodnotu(float pocatecniHodnota);
    void NastavText() override;
    void AktualizujHodnoty() override;
    void NastavZvuk(bool stav) override;

private:
    eng::Image* Vypln() const override { return progress.get(); }
};

}  // namespace hra
