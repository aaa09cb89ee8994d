#pragma once
// The level-select menu of a scene: pairs each level with its button, keeps the first level
// playable, shows every button's state, adds up the totals, runs the all-completed flow once
// ever, and offers progress reset and unlock-all.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/core/world.h"

namespace hra {


class LevelManager : public eng::Component {
public:
    struct DebugNastaveni {
        bool provedLevelySplneny = false;
        bool vypisMety = false;
        bool ignorujPrvniNacteniScena = false;
    };
    struct Nastaveni {
        bool zobrazPouzeCisloDohraneho = false;
    };
    struct DoMenuNastaveni {
        enum class DoMenuTyp { Deaktivuj = 0, Nic = 10 };
        eng::Event<> metody;
        DoMenuTyp promenna = DoMenuTyp::Deaktivuj;
    };
    struct PrvniNacteni {
        bool aktivni = false;
        std::string scena = "Story";
        bool VR = true;
    };
    struct Level {
        std::string popis;
        eng::Ref<LevelSpousteni_V2> levelSpousteni;
    };
    // One total: stored under EPP without a keeper, shown on every counter.
    struct Soucet {
        std::string EPP;
        eng::Ref<NejlepsiSkoreManager_V2> NSM;
        std::vector<eng::Ref<GUIZvetsujHodnotu_V2>> hodnota;
    };
    struct MetodyNastaveni {
        eng::Event<> odemceno, splneno, nesplneno, init;
    };
    struct LevelySplneny {
        enum class VseSplnenoEnum { Nic = 0, ZobrazPanel = 1, ZobrazDialog = 2, NactiScenu = 3 };
        eng::Event<> metody;
        VseSplnenoEnum akce = VseSplnenoEnum::Nic;
        eng::Ref<eng::GameObject> panel;
        std::string dialog;
        std::string scena = "Vse_Splneno";
    };

    DebugNastaveni debug;
    Nastaveni nastaveni;
    DoMenuNastaveni doMenu;
    PrvniNacteni prvniNacteni;
    std::vector<Level> level;
    Soucet celkoveSkore{"celkoveSkore", {}, {}};
    Soucet splneneLevely{"pocetSplnenychLevelu", {}, {}};
    Soucet ziskaneMety{"ziskaneMety", {}, {}};
    MetodyNastaveni metody;
    LevelySplneny levelySplneny;
    eng::Ref<eng::GameObject> loadingPanel;

    float skoreCelkove = 0;
    int levelySplnene = 0;
    int metyZiskane = 0;
    int metyVsechny = 0;
    bool vseSplneno = false;
    int predchoziStav = -2;
    std::optional<bool> zobrazujiGratulaci;
    bool init = false;

    static inline LevelManager* instance = nullptr;
    static inline const std::string klicVseSplneno = "vseSplneno_volano";

    // Empty before the first pass; after it, the stored value while all levels are completed.
    std::optional<bool> ZobrazujiGratulaci() const;
    void SetInit(bool stav);
    bool VsechnyMetyZiskane() const { return metyZiskane == metyVsechny; }
    // The button's first entry in the list; -1 when it is not listed.
    int IndexTlacitka(const LevelSpousteni_V2* tlacitko) const;
    // The levels and buttons paired up: the shorter of the two lists.
    int PocetParu() const;

    void Pass();
    void VsechnyLevelySplneny();
    void ProvedResetProgress() { ProvedResetProgress(true); }
    void ProvedResetProgress(bool dialog);
    void ProvedOdemkniLevely();
    void OdemkniLevely();

    void Awake() override { instance = this; }
    void Start() override { Pass(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void ZkontrolujDelky() const;
    void SectiLevel(int i);
    void UlozSoucty();
    void UkazSoucty();
    eng::Routine ZobrazPanelGratulace();
    eng::Routine Odemykani();
};

}  // namespace hra
