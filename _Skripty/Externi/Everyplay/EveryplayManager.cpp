/*
 * Keeps one recording manager reachable through a shared pointer and settles what the recording
 * controls show. While enabled, the manager listens for scene loads and logs a line if recording
 * is switched on and the scene is not excluded. The share button deactivates its object as it
 * wakes. The toggle applies its unsupported look as it wakes; when run, it reactivates the share
 * button and then calls that button's set-up. The manager and the share button read the same
 * stored setting.
 */
#include "_Skripty/Externi/Everyplay/EveryplayManager.h"

#include <algorithm>

#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "engine/util/log.h"

namespace hra {

bool EveryplayZapnuto() { return eng::Prefs::GetInt("everyplay") == 1; }

void EveryplayManager::Awake() {
    instance = this;
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
}

void EveryplayManager::Start() { init_ = !PlatformyManager::MamTV(); }

void EveryplayManager::OnEnable() {
    // The listener captures this, so its id is kept for OnDisable to remove it.
    sceneLoaded_ = eng::SceneManager::sceneLoaded().AddListener(
        [this](eng::Scene scena, eng::LoadSceneMode) { PoNacteniSceny(scena.name); });
}

void EveryplayManager::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneLoaded_); }

void EveryplayManager::PoNacteniSceny(const std::string& scena) const {
    if (!EveryplayZapnuto() || std::ranges::find(vylouceneLevely, scena) != vylouceneLevely.end()) return;
    if (autoNahravani) eng::Log("EPManager: Autonahravani");
}

void EveryplayManager::NastavMetadata(float data) { stringPoslani_ = fmt::format("{}", data); }

bool EveryplayManager::NeniVRAktivni() const {
    if (!VR_System::MamVR()) return true;
    eng::Log("EPManager: VR je aktivni, nic nedelam");
    return false;
}

void EveryplaySdilej::Nastav() {
    gameObject().SetActive(false);
    if (EveryplayZapnuto()) return;
    // Hlaska needs no branch, as the object is already inactive. Deaktivuj also locks the button,
    // and that lock outlives a later activation of the object.
    if (kdyzVypnuto == KdyzVypnuto::Deaktivuj) {
        if (auto* b = GetComponent<eng::Button>()) b->SetInteractable(false);
    } else if (kdyzVypnuto == KdyzVypnuto::Schovej) {
        gameObject().SetActive(false);
    }
}

void EveryplayToggle::Awake() {
    debug.nepodporovanaPlatforma = false;
    Nepodporovano();
}

// The service runs on no platform here.
void EveryplayToggle::Nepodporovano() {
    if (nepodporovane.chovani == Chovani::Deinteraktivuj) {
        if (toggleEveryplay) toggleEveryplay->SetInteractable(false);
        if (buttonEveryplay) buttonEveryplay->SetInteractable(false);
    } else if (nepodporovane.chovani == Chovani::Schovej) {
        gameObject().SetActive(false);
    }
    // Helper objects are hidden whatever Chovani is chosen, NicNedelej included.
    for (auto& o : nepodporovane.schovejPomocne)
        if (o) o->SetActive(false);
}

void EveryplayToggle::Proved() {
    if (!everyplaySdilej) return;
    // Nastav comes last so that its state wins: with recording off and Deaktivuj chosen, the
    // button ends locked again.
    everyplaySdilej->gameObject().SetActive(true);
    if (auto* b = everyplaySdilej->GetComponent<eng::Button>()) b->SetInteractable(true);
    everyplaySdilej->Nastav();
    EveryplayZapnuto();
}

void EveryplayToggle::Zmena(eng::Selectable* uiPrvek, bool stav) {
    const eng::Color barva = stav ? barvaAktivovaneho : barvaNormalniho;
    // The image, when set, takes the colour and the element's own colours stay untouched.
    if (zmenBarvu && imageEveryplay) {
        imageEveryplay->SetColor(barva);
    } else if (zmenBarvu && uiPrvek) {
        eng::ColorBlock barvy = uiPrvek->colors();
        barvy.normalColor = barva;
        uiPrvek->SetColors(barvy);
        // The element ends enabled even if it was disabled before.
        uiPrvek->SetEnabled(false);
        uiPrvek->SetEnabled(true);
    }
    Zvuk(stav);
}

void EveryplayToggle::Zvuk(bool stav) {
    if (!zvukZmena || !audioSource) return;
    if (const eng::AudioClipPtr& klip = stav ? zvukAktivace : zvukDeaktivace) audioSource->PlayOneShot(klip);
}

}  // namespace hra
