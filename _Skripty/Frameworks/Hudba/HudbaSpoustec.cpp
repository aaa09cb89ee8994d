/*
 * Sets the music player's volume factor, then starts, keeps or stops its music. Start either stops
 * the music, at once or through the Zastavuj fade, or takes over the last collection if asked and
 * calls Proved. Proved needs an existing HudbaManager and gives it the factor even when the music
 * itself stays as it is.
 */
#include "_Skripty/Frameworks/Hudba/HudbaSpoustec.h"

#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "engine/core/time.h"
#include "engine/util/log.h"

namespace hra {

float HudbaSpoustec::Nasobic(float hlasitostNasobicOverride) const {
    // The factor given in the call wins, then the last explicit one if this trigger asks for it,
    // then its own. Zero or less counts as not given.
    if (hlasitostNasobicOverride > 0) return hlasitostNasobicOverride;
    if (predchoziHlasitostNasobicOverride && predchoziHlasitostOverride > 0) return predchoziHlasitostOverride;
    return hlasitostNasobic;
}

void HudbaSpoustec::Proved(const std::string& kolekceOverride, float hlasitostNasobicOverride) {
    const std::string& vybrana = kolekceOverride.empty() ? kolekce : kolekceOverride;
    float nasobic = Nasobic(hlasitostNasobicOverride);
    if (hlasitostNasobicOverride > 0) predchoziHlasitostOverride = hlasitostNasobicOverride;
    HudbaManager* hudba = HudbaManager::instance;
    if (!hudba) {
        eng::LogError("<color=red>HudbaSpoustec: chybi HudbaManager</color>");
        return;
    }
    hudba->SetHlasitostNasobic(nasobic);
    hudba->NastavHlasitost();
    // An empty name never matches, since the manager does not remember one, so a random choice
    // restarts the music each time.
    if (vybrana == hudba->PosledniKolekce() && !opetovneSpusteni) return;
    std::string spust = vybrana;  // ZastavHudbu may change what `vybrana` refers to
    // Needed because the manager starts nothing while a track is playing.
    hudba->ZastavHudbu();
    if (spust.empty()) hudba->SpustHudbuNovou();
    else hudba->SpustHudbuNovou(spust);
}

void HudbaSpoustec::Start() {
    if (zastavHudbu) {
        StopRoutine(zastavovani_);
        if (zastavovaniRychlost <= 0) {
            if (HudbaManager::instance) HudbaManager::instance->ZastavHudbu();
        } else {
            zastavovani_ = StartRoutine(Zastavuj());
        }
        return;
    }
    HudbaManager* hudba = HudbaManager::instance;
    if (nactiPosledniKolekci && hudba && hudba->PosledniKolekce() != "null") kolekce = hudba->PosledniKolekce();
    if (autoStart) Proved();
}

// Scaled time: a paused game does not fade.
eng::Routine HudbaSpoustec::Zastavuj() {
    while (HudbaManager* hudba = HudbaManager::instance) {
        eng::AudioSource* zdroj = hudba->audioSource.get();
        // At a rate of 0.5 a volume of 0.8 fades out in about 1.6 seconds. A missing source counts
        // as 0 and goes straight to the stop.
        float hlasitost = zdroj ? zdroj->volume() - zastavovaniRychlost * eng::Time::deltaTime() : 0;
        if (hlasitost <= 0) {
            if (zdroj) zdroj->SetVolume(0);
            hudba->ZastavHudbu();
            co_return;
        }
        zdroj->SetVolume(hlasitost);
        co_await eng::NextFrame();
    }
}

}  // namespace hra
