/*
 * Finds a sound by name and plays a random clip of it; unknown names are ignored.
 */
#include "_Skripty/Zvuk/ZvukEvent.h"

#include "engine/core/time.h"
#include "engine/util/random.h"

namespace hra {

void ZvukEvent::Awake() {
    // Built once; with duplicate names emplace keeps the first entry.
    for (std::size_t i = 0; i < zvuky.size(); ++i) podleJmena_.emplace(zvuky[i].jmeno, i);
}

void ZvukEvent::ProvedZvukEvent(const std::string& jmeno) {
    auto it = podleJmena_.find(jmeno);
    // The bounds test covers a list that has shrunk since Awake.
    if (it != podleJmena_.end() && it->second < zvuky.size()) Prehraj(zvuky[it->second]);
}

void ZvukEvent::Prehraj(const Zvuky& z) {
    if (z.zvuk.empty() || (eng::Time::timeScale() <= 0 && !unscaledTime)) return;
    eng::AudioSource* zdroj = z.audioSourceOverride ? z.audioSourceOverride.get() : audioSource.get();
    const eng::AudioClipPtr& klip = z.zvuk[std::size_t(eng::Random::Range(0, int(z.zvuk.size())))];
    if (zdroj && klip) zdroj->PlayOneShot(klip, eng::Random::Range(z.hlasitost.x, z.hlasitost.y));
}

}  // namespace hra
