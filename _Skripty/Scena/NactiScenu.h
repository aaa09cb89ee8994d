/*
 * Declares two loader components, a manager that runs a list of first-generation loaders, and the
 * helpers they share. A loader owns its scene lists and passes its switches on in a Kroky value
 * that points at those lists. Automatic start happens in Awake or Start; with it off, other code
 * has to call Proved. The generations keep separate maps of finished keys, so a run recorded by
 * one does not stop the other.
 */
#pragma once
// Scene loaders placed in scenes: single and additive lists, once per process, once ever,
// only when an object is missing, after a delay, after a panel, or the next scene of the
// build list. Two generations with the same behaviour and different settings layouts.
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

// Shared by both generations: build filter and the load steps after the filters.
namespace nacitani {
// Settings hold these as plain integers that FiltrProchazi casts back, so the numbers must keep
// their meaning.
enum class Misto { GameplayAOzmoEditor = 0, Gameplay = 1, OzmoEditor = 2 };
bool FiltrProchazi(int misto);
struct Kroky {
    bool jedinkratDebug = false;
    bool jedinkratAktivni = false;
    std::string jedinkratScena;
    bool dalsiScena = false;
    std::string posledni;
    // Borrowed: both pointers must lead to live lists for the whole of Nacti, which reads them
    // without a null test. An empty list loads nothing.
    const std::vector<std::string>* nactena = nullptr;
    const std::vector<std::string>* pridana = nullptr;
};
// The once-ever step, the next scene and the two lists; `objekt` names the loader.
void Nacti(const Kroky& k, const std::string& objekt);
void NahradCurrent(std::vector<std::string>& seznam);
// hledany comes by value because its spaces are turned into underscores in the copy.
std::string KlicJednou(const std::vector<std::string>& nactena, const std::vector<std::string>& pridana,
                       std::string hledany, const std::string& objekt);
// Does nothing for a null panel or while there is no PanelManager.
void ZobrazPanel(eng::GameObject* panel);
}  // namespace nacitani

class NactiScenu : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2 };
    enum class AkceJednou { Vypnuto = 0, NactiScenu = 1 };
    struct NactiJednou {
        bool debug = false;
        bool aktivni = false;
        std::string scena = "Tutorial";
    };

    std::string popis;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    int provadeni = int(nacitani::Misto::GameplayAOzmoEditor);
    bool provedPouzeJednou = false;
    // A key set by hand is shared by every loader of this class that carries it: the first to
    // record it stops the others.
    std::string klicProvedeniJednou = "<automatic>";
    bool provedPouzeKdyzChybi = false;
    std::string hledanyObjekt = "SYSTEM";
    bool provedSeSpozdenim = false;
    // Read only when provedSeSpozdenim is on.
    float casSpozdeni = 0;
    eng::Ref<eng::GameObject> panel;
    NactiJednou nactiJednou;
    bool nactiDalsiScenu = false;
    std::string posledniScena = "Menu";
    // Run in scene "Level1", the default becomes InitMenu, InitLevel, Level1.
    std::vector<std::string> scenaNactena = {"InitMenu", "InitLevel", "<current>"};
    std::vector<std::string> scenaPridana;
    AkceJednou akceJednou = AkceJednou::Vypnuto;
    std::string nactenaScenaJednou = "Tutorial";

    // Static, so finished keys last until the process ends. Only the presence of a key is tested,
    // not its value.
    static inline std::map<std::string, bool> provedPouzeJednouProvedeno;

    void Proved();
    void Proved(const std::string& jmenoSceny);

    void Awake() override;
    void Start() override;

private:
    void Nacti();
    eng::Routine NactiPoSpozdeni();
};

class NactiScenuManager : public eng::Component {
public:
    NactiScenu::AutoProvadeni autoProvadeni = NactiScenu::AutoProvadeni::Vypnuto;
    int provadeni = int(nacitani::Misto::GameplayAOzmoEditor);
    std::vector<eng::Ref<NactiScenu>> nactiScenu;

    void Proved();
    void Awake() override;
    void Start() override;
};

class NactiScenu_V2 : public eng::Component {
public:
    enum class Automaticky { Vypnuto = 0, Awake = 1, Start = 2 };
    struct Spousteni {
        int misto = int(nacitani::Misto::GameplayAOzmoEditor);
        Automaticky automaticky = Automaticky::Vypnuto;
    };
    struct Zapnuto {
        bool aktivni = false;
    };
    struct KdyzChybi {
        // Switches the check only; the name below enters the once-per-process key even when this
        // is off.
        bool aktivni = false;
        std::string jmeno = "SYSTEM";
    };
    struct Spozdeni {
        bool aktivni = false;
        float cas = 0;
    };
    struct Nastaveni {
        // There is no key to set by hand here: it is derived from the lists, the names and the
        // active scene.
        Zapnuto jednouZaSpusteni;
        KdyzChybi kdyzChybi;
        Spozdeni spozdeni;
        eng::Ref<eng::GameObject> panel;
    };
    struct Jedinkrat {
        bool debug = false;
        bool aktivni = false;
        std::string scena = "Tutorial";
    };
    struct Postupne {
        // Adds the next scene of the build list to the work; the lists below are still loaded.
        bool aktivni = false;
        std::string posledni = "Menu";
    };
    struct Sceny {
        Jedinkrat jedinkrat;
        Postupne postupne;
        std::vector<std::string> nactena = {"InitMenu", "InitLevel", "<current>"};
        std::vector<std::string> pridana;
    };

    std::string popis;
    Spousteni spousteni;
    Nastaveni nastaveni;
    Sceny sceny;

    static inline std::map<std::string, bool> provedPouzeJednouProvedeno;

    void Proved();
    void Proved(const std::string& jmenoSceny);

    void Awake() override;
    void Start() override;

private:
    // Loading is a routine even without a delay, because showing a panel needs a wait.
    eng::Routine Nacitani();
};

}  // namespace hra
