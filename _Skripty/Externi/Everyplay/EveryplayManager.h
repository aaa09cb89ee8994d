#pragma once
// The gameplay recording service's adapters. The service is not connected: recording does
// nothing, the share button never shows and the toggle is offered nowhere.
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/core/world.h"

namespace eng {
class AudioSource;
class Button;
class Image;
class Selectable;
class Toggle;
}  // namespace eng

namespace hra {

class EveryplayManager : public eng::Component {
public:
    bool autoNahravani = true;
    std::string metadataKey = "level";
    std::vector<std::string> vylouceneLevely{"Init"};

    static inline EveryplayManager* instance = nullptr;
    static inline bool vynutNoveNahravani = false;

    void Nahravej() {}
    void Pauza() {}
    void Pokracuj() {}
    void Stop() {}
    void NastavMetadata(int data) { stringPoslani_ = std::to_string(data); }
    void NastavMetadata(float data);
    void NastavMetadata(const std::string& data) { stringPoslani_ = data; }
    const std::string& MetadataHodnota() const { return stringPoslani_; }
    // False in VR, where there is nothing to record.
    bool NeniVRAktivni() const;
    bool Init() const { return init_; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void PoNacteniSceny(const std::string& scena) const;

    std::string stringPoslani_;
    bool init_ = false;
    int sceneLoaded_ = 0;
};

// "everyplay" = 1: the player switched recording on.
bool EveryplayZapnuto();

class EveryplaySdilej : public eng::Component {
public:
    enum class KdyzVypnuto { Schovej = 0, Deaktivuj = 1, Hlaska = 2 };
    KdyzVypnuto kdyzVypnuto = KdyzVypnuto::Schovej;

    void Proved() {}
    void NastavMetadata() {}
    // Hides the button: it is never offered.
    void Nastav();

    void Awake() override { Nastav(); }
};

class EveryplayToggle : public eng::Component {
public:
    enum class Chovani { Schovej = 0, Deinteraktivuj = 1, NicNedelej = 2 };
    struct DebugNastaveni {
        bool nepodporovanaPlatforma = false;
    };
    struct Nepodporovane {
        Chovani chovani = Chovani::Schovej;
        std::vector<eng::Ref<eng::GameObject>> schovejPomocne;
    };

    DebugNastaveni debug;
    Nepodporovane nepodporovane;
    bool toggleIsOnInverzne = false;
    bool zobrazDialog = false;
    bool zmenBarvu = true;
    eng::Color barvaNormalniho = eng::Color::white();
    eng::Color barvaAktivovaneho{1, 0, 0, 1};
    bool zvukZmena = false;
    eng::AudioClipPtr zvukAktivace, zvukDeaktivace;
    eng::Ref<EveryplaySdilej> everyplaySdilej;
    eng::Ref<eng::Toggle> toggleEveryplay;
    eng::Ref<eng::Button> buttonEveryplay;
    eng::Ref<eng::Image> imageEveryplay;
    eng::Ref<eng::AudioSource> audioSource;

    // Offers the share button again; its set-up hides it at once.
    void Proved();
    // Colour and sound feedback of the toggle's element.
    void Zmena(eng::Selectable* uiPrvek, bool stav);

    void Awake() override;

private:
    void Nepodporovano();
    void Zvuk(bool stav);
};

}  // namespace hra
