/*
 * Holds the scene-set data of the component: a formula in podminky, an optional counter and two
 * sets of lists. Proved picks splneno or nesplneno from them, and the condition numbers are
 * resolved by zobraz::TestPodminky.
 */
#pragma once
// Shows, hides, makes interactable and switches animation controllers by a formula of
// platform, headset and control-scheme conditions, so one scene fits every device.
#include <string>
#include <vector>

#include "_Skripty/GUI/Zobrazeni/Pomocne/ZobrazSchovejSpolecne.h"
#include "engine/core/event.h"

namespace hra {

class GUIZobrazSchovej_V2 : public zobraz::AutoProvadeniKomponenta<GUIZobrazSchovej_V2> {
public:
    using AutoProvadeni = zobraz::AutoProvadeni;
    // The numbers are the contract with the switch in zobraz::TestPodminky, which receives them as
    // int: Shield goes there as 60. Renumbering here needs the same change there, and a value with
    // no case, such as AppleTV, counts as not met.
    enum class Podminky {
        TlacitkoveOvladani = 0, DotykoveOvladani = 1, Gamepad = 50, Shield = 60, TV = 100, AndroidTV = 200,
        AppleTV = 300, AR = 350, VR = 400, StandaloneVR = 410, DaydreamVR = 450, PicoVR = 455, Oculus = 457,
        OculusRift = 460, OculusGoVR = 470, OculusGearVR = 485, OculusQuest = 486, PimaxPortalVR = 488,
        NoloSonicVR = 489, KvortaVR = 490, GoogleVR = 495, MergeVR = 500, QuestLike = 525, MergeCube = 550,
        MergeCubeMojeSymbol = 575, Gyroscope = 600, Desktop = 700, WebGL = 800, IDNet = 900, Kongregate = 1000,
        SuperHry = 1050, Mobil = 1100, Android = 1200, iOS = 1300, WindowsStore = 1350, Premium = 1375,
        Editor = 1400, SkoreManager = 1500
    };
    // Counts runs of Proved across sessions. With pocet 5 the first four apply nesplneno, and from
    // the fifth on the formula decides.
    struct PocetNacteniNastaveni {
        bool aktivni = false;
        int pocet = 5;
    };
    struct PodminkyNegace {
        bool negace = false;
        Podminky podminka = Podminky::TlacitkoveOvladani;
    };
    struct PodminkyKombinace {
        std::string popis;
        std::vector<PodminkyNegace> podminky;
    };
    // Applying one set does not undo the other: an object listed only in splneno keeps its state
    // when nesplneno is applied.
    struct SplnenoNesplnenoNastaveni {
        std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
        std::vector<eng::Ref<eng::Selectable>> interaktivuj, deinteraktivuj;
        std::vector<eng::Ref<eng::Animator>> animatorAktivuj, animatorDeaktivuj;
    };

    // Fires at the start of Proved, before the conditions are read.
    eng::Event<> init;
    PocetNacteniNastaveni pocetNacteni;
    std::vector<PodminkyKombinace> podminky;
    SplnenoNesplnenoNastaveni splneno;
    SplnenoNesplnenoNastaveni nesplneno;

    bool Proved();
    static bool TestPodminky(Podminky podminka) { return zobraz::TestPodminky(int(podminka)); }
};

}  // namespace hra
