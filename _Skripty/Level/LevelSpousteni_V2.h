#pragma once
// One button of the level-select menu: shows its level's state (locked, unlocked, completed),
// best and type, and starts its level when pressed.
#include <string>
#include <vector>

#include "_Skripty/Level/LevelSystem.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hra {

class GUILokalizaceText;

class LevelSpousteni_V2 : public eng::Component {
public:
    struct ProvadeniNastaveni {
        enum class Akce { NactiLevel = 0, ZobrazPanel = 1, Nic = 2 };
        enum class NactiLevelTyp { LevelSystemJmeno = 0, Konkretni = 1 };
        Akce akce = Akce::NactiLevel;
        float cas = 0;
        eng::Event<> metody;
        eng::Ref<eng::GameObject> panel;
        NactiLevelTyp nactiLevel = NactiLevelTyp::LevelSystemJmeno;
        std::string jmeno;
    };
    struct TypLeveluNastaveni {
        std::string typ;
        std::string jmeno;
        eng::Ref<eng::GameObject> grafika;
        eng::Color barva = eng::Color::white();
        eng::Ref<eng::Graphic> komponenta;
    };
    struct StatusNastaveni {
        struct Pruhlednost {
            bool aktivni = true;
            float hodnota = 0.05f;
        };
        struct Zamceno {
            Pruhlednost pruhlednost;
            eng::Ref<eng::GameObject> grafika;
        };
        Zamceno zamceno;
        eng::Ref<eng::GameObject> splneno;
    };
    struct JmenoLeveluNastaveni {
        bool aktivni = false;
        eng::Ref<eng::Text> text;
        eng::Ref<GUILokalizaceText> lokalizace;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::Text> cisloLevelu;
        eng::Ref<eng::Text> skore;
    };

    ProvadeniNastaveni provadeni;
    std::vector<LevelSystem::MetyNastaveni> mety;
    std::vector<TypLeveluNastaveni> typ;
    StatusNastaveni status;
    JmenoLeveluNastaveni jmenoLevelu;
    KomponentyNastaveni komponenty;

    // Position in the level menu's list (the last matching entry); 0 when not listed.
    int LevelSystemIndex() const;
    std::string LevelSystemJmeno() const;
    // Shows the level's state and best; returns the state as shown.
    int NastavStavTlacitka(int predchoziStav);
    void NastavGrafikuTlacitka(bool nastav, const TypLeveluNastaveni& t);
    void Proved();

    bool LevelSplnen() const { return levelSplnen_; }
    void SetLevelSplnen(bool s) { levelSplnen_ = s; }
    bool LevelOdemcen() const { return levelOdemcen_; }
    void SetLevelOdemcen(bool s) { levelOdemcen_ = s; }

    // The best as the button shows it: one decimal place, truncated; empty for none.
    static std::string TextSkore(float best);

    void Start() override;

private:
    eng::Routine Akce();
    void NactiLevel();
    void Zpruhledni(float alfa);

    bool levelSplnen_ = false;
    bool levelOdemcen_ = false;
};

}  // namespace hra
