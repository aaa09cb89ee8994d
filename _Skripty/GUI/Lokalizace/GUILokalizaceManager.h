#pragma once
// The holder of the interface language and the source of the fixed system messages.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/device.h"

namespace hra {

class GUILokalizaceManager : public eng::Component {
public:
    using Jazyk = eng::SystemLanguage;
    enum class LevelJmeno { Level = 0, Mission = 1 };

    struct Preklady {
        std::string EN, SK, CZ, CN, SP, PT, JP, RU;
    };

    std::string poznamky;
    std::vector<Jazyk> systemovyJazyk;
    LevelJmeno levelJmeno = LevelJmeno::Level;
    bool diakritikaFont = false;

    static inline Jazyk soucasnyJazyk = Jazyk::English;
    static inline GUILokalizaceManager* instance = nullptr;

    bool CinskyJazyk() const;
    std::string VratPreklad(const Preklady& p) const;

    std::string LokalizaceNeniPodporovanVRMode(const std::string& vrJmeno) const;
    std::string LokalizaceTroubleVR() const;
    std::string LokalizaceVarovaniBezGyra() const;
    std::string LokalizaceBezpecnaKvalitaSnizeno() const;
    std::string LokalizaceLMLevelZamcen() const;
    // The locked-level message in every language, for the level word and the font.
    static Preklady LevelZamcen(LevelJmeno jmeno, bool diakritika);

    void Awake() override;

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void VyberJazyk();
    bool Podporovany(Jazyk j) const;
};

}  // namespace hra
