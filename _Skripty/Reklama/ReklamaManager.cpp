/*
 * Keeps the stored off switches for two kinds of adverts and hands out rewards. The reward manager
 * picks a list for the platform on waking and after each scene load, and a request walks that list
 * with a cursor that survives between requests. With its switch on, the request skips the list and
 * grants the reward directly. A granted reward goes through ProvedReward either way, which runs
 * the scene event and the installed callback.
 */
#include "_Skripty/Reklama/ReklamaManager.h"

#include <algorithm>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/scene.h"
#include "engine/store/protected_prefs.h"
#include "engine/util/log.h"

namespace hra {
namespace {

constexpr const char* kInterKlic = "reklamaManagerInterDeaktivace";
constexpr const char* kRewardKlic = "reklamaRewardManagerDeaktivace";

}  // namespace

void ReklamaManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

// A connected network would pick its list here; without one there is nothing to do.
void ReklamaManager::OnEnable() { sceneLoaded_ = eng::SceneManager::sceneLoaded().AddListener([](eng::Scene, eng::LoadSceneMode) {}); }

void ReklamaManager::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

bool ReklamaManager::Deaktivace() const { return eng::ProtectedPrefs::GetInt(kInterKlic) == 1; }

void ReklamaManager::SetDeaktivace(bool stav) {
    eng::ProtectedPrefs::SetInt(kInterKlic, stav ? 1 : 0);
    // The live flag is the opposite of the stored switch: stav true stores 1 and clears it.
    reklamaPriVypnuti = !stav;
    eng::Log(stav ? "ReklamaManager: Bude do priste deaktivovana" : "ReklamaManager: Bude do priste aktivovana");
}

bool ReklamaManager::JazykDeaktivace() const {
    // An empty list matches no language and gives false.
    return std::ranges::find(deaktivujPodleJazyka, GUILokalizaceManager::soucasnyJazyk) != deaktivujPodleJazyka.end();
}

void ReklamaManager::ReklamaZobrazena(ReklamaTyp reklamaTyp) {
    // Every entry of the type is marked, duplicates included; a type not in the list changes no
    // entry but still sets the shown flag below.
    for (ReklamaNastaveni& r : reklamaPouzita)
        if (r.typReklamy == reklamaTyp) r.dostupnostReklamy = ReklamaNastaveni::DostupnostReklamy::Nedostupna;
    reklamaBylaZobrazena_ = true;
    if (pokracujDalsiReklamou) reklamaZobrazenaDriveCache_ = reklamaZobrazenaDrive_ = true;
}

void ReklamaRewardManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    VyberSeznam();
}

void ReklamaRewardManager::OnEnable() {
    // The listener captures this, so OnDisable has to remove it by the stored handle, or a scene
    // load would call into an object that is disabled or gone.
    sceneLoaded_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { VyberSeznam(); });
}

void ReklamaRewardManager::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

void ReklamaRewardManager::VyberSeznam() {
    // VR is tested first, so a TV device with a headset uses the VR list.
    const bool vr = VR_System::MamVR(), tv = !vr && PlatformyManager::MamTV();
    // This is a copy: later edits to the public lists take effect only at the next selection.
    rewardReklamaPouzita_ = vr ? rewardReklamaVR : tv ? rewardReklamaTV : rewardReklama;
    // The next request starts at entry 0; a cursor kept from the old list would skip entries of
    // the new one.
    jakaRewardReklama_ = -1;
    if ((vr || tv) && rewardReklamaPouzita_.size() > 1)
        eng::LogErrorf("<color=red>ReklamaRewardManager: Pro {} se muze pouzit pouze jedna reklama, dalsi se nikdy nezavolaji</color>",
                       vr ? "VR" : "TV");
}

bool ReklamaRewardManager::Deaktivace() const { return eng::ProtectedPrefs::GetInt(kRewardKlic) == 1; }

void ReklamaRewardManager::SetDeaktivace(bool stav) {
    eng::ProtectedPrefs::SetInt(kRewardKlic, stav ? 1 : 0);
    eng::Log(stav ? "ReklamaRewardManager: Bude do priste deaktivovana" : "ReklamaRewardManager: Bude do priste aktivovana");
}

const char* ReklamaRewardManager::Jmeno(RewardReklama r) {
    // The order must follow the enum values 0 to 7, because the value is used directly as the
    // index; a new enum value needs its name here.
    static constexpr const char* jmena[] = {"AdColony", "Applovin", "Chartboost", "OzmoAds",
                                            "Vungle",   "Immersv",  "VirtualSky", "ColorTV"};
    return jmena[int(r)];
}

void ReklamaRewardManager::ZobrazRewardReklamu() {
    if (Deaktivace()) {
        eng::Log("ReklamaRewardManager: Reward reklamy jsou vypnute, odmena udelena");
        ProvedReward();
        return;
    }
    // Each pass over the list grants at most one reward; a pass without any ends the request.
    for (;;) {
        // With two entries, the first two requests grant entries 0 and 1. The third moves the
        // cursor to 2, finds the end, goes back to -1 and grants entry 0 in a second pass.
        ++jakaRewardReklama_;
        if (jakaRewardReklama_ < int(rewardReklamaPouzita_.size())) {
            eng::Logf("ReklamaRewardManager: {}", Jmeno(rewardReklamaPouzita_[jakaRewardReklama_]));
            ProvedReward();
            return;
        }
        jakaRewardReklama_ = -1;
        if (!rewardZobrazen_) {
            RewardNeniDostupny();
            return;
        }
        // Clearing the flag bounds the loop: if the list is empty and the flag was left by an
        // earlier grant, the second pass finds it false and stops.
        rewardZobrazen_ = false;
        eng::Log("ReklamaRewardManager: Nejaky reward byl zobrazen, zkousim znova");
    }
}

void ReklamaRewardManager::ProvedReward() {
    // Set before the callbacks run, and also when no receiver is installed.
    rewardZobrazen_ = true;
    // Read before the event fires, so a listener that removes itself during the call still counts
    // as a receiver in the last check.
    const bool event = metodaRewardEvent.HasSceneListeners() || metodaRewardEvent.listenerCount() > 0;
    if (event) {
        metodaRewardEvent.Invoke();
        eng::Log("ReklamaRewardManager: Nastaveny event reward");
    }
    // The callback is no alternative to the event: when both are set both run, the event first.
    if (metodaReward) {
        metodaReward();
        eng::Log("ReklamaRewardManager: Nastaveny metoda reward");
    }
    if (!metodaReward && !event)
        eng::LogError("<color=red>ReklamaRewardManager: Metoda pro reward nebyla nastavena!\nPrirad metodu do metodaReward, bez ()</color>");
}

void ReklamaRewardManager::RewardNeniDostupny() {
    const GUILokalizaceManager* jazyk = GUILokalizaceManager::instance;
    // The VR text is used only when the VR list itself is empty. Without a language manager no
    // dialog appears and only the log tells of the refusal.
    const bool vrBez = VR_System::MamVR() && rewardReklamaVR.empty();
    if (jazyk) DialogManager::Zobraz(vrBez ? jazyk->LokalizaceRewardVRNemam() : jazyk->LokalizaceRewardNeniDustupny());
    eng::Log("ReklamaRewardManager: Zadna reward reklama neni dostupna");
}

void ReklamaRewardManager::PredRewardem() {
    if (HudbaManager::instance) HudbaManager::instance->ZastavHudbu();
}

void ReklamaRewardManager::PoRewardu() {
    if (HudbaManager::instance) HudbaManager::instance->SpustHudbuNovou();
}

}  // namespace hra
