#pragma once
// The menu button that opens a leaderboard, the list of leaderboards or the achievements. It
// hides itself wherever it starts: no platform here has those screens.
#include "engine/core/world.h"

namespace hra {

class HerniSluzbyTlacitko : public eng::Component {
public:
    enum class Tabulka { SkoreKonkretni = 0, SkoreSeznam = 1, Achievementy = 2 };
    enum class Nepodporovane { Schovat = 0, Varovani = 1, Deaktivovat = 2 };
    enum class Cas { AllTime = 0, Week = 1, Today = 2 };
    enum class Uzivatele { Global = 0, Friends = 1 };

    struct SeznamHracu {
        bool vynutNacteni = false;
        Cas cas = Cas::AllTime;
        Uzivatele uzivatele = Uzivatele::Global;
        int odJakehoHrace = 1;
        int kolikHracu = 1;
    };

    Tabulka tabulka = Tabulka::SkoreKonkretni;
    int indexKonkretniTabulky = 0;
    SeznamHracu seznamHracu;

    void Proved();
    void VynuceniNacteni();
    bool NacitamVynucenim() const { return nacitamVynucenim_; }

    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    bool nacitamVynucenim_ = false;
};

}  // namespace hra
