#pragma once
// The machine's gun: bursts of pooled shots from its muzzles while a fire input is held, the
// turret the turret modes aim, and the heat: continuous fire heats the gun until it overheats
// and is blocked for a penalty time.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/render/particles.h"

namespace hra {

class LitatkoStrileni : public eng::Component {
public:
    struct Strely {
        // Fired in this order.
        std::vector<eng::Ref<eng::Transform>> start;
        eng::Ref<eng::AudioSource> audioSource;
        // Its forward is the shots' direction.
        eng::Ref<eng::Transform> smer;
        // Seconds before each shot.
        float kadence = 0.05f;
    };
    // Seconds of fire until the gun overheats, and the penalty; the garage shows the first.
    struct PrehratiNastaveni {
        float cas = 3;
        float trest = 3;
    };
    struct Delo {
        struct Kanon {
            eng::Ref<eng::Transform> transform;
            // Lower and upper tilt in degrees.
            eng::Vector2 omezeni{-120, 120};
        };
        // Turned sideways.
        std::vector<eng::Ref<eng::Transform>> zakladna;
        // Tilted up and down.
        std::vector<Kanon> kanon;
    };

    Strely strely;
    PrehratiNastaveni prehrati;
    Delo delo;
    // The turret's aim on both axes, -1..1; the cockpit view turns with it.
    float animaceStrana = 0;
    float animaceVyska = 0;
    bool strileni = false;
    // Heat in seconds of fire, within 0..10.
    float strileniCas = 0;
    bool prehrato = false;
    std::vector<eng::Ref<eng::ParticleSystem>> dym;
    bool strilelJsem = false;

    // This frame's fire input or the held on-screen button.
    bool Strileni() const;

    eng::Routine Strilej();
    eng::Routine StrileniPrehrivani();
    eng::Routine BlikaniPrehrati();
    // The turret follows the steering; the run controller calls it each physics step of the
    // turret modes.
    void DeloUhel();

private:
    bool VstupStrelby() const;
    void Vystrel(eng::Transform& hlaven);
    void Trepani(bool strili, float dt);
    void Zahrivani(float dt);
    eng::Routine Prehrati();
    void Zobrazeni();
};

}  // namespace hra
