#pragma once
// The holder of the interface language and the source of the fixed system messages.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/platform/device.h"

namespace hra {


class GUILokalizaceManager : public eng::Component {
public:
    using Jazyk = eng::SystemLanguage;
    enum class LevelJmeno { Level = 0, Mission = 1 };

    // Development choice of the language; read only in a development run.
    struct DebugNastaveni {
        enum class TypJazyk { Systemovy = 0, Nastaveny = 1, Nahodny = 2 };
        TypJazyk typ = TypJazyk::Systemovy;
        Jazyk jazyk = Jazyk::English;
    };

    struct Preklady {
        std::string EN, SK, CZ, CN, SP, PT, JP, RU;
    };

    std::string poznamky;
    DebugNastaveni debug;
    // Its order is the chooser's; the saved choice is an index into it.
    std::vector<Jazyk> systemovyJazyk;
    // Translated right after the language is chosen.
    std::vector<eng::Ref<GUILokalizaceText>> autoProvedInit;
    LevelJmeno levelJmeno = LevelJmeno::Level;
    // The font has accented letters: the accented Spanish, Portuguese (and two Czech) texts.
    bool diakritikaFont = false;

    static inline Jazyk soucasnyJazyk = Jazyk::English;
    static inline GUILokalizaceManager* instance = nullptr;

    bool CinskyJazyk() const;
    std::string VratPreklad(const Preklady& p) const;

    std::string LokalizaceRestart() const;
    std::string LokalizaceSelfpromoLoading() const;
    std::string LokalizaceSelfpromoNoInternet() const;
    std::string LokalizaceSelfpromoServerUnavailable() const;
    std::string LokalizaceZarizeniNeniPodporovano() const;
    std::string LokalizaceNeniPodporovanVRMode(const std::string& vrJmeno) const;
    std::string LokalizaceTroubleVR() const;
    std::string LokalizacePotrebujesGamepad() const;
    std::string LokalizacePotrebujesGyroscope() const;
    std::string LokalizaceLandscapeLeft(const std::string& uhel) const;
    std::string LokalizaceLandscapeRight(const std::string& uhel) const;
    std::string LokalizaceVarovaniBezGyra() const;
    std::string LokalizaceHrac() const;
    std::string LokalizaceLMRewardOdemknuti() const;
    std::string LokalizaceLMLevelZamcen() const;
    // The locked-level message in every language, for the level word and the font.
    static Preklady LevelZamcen(LevelJmeno jmeno, bool diakritika);
    std::string LokalizaceProgressReset() const;
    std::string LokalizaceOdemceno() const;
    std::string LokalizaceRewardNeniDustupny() const;
    std::string LokalizaceRewardVRNemam() const;
    std::string LokalizaceBezpecnaKvalitaSnizeno() const;
    // Offered for callers that do not exist yet; English in every language.
    std::string LokalizaceLMVseMusiBytDohrano() const;
    std::string LokalizaceLMLevelZamcenVR() const;
    std::string LokalizaceEPAktivni() const;
    std::string LokalizaceEPDeaktivni() const;
    std::string LokalizaceEPMusisZapnout() const;
    std::string LokalizaceEPNeniKompatibilni() const;
    std::string LokalizaceExtreme() const;

    void Awake() override;

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void VyberJazyk();
    Jazyk JazykZarizeni() const;
    bool Podporovany(Jazyk j) const;
    const char* A(const char* bezDiakritiky, const char* sDiakritikou) const {
        return diakritikaFont ? sDiakritikou : bezDiakritiky;
    }
    const char* Mise(const char* mise, const char* level) const {
        return levelJmeno == LevelJmeno::Mission ? mise : level;
    }
    static Preklady Anglicky(const std::string& en) { return {en, en, en, en, en, en, en, en}; }
};

}  // namespace hra
