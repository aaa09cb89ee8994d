#pragma once
// Shows and hides panels with an optional delay, alpha fade and slide, with companion objects
// switched by the state; can hide them after a time without input and show them on input.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace hra {

class SubPanel_ZobrazSchovej : public eng::Component {
public:
    enum class PocatecniStav { Schovany = 0, Zobrazeny = 1 };
    struct NecinnostNastaveni {
        bool aktivni = false;
        float casSchovani = 3;
    };
    struct PruhlednostNastaveni {
        bool aktivni = false;
        float rychlost = 4;
    };
    struct ViditelnostNastaveni {
        bool aktivni = false;
        float cas = 0;
        PruhlednostNastaveni pruhlednost;
    };
    struct PoziceNastaveni {
        eng::Vector3 zobrazena{0.f};
        eng::Vector3 schovana{0.f};
    };
    struct PosunNastaveni {
        bool aktivni = false;
        float rychlostAnimace = 1;
        PoziceNastaveni pozice;
    };
    struct PomocneNastaveni {
        bool aktivni = false;
        std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
    };
    struct PanelNastaveni {
        std::string popis;
        eng::Ref<eng::GameObject> panel;
        ViditelnostNastaveni viditelnost;
        PosunNastaveni posun;
        PomocneNastaveni pomocne;
        eng::Event<> metody;
    };

    PocatecniStav pocatecni = PocatecniStav::Schovany;
    NecinnostNastaveni necinnost;
    std::vector<PanelNastaveni> panel;

    void Proved();
    void Proved(bool stav);
    bool SoucasnyStav() const { return soucasnyStav_; }

    void Awake() override;

private:
    // Each entry has its own slide and fade, so a later entry's routine never cuts an
    // earlier one's off.
    struct Beh {
        eng::RoutineHandle posun, viditelnost;
        std::vector<eng::Ref<eng::Graphic>> grafika;
    };

    void Prepni(int i);
    eng::Routine Viditelnost(int i, bool stav);
    eng::Routine Posun(int i, eng::Vector3 cil);
    eng::Routine Necinnost();
    void NastavPruhlednost(int i, float alpha);
    static bool Vstup();

    float pocitadlo_ = 0;
    bool soucasnyStav_ = false;
    std::vector<Beh> beh_;
    std::vector<eng::Graphic*> nalezene_;
};

}  // namespace hra
