#pragma once
// Counts the scene's starts and holds the rules of the rate-the-game prompt. Nothing starts its
// prompt routine in this game, so no prompt shows.
#include <optional>
#include <vector>

#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/core/world.h"

namespace hra {

class OtravnyManager : public eng::Component {
public:
    enum class TypTestu { PocetSplnenychLevelu = 0, PocetNacteni = 1 };
    enum class TypPanelu { Rate = 0, Donate = 1 };

    static constexpr const char* kPocetNacteni = "otravnyManager_pocetNacteni";
    static constexpr const char* kRateZobrazen = "rate_zobrazen";

    bool aktivni = true;
    bool autoProvadeni = true;
    TypTestu typTestu = TypTestu::PocetSplnenychLevelu;
    std::vector<TypPanelu> typPanelu;
    int ratePocet = 3;
    int donatePocet = 5;
    eng::Ref<PanelManager> panelManager;
    eng::Ref<LevelManager> levelManager;
    eng::Ref<eng::GameObject> ratePanel, donatePanel;

    static inline OtravnyManager* instance = nullptr;
    static inline bool ratePozdeji = false;

    void ProvedOtravnyManager() { volan_ = true; }
    void ProvedRatePozdeji();
    std::optional<bool> ZobrazujiOtravnyPanel() const { return zobrazujiOtravnyPanel_; }
    bool Volan() const { return volan_; }
    int PocetNacteni() const { return pocetNacteni_; }

    // The rate rule: whether the rate prompt shows now; showing marks it as shown.
    bool ZobrazRate();
    // The prompt routine: waits for the first panel and no congratulation, then each prompt.
    eng::Routine Zobrazovani();

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    int Mereni() const;

    bool necoZobrazeno_ = false;
    std::optional<bool> zobrazujiOtravnyRate_ = false, zobrazujiOtravnyDonate_ = false, zobrazujiOtravnyPanel_;
    bool volan_ = false;
    int pocetNacteni_ = 0;
};

}  // namespace hra
