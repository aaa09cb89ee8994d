/*
 * Declares a component that tests stored conditions and picks one of two groups of lists, met or
 * unmet. Its base calls Proved at the configured moment, and other code may call it directly and
 * use the returned outcome.
 */
#pragma once
// The older condition component: the same formula with flat lists and no start event.
#include <string>
#include <vector>

#include "_Skripty/GUI/Zobrazeni/Pomocne/ZobrazSchovejSpolecne.h"

namespace hra {

class GUIZobrazSchovej : public zobraz::AutoProvadeniKomponenta<GUIZobrazSchovej> {
public:
    using AutoProvadeni = zobraz::AutoProvadeni;
    // The numbers are the stored values that the condition test receives, so renumbering an entry
    // changes what saved conditions mean.
    enum class Podminky {
        TlacitkoveOvladani = 0, DotykoveOvladani = 1, Gamepad = 50, Shield = 60, TV = 100, AndroidTV = 200,
        AppleTV = 300, AR = 350, VR = 400, StandaloneVR = 410, DaydreamVR = 450, PicoVR = 455, OculusRift = 460,
        OculusGoVR = 470, OculusGearVR = 485, KvortaVR = 490, GoogleVR = 495, MergeVR = 500, MergeCube = 550,
        MergeCubeMojeSymbol = 575, Gyroscope = 600, Desktop = 700, WebGL = 800, IDNet = 900, Kongregate = 1000,
        SuperHry = 1050, Mobil = 1100, Android = 1200, iOS = 1300, WindowsStore = 1350, Premium = 1375, Editor = 1400
    };
    struct PodminkyNegace {
        bool negace = false;
        Podminky podminka = Podminky::TlacitkoveOvladani;
    };
    // Terms within a combination are joined by "and", combinations by "or". A combination without
    // terms is skipped, so a list of only empty ones fails.
    struct PodminkyKombinace {
        std::string popis;
        std::vector<PodminkyNegace> podminky;
    };
    using Objekty = std::vector<eng::Ref<eng::GameObject>>;
    using Ovladace = std::vector<eng::Ref<eng::Selectable>>;
    using Animatory = std::vector<eng::Ref<eng::Animator>>;

    bool testujNacteni = false;
    // Counting from zero, 5 makes four runs apply the unmet lists; the fifth lets the formula
    // decide.
    int pocetNacteni = 5;
    std::vector<PodminkyKombinace> podminky;
    Objekty zobraz, schovej;
    Ovladace interaktivuj, deinteraktivuj;
    Animatory animatorAktivuj, animatorDeaktivuj;
    Objekty zobrazNesplneno, schovejNesplneno;
    Ovladace interaktivujNesplneno, deinteraktivujNesplneno;
    Animatory animatorAktivujNesplneno, animatorDeaktivujNesplneno;

    bool Proved();
    // A stored value of a condition this generation does not know is false.
    static bool TestPodminky(Podminky podminka) { return zobraz::TestPodminky(int(podminka), true); }
};

}  // namespace hra
