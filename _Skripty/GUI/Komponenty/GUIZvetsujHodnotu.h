#pragma once
// A number that counts toward its target at a steady rate in real time, with a fill between a
// minimum and a maximum, a text template and a counting sound. Callers write the target and
// the range directly.
#include <string>

#include "_Skripty/GUI/Komponenty/ZvetsujHodnotuSpolecne.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace hra {

class GUIZvetsujHodnotu : public eng::Component {
public:
    using PocetDesetinnychMist = zvetsuj::PocetDesetinnychMist;
    using Zvuk = zvetsuj::AktivaceZvuk;

    struct CekaniNastaveni {
        bool aktivni = false;
        float cas = 4;
    };

    bool aktivni = true;
    CekaniNastaveni cekani;
    bool onEnableReset = true;
    float cislo = 300;
    float cisloMinimum = 0;
    float cisloMaximum = 600;
    PocetDesetinnychMist pocetDesetinnychMist = PocetDesetinnychMist::_0;
    float rychlostCisla = 100;
    float rychlostProgressu = 100;
    std::string textCisla = "KILLED */#";
    std::string maskaCisla = "*";
    std::string maskaCislaMaximum = "#";
    Zvuk zvuk = Zvuk::BezZvuku;
    eng::Ref<eng::AudioSource> audioSource;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::Image> progress;
    eng::Ref<hra::GUILokalizaceText> GUILokalizaceText;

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
    const char* format = "F0";
    zvetsuj::Napis napis;
};

}  // namespace hra
