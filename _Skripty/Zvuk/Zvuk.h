#pragma once
// A sound of the scene: one random clip of its list on its audio source, as a one-shot at a
// random volume or as the source's own clip, at once or after a delay in real time.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/math/math.h"

namespace hra {

class Zvuk : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Vytvoreni = 1, PrvniSnimek = 2, Zapnuti = 3 };
    enum class TypZvuku { OneShot = 0, Normalni = 1 };

    std::vector<eng::AudioClipPtr> zvuk;
    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    // Real seconds; used above 0.01.
    float zpozdeni = 0;
    TypZvuku typZvuku = TypZvuku::OneShot;
    eng::Vector2 hlasitostOneShot{1, 1};
    eng::Ref<eng::AudioSource> audioSource;

    void Proved();
    void ProvedStop();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void Prehraj();
    eng::Routine PoZpozdeni();
};

}  // namespace hra
