#pragma once
// The score ladder and the per-mode best scores: the weekly rows of the current mode plus this
// process's best marked "(c)", climbed by the cockpit during a run; the top lists of the menus,
// the best-players block of the result and the saving of the mode's best at the end of a run.
#include <string>
#include <string_view>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "_Skripty/Managery/NejlepsiSkoreManager_V2.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/text.h"

namespace hra {

class EngineSkore : public eng::Component {
public:
    struct ArkadyNastaveni {
        eng::Ref<eng::Text> jmeno;
        eng::Ref<eng::Text> skore;
    };
    struct EventNastaveni {
        eng::Ref<eng::Text> jmeno;
        eng::Ref<eng::Text> skore;
    };
    struct OstatniNastaveni {
        // Shown when a run sets a new best.
        eng::Ref<eng::GameObject> trysky;
    };
    // Each answers its English text when it is missing or has no entry for the language.
    struct Lokalizace {
        eng::Ref<GUILokalizaceText> bestAgain, best, yourScoreWasOvercomed, sScoreOvercomed, bestPlayers, noBest, near,
            world, friend_;
    };
    struct TrizenySeznamSkoreStruct {
        std::string jmeno;  // upper-cased
        int skore = 0;
        eng::TexturePtr avatar;
    };

    bool debugVypniZvukMeta = false;
    ArkadyNastaveni arkady;
    EventNastaveni eventy;
    OstatniNastaveni ostatni;
    Lokalizace lokalizace;
    int pocetNactenychHracu = 10;
    std::string soucasnyPostfixKratsi = "(c)";
    std::vector<TrizenySeznamSkoreStruct> trizenySeznamSkore;

    static inline EngineSkore* instance = nullptr;
    // This process's best score per mode, indexed by the mode's value; survives scene reloads.
    static inline std::vector<int> skoreSpusteni;

    const std::vector<TrizenySeznamSkoreStruct>& TrizenySeznamSkore() const { return trizenySeznamSkore; }
    void InitSkoreSpusteni();
    // The ladder of the current mode, ascending; equal scores keep the rows before "(c)".
    void VytvorTrizenySeznamSkore();
    // Waits for the cockpit, then builds the ladder and has the cockpit take its first rung.
    eng::Routine NastavSoucasneNejlepsiSkoreStart(float rychlostProgessbaru);
    // A run better than this process's best for its mode is sent to that mode's leaderboard.
    void NastavSkoreSpusteni();
    // The best-players block of the result text; empty while rows are missing or too few.
    std::string NejlepsiHraciKonec();
    // Compares the run's score with its mode's best; a new best plays the record animations,
    // turns the result text red and lights the flames.
    void UlozNejlepsiSkoreKonec();
    // Fills the events' top list while an event is played, else the arcade's.
    void VratTopSeznam(int mode);

    void Awake() override {
        instance = this;
        InitSkoreSpusteni();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    // The rows of the mode's table and, above 0, this process's best; unsorted.
    std::vector<TrizenySeznamSkoreStruct> Radky(int mode) const;
    std::string JmenoSpusteni() const;
    eng::Routine VyplnTop(eng::Text* jmena, eng::Text* skore, int mode);

    eng::RoutineHandle vyplnTop_;
};

// A leaderboard row's score text without its "," and "." as a number; 0 when it is not one.
int SkoreZTextu(std::string_view text);
// Other players' names go into rich text: a "<" there must not open a tag.
std::string BezTagu(std::string_view jmeno);
// The signed-in player's name, upper-cased as the ladder's names are.
std::string JmenoHraceVelkymi();

// Adds the stored best score to the label's text on the first frame, when it is above 1.
class TextNSMPopis : public eng::Component {
public:
    eng::Ref<NejlepsiSkoreManager_V2> nsm;
    eng::Ref<eng::Text> text;

    void Start() override;
};

}  // namespace hra
