#pragma once
// The player's standing with the game service: signed in or not, the name, the own avatar and
// the placeholder shown while leaderboard avatars load. Only the headset platform signs the
// player in (OculusManager); the social interface's own sign-in is never started here.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace hra {

class HerniSluzbyManager : public eng::Component {
public:
    struct AutoPrihlaseni {
        bool aktivni = true;
        struct PoprveManualne {
            bool android = false;
            bool IOS = false;
        } poprveManualne;
        std::vector<std::string> scena{"Menu"};
    };

    AutoPrihlaseni autoPrihlaseni;
    eng::TexturePtr avatarNacitaci;
    std::string jmenoHrace;
    eng::TexturePtr avatarHrace;

    static inline bool prihlasen = false;
    static inline HerniSluzbyManager* instance = nullptr;

    // The signed-in name, or the localised word for player.
    std::string JmenoHrace() const;
    void SetJmenoHrace(std::string jmeno) { jmenoHrace = std::move(jmeno); }
    const eng::TexturePtr& AvatarHrace() const { return avatarHrace; }
    void SetAvatarHrace(eng::TexturePtr avatar) { avatarHrace = std::move(avatar); }

    void Prihlaseni() {}
    // The result of a sign-in through the social interface; nothing here signs in that way.
    void PrihlaseniVysledek(bool prihlaseniUspesne);

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine AutomatickePrihlaseni();
};

}  // namespace hra
