#pragma once
// The game's achievements, kept on the device: each one unlocked by its name is stored in the
// protected store under its upper-cased name, announced with a pop-up and sounds, and never
// locked again. The posting to the game service is empty; the achievements screen waits for
// the sign-in.
#include <string>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"

namespace hra {

class AchievementyManager_V2 : public eng::Component {
public:
    struct DebugNastaveni {
        bool nahodneOznameni = false;
    };
    struct AutoPoslaniNastaveni {
        bool aktivni = true;
        std::vector<std::string> scena{"Menu"};
    };
    struct ZvukNastaveni {
        eng::AudioClipPtr zvuk;
        eng::Ref<eng::AudioSource> audioSource;
    };
    struct PanelNastaveni {
        float autoDestroy = 5;
        // Also announced in a headset.
        bool VR = false;
        eng::Ref<eng::Transform> parent;
        eng::Ref<eng::Transform> instancovanyPanel;
    };
    struct OznameniNastaveni {
        ZvukNastaveni zvuk;
        PanelNastaveni panel;
    };
    struct Achievement {
        struct IDNastaveni {
            std::string android;
            std::string iOS;
            std::string IDNet;
        };
        explicit Achievement(std::string jmeno = {}) : nazev(std::move(jmeno)) {}

        std::string nazev;
        IDNastaveni ID;
        eng::AudioClipPtr zvuk;
        eng::Ref<GUILokalizaceText> lokalizace;

        bool Stav() const { return stav; }

    private:
        friend class AchievementyManager_V2;
        bool stav = false;
    };

    std::string popis;
    DebugNastaveni debug;
    AutoPoslaniNastaveni autoPoslani;
    bool vynutPoslaniPriZobrazeni = true;
    std::vector<Achievement> achievement;
    OznameniNastaveni oznameni;

    static inline AchievementyManager_V2* instance = nullptr;

    // True when it unlocked one now: the first still-locked achievement of that name, whatever
    // the case.
    bool AchievementSplnen(const std::string& nazev);
    void NastavSplneniLokalni(Achievement& ach);
    void AudioVizualSplneni(const Achievement& ach);
    void NactiStavyLokalni();
    // Achievements are kept on the device only.
    void PosliAchievementyNaServer() {}
    void ZobrazAchievementy();
    // An achievement of that name is unlocked.
    bool Splneno(const std::string& nazev) const;

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine ZobrazAchievementyCekej();
};

}  // namespace hra
