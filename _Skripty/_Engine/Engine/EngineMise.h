#pragma once
// Missions played in the game scene: each level of the level menu has one, with its machine,
// environment look, spawner periods and goal. Starts the current level's mission, counts
// toward its goal each frame, ends the run when it is reached and fills the result screen.
// Also flies the garage machines out of view while the mission menu is open.
#include <array>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace hra {


// The mission of one level button, beside it.
class MiseNastaveni : public eng::Component {
public:
    enum class Typ { Body = 0, Objekty = 1, Enemak = 2, Past = 3, Sbirani = 4 };

    Typ typ = Typ::Body;
    int hodnota = 0;
    float enemakCekani = 1;
    float pastCekani = 0;
    float sbiraniCekani = 0;
    eng::Ref<Litatko> litatko;
    eng::Ref<ProstrediVzhled> prostredi;
    eng::Ref<LevelSpousteni_V2> levelSpousteni;
    eng::Ref<eng::Image> podklad;
};

class EngineMise : public eng::Component {
public:
    // One colour per mode 0..6 and the images painted with it.
    struct Barva {
        eng::Color barva = eng::Color::white();
        std::vector<eng::Ref<eng::Image>> podklad;
    };
    struct Grafika {
        eng::Sprite body, enemak, objekty, past, sbirani;
        const eng::Sprite& Pro(MiseNastaveni::Typ typ) const;
    };
    struct Komponenty {
        eng::Ref<eng::GameObject> textComplete, textFailed, tryAgainTlacitko;
        eng::Ref<eng::Image> ukolIkonka;
        eng::Ref<GUIZvetsujHodnotu_V2> progress;
        eng::Ref<eng::Image> zbyvaCasStopky;
        eng::Ref<eng::Text> zbyvaCas;
    };

    static inline bool hrajuMise = false;
    static inline EngineMise* instance = nullptr;

    std::array<Barva, 7> barvy;
    Grafika grafika;
    Komponenty komponenty;
    eng::Ref<MiseNastaveni> soucasnaMise;
    bool testKabiny = false;
    float zacatekMiseCas = 0;
    bool levelSplnen = false;
    std::vector<eng::Ref<MiseNastaveni>> miseNastaveni;

    static bool HrajuMise() { return hrajuMise; }
    static void SetHrajuMise(bool stav) { hrajuMise = stav; }
    float MiseSkore() const;

    void SpustMisi();
    void LevelSplnen();
    void LevelNesplnenTest();
    void ZobrazLitatka(bool stav);
    void ZobrazLitatka() { ZobrazLitatka(true); }
    void SchovejLitatka() { ZobrazLitatka(false); }
    void Zmizeni(bool stav);
    void VseDohrano();
    static void NastavBarvuPodkladu(const std::vector<eng::Ref<eng::Image>>& obrazky, eng::Color barva);
    // The counter of a goal kind in the current run.
    static int Citac(MiseNastaveni::Typ typ);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void NastavLitatkoMise(MiseNastaveni& m);
    eng::Routine PopisCile(MiseNastaveni::Typ typ, int hodnota);
    eng::Routine TestCile(MiseNastaveni::Typ typ, int hodnota);
    eng::Routine Let(bool tam);
    void Splneno();
    void Nesplneno();

    // A direction stays asked for, its routine ended or not, until the other one is asked.
    struct Smer {
        eng::RoutineHandle handle;
        bool nastaven = false;
    };
    Smer letTam_, letPryc_;
    std::array<eng::RoutineHandle, 5> testy_;
};

}  // namespace hra
