#pragma once
// A hint or tutorial overlay seen once per installation: the first time its object wakes it
// stays, optionally pauses the game and switches companion objects, and goes after a fixed
// time or on the first press after a minimum time; afterwards it hides itself at once.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class GUIZobrazJednou : public eng::Component {
public:
    struct DebugNastaveni {
        bool zobraz = false;
    };
    struct PomocneObjekty {
        enum class Zobrazeni { Zobraz = 0, Schovej = 1 };
        std::string popis;
        Zobrazeni priZobrazeni = Zobrazeni::Zobraz;
        Zobrazeni priSchovani = Zobrazeni::Zobraz;
        // Refill the set with every active object of the tag when the hint shows.
        bool hledejPodleTagu = false;
        std::string hledanyTag = "Player";
        std::vector<eng::Ref<eng::GameObject>> objekty;
    };

    static constexpr const char* kKlic = "guiZobrazJednou_";

    DebugNastaveni debug;
    bool automatickyNastavByloZobrazeno = true;
    bool zapauzuj = false;
    bool jmenoSceny = false;
    std::string postfix;
    bool schovejInterakci = true;
    float minimalniCas = 2;
    bool automatickySchovej = false;
    float casSchovani = 3;
    std::vector<PomocneObjekty> pomocneObjekty;

    // "guiZobrazJednou_" + the object's name + the scene's name when asked + the postfix.
    std::string Klic() const;
    void NastavByloZobrazeno();
    // The hint is on screen after showing this process and not hidden yet.
    bool Zobrazuje() const { return zobrazuje_; }
    // Names of the hints shown in this process, in order.
    static const std::vector<std::string>& Zobrazene() { return zobrazene_; }

    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Zobraz();
    void Pomocne(bool zobrazeni);
    eng::Routine CasoveSchovani();
    eng::Routine SchovaniInterakci();
    eng::Routine Schovej();
    void Skryj();
    bool Stisk() const;
    void VratMeritkoCasu();

    eng::GameObject* objekt_ = nullptr;
    bool zobrazuje_ = false;
    bool schovava_ = false;
    bool preruseno_ = false;
    // The time scale found when pausing, given back on hiding and when switched off from outside.
    bool pauzuje_ = false;
    float meritkoPredPauzou_ = 1;

    static inline std::vector<std::string> zobrazene_;
};

}  // namespace hra
