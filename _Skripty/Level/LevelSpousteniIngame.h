#pragma once
// The level's side of the level system in the scene where a level is played: its set-up,
// the record of a completed or failed attempt, and the result screen's actions.
#include <optional>
#include <string>
#include <vector>

#include "_Skripty/Level/LevelSystem.h"
#include "engine/core/event.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"

namespace hra {

class LevelManager;

class LevelSpousteniIngame : public eng::Component {
public:
    struct MetodyNastaveni {
        eng::Event<> init, levelSplnen, levelNebylSplnen;
    };
    struct PanelNastaveni {
        eng::Ref<eng::GameObject> panel;
        float cas = 0;
    };
    struct Panely {
        PanelNastaveni levelSplnen, levelNebylSplnen;
        eng::Ref<eng::GameObject> loadingPanel;
        eng::Ref<PanelManager> panelManager;
    };
    struct DalsiPredchoziLevel {
        enum class TypSpousteni { JinaScena = 0, StejnaScena = 1 };
        enum class TypJineSceny { Jmeno = 0, Typ = 1 };
        struct PreskoceniPopisek {
            std::vector<eng::Ref<eng::GameObject>> dalsi, posledni, odemkniReklamou, zamek;
        };
        TypSpousteni akce = TypSpousteni::JinaScena;
        TypJineSceny jinaScena = TypJineSceny::Jmeno;
        PreskoceniPopisek preskoceniPopisek;
        bool okDialogOdemceni = true;
        bool loadingGUIJinaScena = true;
    };
    struct RestartLevel {
        bool provedRestart = true;
        bool loadingGUI = true;
        eng::Event<> metoda;
    };
    struct Menu {
        enum class TypDohrani { ZmenScenu = 0, ZmenPanel = 1, NedelejNic = 2 };
        TypDohrani akce = TypDohrani::ZmenScenu;
        std::string scena = "Menu";
        std::string panel;
        bool loadingGUI = true;
        eng::Event<> metoda;
    };

    std::vector<LevelSystem::MetyNastaveni> mety;
    MetodyNastaveni metody;
    Panely panely;
    DalsiPredchoziLevel dalsiPredchoziLevel;
    RestartLevel restartLevel;
    Menu menu;

    static inline bool restartDalsiVolej = false;
    static inline LevelSpousteniIngame* instance = nullptr;

    // The set-up; with a level menu it waits for the menu's first pass.
    eng::Routine NastaveniLevelu(LevelManager* lm);
    void Init(LevelManager* lm);
    void LevelSplnen(float skoreProMetu);
    void LevelSplnen();
    // The same for a failed attempt; nothing calls them, scenes may bind them.
    void LevelNebylSplnen(float skoreProMetu);
    void LevelNebylSplnen();
    void DalsiLevelNeboRestart();
    void DalsiLevel() { DalsiLevel(false); }
    void DalsiLevel(bool bezReklamy);
    void SpustDalsiLevel() { PrejdiNaLevel(+1); }
    void PredchoziLevel() { PrejdiNaLevel(-1); }
    void RestartLevelu();
    void DoMenu();
    void LoadingGUI();
    void NastavPopisekPreskoceni();
    void NastavViditelnost(const std::vector<eng::Ref<eng::GameObject>>& objekty, bool stav);
    bool DalsiLevelZamcen() const;
    std::string JmenoNacitaneSceny() const;
    // Empty until the attempt is judged.
    std::optional<bool> LevelSplnenStav() const { return levelSplnenStav_; }

    static std::string AnalytikaLevelSplnenKlic(const std::string& jmeno) { return "LevelSplnenAnalytika_" + jmeno; }
    static std::string AnalytikaPocitadloKlic(const std::string& jmeno) { return "LevelSplnenPocitadloAnalytika_" + jmeno; }

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void PrejdiNaLevel(int krok);
    void PosliAnalytikuSplneni(const std::string& jmeno);
    void NastavGrafikuMet(float skoreProMetu);
    void ZavriDialogy();

    std::optional<bool> levelSplnenStav_;
    LevelManager* levelManager_ = nullptr;
};

// A goal display driven by a live score; the missions feed it the elapsed time.
class LevelMety : public eng::Component {
public:
    std::vector<LevelSystem::MetyNastaveni> mety;

    float SkoreProMetu() const { return skoreProMetu_; }
    void SetSkoreProMetu(float s) {
        skoreProMetu_ = s;
        skoreNastaveno_ = true;
    }
    void ManualniAktualizace();
    void ManualniAktualizace(float skore) {
        SetSkoreProMetu(skore);
        ManualniAktualizace();
    }

private:
    bool skoreNastaveno_ = false;
    float skoreProMetu_ = 0;
};

}  // namespace hra
