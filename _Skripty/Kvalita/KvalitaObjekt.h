#pragma once
// Quality objects show or hide a scene object (and show a substitute instead) by a minimum
// graphics step and a platform restriction, in two generations; a quality material swaps a
// renderer's material below or above a step.
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace hra {

enum class KvalitaOmezeni { Vypnuto = 0, Mobil = 1, Desktop = 2 };

class KvalitaObjekt_V2 : public eng::Component {
public:
    using Omezeni = KvalitaOmezeni;
    struct Nastaveni {
        Omezeni omezeni = Omezeni::Vypnuto;
        int minimalniStupenGrafiky = 0;
        bool umozniZobrazeni = true;
    };
    struct KomponentyNastaveni {
        // Empty: this object.
        eng::Ref<eng::GameObject> normalni;
        eng::Ref<eng::GameObject> invertni;
    };

    bool autoProved = true;
    Nastaveni nastaveni;
    KomponentyNastaveni komponenty;

    void Proved();
    void Zobraz();
    void Schovej();
    void Start() override;
};

class KvalitaObjekt : public eng::Component {
public:
    using Omezeni = KvalitaOmezeni;

    bool autoProved = true;
    Omezeni omezeni = Omezeni::Vypnuto;
    bool omezeniSchovej = false;  // read nowhere
    int minimalniStupenGrafiky = 0;
    bool umozniZobrazeni = true;
    eng::Ref<eng::GameObject> objekt;
    eng::Ref<eng::GameObject> objektInvertni;

    void Proved();
    void Zobraz();
    void Schovej();
    void Start() override;
};

class KvalitaMaterial : public eng::Component {
public:
    enum class TypPorovnani { nizsi = 0, vyssi = 1 };

    bool autoProved = true;
    TypPorovnani typPorovnani = TypPorovnani::nizsi;
    int stupenGrafiky = 0;
    eng::MaterialPtr novyMaterial;
    eng::Ref<eng::Renderer> meshRenderer;

    void Proved();
    void Awake() override;
    void Start() override;

private:
    void Zapamatuj();

    eng::MaterialPtr puvodniMaterial_;
    bool zapamatovan_ = false;
};

}  // namespace hra
