#include "_Skripty/Reklama/ReklamaManager.h"

#include <algorithm>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

void ZustanKdyzJeKoren(eng::Component& c) {
    if (!c.transform().parent()) eng::DontDestroyOnLoad(&c.gameObject());
}

}  // namespace

void ReklamaManager::Awake() {
    instance = this;
    ZustanKdyzJeKoren(*this);
}

bool ReklamaManager::Deaktivace() const { return eng::ProtectedPrefs::GetInt("reklamaManagerInterDeaktivace") == 1; }

void ReklamaManager::SetDeaktivace(bool stav) {
    eng::ProtectedPrefs::SetInt("reklamaManagerInterDeaktivace", stav ? 1 : 0);
    reklamaPriVypnuti = !stav;
    eng::Log(stav ? "ReklamaManager: Bude do priste deaktivovana" : "ReklamaManager: Bude do priste aktivovana");
}

bool ReklamaManager::JazykDeaktivace() const {
    return std::ranges::find(deaktivujPodleJazyka, GUILokalizaceManager::soucasnyJazyk) != deaktivujPodleJazyka.end();
}

void ReklamaRewardManager::Awake() {
    instance = this;
    ZustanKdyzJeKoren(*this);
}

bool ReklamaRewardManager::Deaktivace() const {
    return eng::ProtectedPrefs::GetInt("reklamaRewardManagerDeaktivace") == 1;
}

void ReklamaRewardManager::SetDeaktivace(bool stav) {
    eng::ProtectedPrefs::SetInt("reklamaRewardManagerDeaktivace", stav ? 1 : 0);
}

void ReklamaRewardManager::ZobrazRewardReklamu() {
    if (metodaReward) metodaReward();
}

}  // namespace hra
