#pragma once
// Keeps one best score under one key of the protected store: compares a finished score with
// it, stores a better one (the first one too) and marks it for the leaderboard send, and
// writes the result screen's texts. Each label may have a translation table, with its English
// text as the fallback.
#include <string>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "engine/core/event.h"

namespace hra {

class NejlepsiSkoreManager_V2 : public eng::Component {
public:
    enum class NejlepsiSkoreTyp { VetsiJeLepsi = 0, MensiJeLepsi = 1 };
    enum class TypSkore { Int = 0, Float = 1 };
    enum class PPKlicNastaveni { Vypnuto = 0, Obecne = 1, LevelManager = 2 };

    struct Nastaveni {
        NejlepsiSkoreTyp typ = NejlepsiSkoreTyp::VetsiJeLepsi;
        TypSkore skore = TypSkore::Int;
        int desetinnychMist = 0;
    };
    struct ObecneNastaveni {
        bool nazevSceny = true;
        std::string postfix = "_skore";
    };
    struct ZapametNastaveni {
        PPKlicNastaveni generovani = PPKlicNastaveni::Vypnuto;
        ObecneNastaveni obecne;
        std::string klic = "nejlepsiSkore";
    };
    class PadloNejlepsiSkoreNastaveni {
    public:
        eng::Event<> metody;
        bool MetodaVolana() const { return metodaVolana_; }

    private:
        friend class NejlepsiSkoreManager_V2;
        bool metodaVolana_ = false;
    };
    using Tabulka = eng::Ref<GUILokalizaceText>;

    struct Hra {
        std::string napis = "YOUR BEST<br>";
        Tabulka lokalizace;
        eng::Ref<eng::Text> text;
    };
    struct Dohrano {
        struct Nastaveni {
            bool autoNacti = false;
            bool aditivni = false;
        };
        struct Normalni {
            std::string napis = "BEST<br>";
            std::string barvaHodnoty;
            Tabulka lokalizace;
        };
        struct Zadne {
            std::string napis = "NO BEST";
            Tabulka lokalizace;
        };
        struct Prekonano {
            std::string napis = "NEW BEST SCORE<br>";
            Tabulka lokalizace;
        };
        Nastaveni nastaveni;
        Normalni normalni;
        Zadne zadne;
        Prekonano prekonano;
        eng::Ref<eng::Text> text;
    };
    struct NejlepsiSkore {
        Hra hra;
        Dohrano dohrano;
    };
    struct SoucasneSkore {
        struct Dohrano {
            std::string napis = "YOUR SCORE<br>";
            std::string barvaHodnoty;
            Tabulka lokalizace;
            eng::Ref<eng::Text> text;
            eng::Ref<GUIZvetsujHodnotu_V2> zvetsuj;
        };
        Dohrano dohrano;
    };

    std::string popis;
    Nastaveni nastaveni;
    ZapametNastaveni zapamet;
    PadloNejlepsiSkoreNastaveni padloNejlepsiSkore;
    NejlepsiSkore nejlepsiSkore;
    SoucasneSkore soucasneSkore;

    bool ZapisNejlepsiSkore(int skore) { return PorovnaniSkore(float(skore)); }
    bool ZapisNejlepsiSkore(float skore) { return PorovnaniSkore(skore); }
    // True on a new record; a first score is stored but is no record.
    bool PorovnaniSkore(float skore);
    // The stored best, read now; 0 means none.
    float VratNejlepsiSkore() const;
    float VratNejlepsiSkoreCache() const { return nejlepsiSkoreHodnota_; }
    // Rounds to the given places, ties to the even neighbour.
    static float Zaokrouhli(float hodnota, int pocetMist);
    // True when the score beats the best this keeper started with.
    bool PadloNejlepsiSkore(float skore);
    void PadloNejlepsiSkoreMetoda();
    void VypisNejlepsiSkore();
    // Marks the best for sending, then stores it.
    void NastavNejlepsiSkore(float skore);
    std::string VratFormatovaneNejlepsiSkore(float bestSkore) const;
    // The table's text for the current language, else the text itself.
    static std::string Lokalizace(const std::string& text, const GUILokalizaceText* lokalizace);
    // Toward zero, held inside the int range, so a huge float never wraps into a negative best.
    static int Cele(float hodnota);

    void Awake() override;
    void Start() override;

private:
    void GenerujKlic();
    bool Prekonava(float skore, float best) const;
    std::string Cislo(float hodnota, const std::string& barva) const;
    void NapisSoucasneSkore(float skore);
    void NapisDohrano(const std::string& napis);

    float nejlepsiSkoreHodnota_ = 0;
};

}  // namespace hra
