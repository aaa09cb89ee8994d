#pragma once
// The bridge to the headset vendor's platform services: makes the signed-in player known,
// reads the launch deep link, loads leaderboard rows with their avatars into SkoreManager's
// tables, and pauses and blanks the scene while the headset's system overlay has the focus.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/headset_platform.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

namespace hra {

class OculusManager : public eng::Component {
public:
    struct DebugNastaveni {
        bool vypisujNacteneHrace = false;
    };
    struct PauzaNastaveni {
        std::string soucasnyPanel = "Ingame Panel";
        std::string pauzaPanel = "Pauza Panel";
    };

    DebugNastaveni debug;
    bool malyAvatar = false;
    std::vector<PauzaNastaveni> pauza{PauzaNastaveni{}};
    std::string deepLinkHodnota;
    bool pauznute = false;
    std::vector<eng::Ref<eng::Renderer>> renderery;
    std::vector<eng::Ref<eng::Canvas>> canvasy;

    static inline OculusManager* instance = nullptr;

    const std::string& DeepLinkHodnota() const { return deepLinkHodnota; }
    void PrihlasenCallback(const eng::PlatformMessage<eng::PlatformUser>& zprava);
    // filtr 0 everyone, 1 friends; zacatekTabulky 0 from the top, 1 centred on the player,
    // 2 centred on the player or from the top.
    void SeznamHracuNacti(int indexTabulky, int kolikHracu, int filtr, int zacatekTabulky, bool vynutNacteni);
    void TestujDash();

    void Awake() override;
    void Update() override { TestujDash(); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine DeepLink();
    eng::Routine NactiRadky(int indexTabulky, int kolikHracu, int filtr, int zacatekTabulky);
    void RadkyNacteny(int indexTabulky, const eng::PlatformMessage<std::vector<eng::LeaderboardEntry>>& zprava);
    eng::Routine NactiAvataraSoupere(eng::PlatformUser uzivatel, int indexTabulky, int indexHrace);
    void Pauzni();
    void Obnov();
};

}  // namespace hra
