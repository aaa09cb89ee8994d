#pragma once
// The one persistent music player: named collections of tracks on one audio source, under the
// stored music volume times the current collection's factor. Several tracks play one after
// another in random order; a single track loops.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"

namespace hra {

class HudbaManager : public eng::Component {
public:
    struct KolekceSkladeb {
        std::string nazev;
        std::vector<eng::AudioClipPtr> seznamSkladeb;
    };

    std::vector<KolekceSkladeb> kolekceSkladeb;
    float defaultniHlasitost = 1;
    eng::Ref<eng::AudioSource> audioSource;

    static inline HudbaManager* instance = nullptr;

    float HlasitostNasobic() const { return hlasitostNasobic_; }
    void SetHlasitostNasobic(float nasobic) { hlasitostNasobic_ = nasobic; }
    // "null" while the music is stopped.
    const std::string& PosledniKolekce() const { return posledniKolekce_; }

    void SpustHudbuNovou(const std::string& kolekce);
    void SpustHudbuNovou();
    void ZastavHudbu();
    void PrvniSpusteni();
    // The stored music volume times the factor, on the source.
    void NastavHlasitost();

    void Awake() override;
    void OnDestroy() override;

private:
    const KolekceSkladeb* Najdi(const std::string& nazev) const;
    int VyberSkladbu(const KolekceSkladeb& k) const;
    eng::Routine HlidejKonecSkladby();

    float hlasitostNasobic_ = 1;
    float delkaSkladby_ = 0;
    eng::RoutineHandle konecSkladby_;
    std::string posledniKolekce_ = "null";
    const KolekceSkladeb* predchoziKolekce_ = nullptr;
    int predchoziIndexSkladby_ = -1;
};

}  // namespace hra
