#pragma once
// The game scene's one table of sound effects, all played as one-shots on one audio source so
// that they overlap.
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"

namespace hra {

class EngineZvuky : public eng::Component {
public:
    struct ZvukNastaveni {
        eng::AudioClipPtr klip;
        float hlasitost = 1;
        // One-shots started in this scene, for the state dump.
        int prehrano = 0;
    };

    ZvukNastaveni miseSplnena;
    ZvukNastaveni konecHry;
    ZvukNastaveni zrychleni;
    ZvukNastaveni meta;
    ZvukNastaveni turbo;
    ZvukNastaveni turboNejde;
    ZvukNastaveni zpomaleni;
    // Not played here: the machine's gun takes it as its own source's clip.
    eng::AudioClipPtr strileni;
    ZvukNastaveni prehrati;
    eng::Ref<eng::AudioSource> audioSource;

    static inline EngineZvuky* instance = nullptr;

    void ProvedOneShot(ZvukNastaveni& zn) {
        if (!audioSource || !zn.klip) return;
        audioSource->PlayOneShot(zn.klip, zn.hlasitost);
        ++zn.prehrano;
    }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace hra
