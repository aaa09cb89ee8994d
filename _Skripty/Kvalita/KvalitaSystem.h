#pragma once
// The persistent graphics quality holder: the stored step, the first-run choice from the
// hardware, the safe-quality test, the benchmark decision, the resolution scale and the
// anti-aliasing level, and the number of steps per headset.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/quality.h"

namespace hra {

class KvalitaSystem : public eng::Component {
public:
    enum class PozadavkyCpu { MHZ_1000 = 0, MHZ_1400 = 1, MHZ_2000 = 2, MHZ_2400 = 3 };
    enum class PozadavkyJadra { _1 = 0, _2 = 1, _4 = 2, _8 = 3 };
    enum class PozadavkyRam { MB_900 = 0, MB_1400 = 1, MB_2000 = 2, MB_2400 = 3 };

    struct RozsahKvality {
        int desktop = 0, shield = 0, androidTV = 0, appleTV = 0, oculusGO = 0, oculusRift = 0, oculusQuest = 0,
            picoVR = 0, daydreamVR = 0, noloSonicVR = 0, pimaxVR = 0;
    };
    struct AntialiasingNastaveni {
        enum class Antialiasing { x0 = 0, x2 = 1, x4 = 2, x8 = 3 };
        bool aktivni = false;
        Antialiasing ostatni = Antialiasing::x0, oculusGo = Antialiasing::x0, oculusGear = Antialiasing::x0,
                     oculusRift = Antialiasing::x0, oculusQuest = Antialiasing::x0, pimaxPortalVR = Antialiasing::x0,
                     pimaxCrystalVR = Antialiasing::x0, picoVR = Antialiasing::x0, daydreamVR = Antialiasing::x0,
                     noloSonicVR = Antialiasing::x0;
    };
    struct PocetStupnuNastaveni {
        int oculusGO = 0, oculusGear = 0, oculusRift = 0, oculusQuest = 0, picoVR = 0, daydreamVR = 0,
            pimaxPortalVR = 0, noloSonicVR = 0;
    };
    struct BezpeznaKvalita {
        bool aktivni = false;
        int pocetNezdaru = 1;
    };
    struct Benchmark {
        bool aktivni = false;
        bool VR = false;
        std::string scena = "Benchmark";
    };
    struct DefaultniGrafika {
        std::string popis;
        bool nedetekuj = false;
        PozadavkyCpu pozadavkyCPU = PozadavkyCpu::MHZ_1000;
        PozadavkyJadra pozadavkyCPUJadra = PozadavkyJadra::_1;
        PozadavkyRam pozadavkyRAM = PozadavkyRam::MB_900;
        int mobilniGrafika = 0;
    };

    RozsahKvality minimum;
    RozsahKvality maximum;
    bool ozmoQualitySettings = true;
    AntialiasingNastaveni antialiasing;
    BezpeznaKvalita bezpecnaKvalita;
    Benchmark benchmark;
    PocetStupnuNastaveni pocetStupnuOverride;
    std::vector<DefaultniGrafika> defaultniGrafika;
    std::vector<DefaultniGrafika> defaultniGrafikaApple;
    std::vector<DefaultniGrafika> defaultniGrafikaDesktop;
    // When not empty, render scale and multisampling go to these instead of the screen
    // resolution and the engine's anti-aliasing.
    std::vector<eng::RenderPipelineAsset*> Pilmo;

    static inline bool _ozmoQualitySettings = false;
    static inline bool _init = false;
    static inline KvalitaSystem* instance = nullptr;

    int StupenGrafiky() const { return grafika_; }
    void SetStupenGrafiky(int stupen);
    int PocetStupnuGrafiky() const { return pocetStupnuGrafiky_; }
    void SetPocetStupnuGrafiky(int pocet) { pocetStupnuGrafiky_ = pocet; }

    void Init();
    bool TestProvadeniBenchmarku();
    void ProvedBenchmark();
    static void BezpecnaKvalitaProsla();
    // Steps 0 (full) to -4 (half); other values change nothing.
    void NastavRozliseni(int stupen);
    // The level of "grafika_manualniAA" as a sample count.
    void NastavManualniAA();
    // "W x H" of the picture as drawn: the screen, scaled by the pipeline's render scale.
    std::string TextRozliseni() const;
    void NastavPilmoRenderScale(float hodnota);
    void NastavPilmoAA(int hodnota);
    // Multisampling on the pipeline assets, else the engine's anti-aliasing (1 or less: off).
    void NastavVzorky(int vzorky);

    // The first-run table index for a device (exposed for tests).
    static int VyberRadek(const std::vector<DefaultniGrafika>& tabulka, int mhz, int jadra, int ram);

    void Awake() override;
    void Start() override;

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void TestBezpecneKvality();
    void PrvniSpusteni();
    int OmezRozsahem(int index) const;
    int OmezRadek(int index) const;
    void VychoziAA() const;
    int PocetStupnuHeadsetu() const;

    int pocetStupnuGrafiky_ = 5;
    int grafika_ = 0;
    int rozliseniPuvodniSirka_ = 0;
    int rozliseniPuvodniVyska_ = 0;
};

}  // namespace hra
