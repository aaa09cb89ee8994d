#pragma once
// The persistent list of the game's levels: the current level index, the return-to-menu flag
// with which a level hands control back to the level menu, the goal tier a score reaches and
// the saving of a level's best score. The progress lives in the protected store under each
// level's base key (0 or absent locked, -1 unlocked, 1 completed).
//
// A list left empty in the scene is logged at creation; the level operations then act as
// without a level system (no current level, nothing stored).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"

namespace hra {

class NejlepsiSkoreManager_V2;

class LevelSystem : public eng::Component {
public:
    struct DebugNastaveni {
        struct DebugBarvy {
            std::string jmeno;
            eng::Color barva;
        };
        int skupinaPocet = 5;
        std::vector<DebugBarvy> barvy;
    };
    enum class TypSkore { Int = 0, Float = 1 };

    struct Level {
        enum class Porovnani { MensiRovno = 0, VetsiRovno = 1 };
        struct Mety {
            struct Stupne {
                int meta = 1;
                bool dosazenaVzdy = false;
                float skore = 0;
            };
            Porovnani porovnani = Porovnani::MensiRovno;
            std::vector<Stupne> stupne;
        };
        struct Odmena {
            int platidlo = 0;
        };

        std::string jmeno;
        std::string typ;
        std::string EPP;
        Mety mety;
        Odmena odmena;

        // The best in memory; 0 until the level menu loads it.
        float DosazeneSkore() const { return dosazeneSkore_; }
        void SetDosazeneSkore(float s) { dosazeneSkore_ = s; }

    private:
        float dosazeneSkore_ = 0;
    };

    // One entry of a goal display: the objects shown while that tier is the reached one.
    struct MetyNastaveni {
        int meta = 1;
        std::vector<eng::Ref<eng::GameObject>> zobraz;
    };

    DebugNastaveni debug;
    TypSkore skore = TypSkore::Float;
    std::vector<Level> level;

    static inline LevelSystem* instance = nullptr;
    static inline const std::string EPPpostfixSkore = "_skore";
    static inline const std::string EPPpostfixOdmena = "_odmena";

    // Loaded from the store at the first read; always inside the list.
    int SoucasnyLevelIndex();
    void SetSoucasnyLevelIndex(int index);
    // Null when the list is empty.
    Level* SoucasnyLevel();
    Level* DalsiLevel();
    Level* PredchoziLevel();
    bool PosledniLevel();
    bool SoucasnyLevelSplnen();
    bool SoucasnyLevelOdemcen();

    std::optional<bool> DoMenu() const { return doMenu_; }
    void SetDoMenu(std::optional<bool> stav);

    // The goal tier the score reaches: 0 for a score of 0, else the best qualifying tier,
    // else the starting tier; of equal thresholds the earlier one.
    static int VratMetu(const Level& l, float testovaneSkore);
    static void NastavGrafikuMet(const Level& level, float skore, const std::vector<MetyNastaveni>& mety,
                                 bool pouzeZobraz);
    // Stores the current level's score when it is at least as good as the best in memory.
    void UlozSkore(float ukladaneSkore);
    void UlozSkore(float ukladaneSkore, NejlepsiSkoreManager_V2& nsm);
    void LevelZamcenDialog();

    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    Level* Na(int index);

    int soucasnyLevelIndex_ = -1;
    std::optional<bool> doMenu_ = false;
};

}  // namespace hra
