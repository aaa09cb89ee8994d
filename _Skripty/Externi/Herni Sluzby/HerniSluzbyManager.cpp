/*
 * Holds the sign-in state that the leaderboard code polls, and supplies a player name that is
 * never blank for want of a sign-in.
 */
#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/platform/social.h"
#include "engine/store/prefs.h"
#include "engine/util/log.h"

namespace hra {

void HerniSluzbyManager::Awake() {
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    instance = this;
}

void HerniSluzbyManager::Start() {
    if (autoPrihlaseni.aktivni) StartRoutine(AutomatickePrihlaseni());
}

eng::Routine HerniSluzbyManager::AutomatickePrihlaseni() { co_await eng::NextFrame{}; }

std::string HerniSluzbyManager::JmenoHrace() const {
    // An empty name counts as unknown; without a localisation manager the word is "Player".
    if (!jmenoHrace.empty()) return jmenoHrace;
    return GUILokalizaceManager::instance ? GUILokalizaceManager::instance->LokalizaceHrac() : "Player";
}

// A failure clears prihlasen but keeps the name and the stored autologin mark from an earlier
// success.
void HerniSluzbyManager::PrihlaseniVysledek(bool uspech) {
    if (uspech) {
        eng::Prefs::SetInt("autologinGPlus", 1);
        jmenoHrace = eng::Social::localUserName();
        eng::Logf("HSM: Prihlaseni hotovo: {}", jmenoHrace);
    } else {
        eng::Log("HSM: Prihlaseni se nezdarilo");
    }
    prihlasen = uspech;
}

}  // namespace hra
