#pragma once
// A leaderboard view in a menu: asks the headset platform bridge for one table's rows and fills
// a names text, a scores text and a column of avatar images from them. SkoreManagerTabulkaSkupina
// loads and fills several views at once.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace hra {

class SkoreManagerTabulka : public eng::Component {
public:
    enum class TypHracuMobil { Global = 0, Friends = 1 };
    enum class Cas { AllTime = 0, Week = 1, Today = 2 };
    enum class TypHracuOculus { None = 0, Friends = 1 };
    enum class Tabulka { Top = 0, CenteredOrTop = 1 };
    enum class Nenacteny { Schovej = 0, Nacitaci = 1 };

    struct Nastaveni {
        int indexTabulky = 0;
    };
    struct NacteniNastaveni {
        bool automaticky = false;
        int pocetHracu = 10;
        bool vynutNacteni = true;
        bool skorePoslanoCekej = true;
        struct MobilniNastaveni {
            TypHracuMobil filterType = TypHracuMobil::Global;
            Cas timeScope = Cas::AllTime;
        } mobilni;
        struct OculusNastaveni {
            TypHracuOculus filterType = TypHracuOculus::None;
            Tabulka startAt = Tabulka::Top;
        } oculus;
    };
    struct VyplneniNastaveni {
        bool automaticky = true;
        int pocetHracu = 10;
        struct SchovejNastaveni {
            bool aktivni = false;
            eng::Ref<eng::GameObject> objekt;
        } schovej;
        struct JmenoNastaveni {
            bool aktivni = true;
            bool poradiHrace = true;
            bool toUpper = true;
            int maximalniDelka = 14;
            eng::Ref<eng::Text> text;
        } jmeno;
        struct SkoreNastaveni {
            bool aktivni = true;
            eng::Ref<eng::Text> text;
        } skore;
        struct AvatarNastaveni {
            bool aktivni = true;
            Nenacteny nenacteny = Nenacteny::Schovej;
            eng::Ref<eng::Transform> rodic;
            std::vector<eng::Ref<eng::RawImage>> ikonka;
        } avatar;
    };

    std::string popis;
    Nastaveni nastaveni;
    NacteniNastaveni nacteni;
    VyplneniNastaveni vyplneni;

    void ProvedNacteniVyplneniTabulky() { ProvedNacteniVyplneniTabulky(nacteni.vynutNacteni); }
    void ProvedNacteniVyplneniTabulky(bool vynutNacteniOverride);
    void ProvedNacteniTabulky() { ProvedNacteniTabulky(nacteni.vynutNacteni); }
    void ProvedNacteniTabulky(bool vynutNacteniOverride);
    void ProvedVyplneniTabulky();

    void Start() override;

private:
    eng::Routine Schovej();
    eng::Routine Nacteni(bool vynut);
    eng::Routine NacteniVyplneni(bool vynut);
    eng::Routine Vyplneni();
    void VyplnTexty();
    bool Nacteno() const;
};

class SkoreManagerTabulkaSkupina : public eng::Component {
public:
    std::string popis;
    std::vector<eng::Ref<SkoreManagerTabulka>> skoreManagerTabulka;

    void ProvedNacteniVyplneniTabulky();
};

// The name cut to `delka` characters (UTF-8), for the views and the score ladder.
std::string ZkratJmeno(const std::string& jmeno, int delka);
// ASCII letters upper-cased; other characters as they are.
std::string VelkaPismena(std::string text);

}  // namespace hra
