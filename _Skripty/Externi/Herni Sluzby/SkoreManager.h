#pragma once
// The game's leaderboard tables: what each publishes (a best-score key, scaled to the integer
// leaderboards take), the sending of bests once the player is signed in, the wipe rules run at
// creation, and the rows last loaded from the headset platform.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/headset_platform.h"
#include "engine/render/texture.h"

namespace hra {

class SkoreManager : public eng::Component {
public:
    struct DebugNastaveni {
        bool vypisHracu = false;
        int prazdnaTabulka = 5;
        int neuplnaTabulka = 5;
        float cekaniNacteni = 0.7f;
    };

    // One leaderboard row; the score is the leaderboard's integer in decimal digits.
    struct Hrac {
        std::string jmeno;
        std::string skore;
        eng::TexturePtr avatar;

        Hrac(std::string jmeno, std::string skore, eng::TexturePtr avatar = nullptr)
            : jmeno(std::move(jmeno)), skore(std::move(skore)), avatar(std::move(avatar)) {}
        bool AvatarNacten() const { return avatarNacten_; }
        void SetAvatarNacten(bool nacten) { avatarNacten_ = nacten; }

    private:
        bool avatarNacten_ = false;
    };

    struct NejlepsiSkore {
        using MetodaSeznamHracuNacten = std::function<void()>;
        enum class PocetDesetinnychMist { Zadne = 0, Jedno = 1, Dve = 2, Tri = 3, CasFloatAndroid = 4, CasIntAndroid = 5 };

        std::string popisTabulky = "Jak daleko doletel";
        std::string idTabulkyAndroid = "<off>";
        std::string idTabulkyIphone = "<off>";
        std::string idOculus = "<off>";
        std::string encryptedZapametSkore = "nejlepsiSkore";
        PocetDesetinnychMist pocetDesetinnychMist = PocetDesetinnychMist::Zadne;
        int maximalniSkore = 0;
        MetodaSeznamHracuNacten metodaSeznamHracuNacten;

        // The stored best as the integer that is sent (0: nothing to send).
        double VratNejlepsiSkore() const;

        bool SeznamHracuNacten() const { return seznamHracuNacten_; }
        // True runs the loaded callback; false empties the rows.
        void SetSeznamHracuNacten(bool nacten);
        std::vector<Hrac>& SeznamHracu() { return seznamHracu_; }
        const std::vector<Hrac>& SeznamHracu() const { return seznamHracu_; }
        bool NacitamTabulku() const { return nacitamTabulku_; }
        void SetNacitamTabulku(bool nacitam) { nacitamTabulku_ = nacitam; }
        bool SkorePoslano() const { return skorePoslano_; }
        void SetSkorePoslano(bool poslano) { skorePoslano_ = poslano; }

    private:
        bool seznamHracuNacten_ = false;
        std::vector<Hrac> seznamHracu_;
        bool nacitamTabulku_ = false;
        bool skorePoslano_ = false;
    };

    struct MazaniNastaveni {
        std::string popis;
        std::string klic;
        struct SmazVzdyNastaveni {
            bool aktivni = false;
            bool jenomPoslane = false;
        } smazVzdy;
        std::vector<int> indexTabulky;
    };

    enum class TypTabulkySkore { SkoreKonkretni = 0, SkoreSeznam = 1 };

    DebugNastaveni debug;
    bool pouzijSpoustecPoslani = true;
    std::vector<NejlepsiSkore> nejlepsiSkore;
    std::vector<MazaniNastaveni> mazani;
    bool autoPrihlaseni = true;
    std::vector<std::string> autoPrihlaseniScena{"Menu"};
    std::vector<std::string> autoPoslaniScena{"Menu"};

    static inline SkoreManager* instance = nullptr;

    void PosliSkore(bool vynutPoslani);
    void PosliSkore(float vynutSkore, int vynutIndex, bool vynutPoslani);
    void PosliSkore(int vynutIndex);
    void SkoreUspesnePoslano(double hodnota, int jakaTabulka);
    // The completion of a headset-platform write, for the table and value of that write.
    void OculusSkoreOdeslano(const eng::PlatformMessage<bool>& zprava, int jakaTabulka, double hodnota);
    void ZobrazSkore(int indexTabulky);
    void ZobrazSkoreVsechna();
    // Whether a row load of the table may start now; if so the table is marked loading.
    bool TestNacteni(int indexTabulky, bool vynutNacteni);
    // Null (logged) for an index outside the tables.
    NejlepsiSkore* Tabulka(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void ProvedMazani();
    std::string IdTabulky(const NejlepsiSkore& t) const;
    eng::Routine PosliTabulku(int index, double vynutSkore, bool vynutPoslani);
    void Odesli(int index, const std::string& id, double hodnota);
    eng::Routine Zobraz(TypTabulkySkore typ);

    int sceneLoaded_ = 0;
};

}  // namespace hra
