#pragma once
// The machine's two abilities: a turbo that briefly doubles the forward speed and a slow
// motion that brings the time scale down to 0.3. Each starts from the controllers, the pad or
// an on-screen button, then recharges; while one runs or recharges the other waits too.
#include "engine/core/world.h"

namespace hra {

class LitatkoSchopnosti : public eng::Component {
public:
    struct TurboNastaveni {
        bool aktivni = true;
        // Seconds from factor 1 to 2, held at the top, and back from 2 to 1.
        float zrychleni = 0.25f;
        float trvani = 0.15f;
        float zpomaleni = 0.5f;
        float nabijeni = 15;
    };
    struct ZpomaleniNastaveni {
        bool aktivni = true;
        // Easing into the low time scale, seconds held there (scaled), easing back.
        float zpomaleni = 0.25f;
        float trvani = 1;
        float zrychleni = 0.5f;
        float nabijeni = 15;
    };

    static constexpr float kCilZpomaleni = 0.3f;

    TurboNastaveni turbo;
    ZpomaleniNastaveni zpomaleni;
    float turboNasobic = 1;
    float swipeAktivace = 0.5f;
    float puvodniFixedDeltaTime = 0.02f;

    // The turbo's whole length; the garage shows it.
    float TurboSoucet() const { return turbo.zrychleni + turbo.trvani + turbo.zpomaleni; }
    // The factor the machine's speed is read with; 1 while no turbo runs.
    float TurboNasobic() const { return turboNasobic; }
    // Neither ability is running or recharging.
    bool Pripraveno() const { return pripraveno_; }

    void InitSchopnosti();
    eng::Routine VlastnostiAktivni();
    eng::Routine TurboProvadeni();
    eng::Routine ZpomaleniProvadeni();
    eng::Routine VlastnostiNejdou();
    eng::Routine ProgressKokpit(float delka, float a, float b);
    // Ends a slow motion at once: the run ends or a panel pauses it.
    void UkonciZpomaleniPauza();

    void Start() override;

private:
    eng::Routine NastavPauzu();
    eng::Routine Cyklus(bool jeZpomaleni);
    bool ChciZpomaleni(eng::Vector2 swipe) const;
    bool ChciTurbo(eng::Vector2 swipe) const;
    static bool Ovladace();
    static void NastavCas(float meritko, float puvodniKrok);

    eng::RoutineHandle smycka_;
    eng::RoutineHandle nejdou_;
    eng::RoutineHandle zpomaleni_;
    bool pripraveno_ = true;
};

}  // namespace hra
