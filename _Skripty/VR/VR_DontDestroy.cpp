/*
 * Keeps its object across scene loads and restores the chosen parts of its pose after each load
 * while enabled.
 */
#include "_Skripty/VR/VR_DontDestroy.h"

namespace hra {

void VR_DontDestroy::Awake() {
    if (dontDestroyAktivni) eng::DontDestroyOnLoad(&gameObject());
}

void VR_DontDestroy::OnEnable() {
    // The lambda captures this, so OnDisable must remove it by the stored id.
    sceneListener_ = eng::SceneManager::sceneLoaded().AddListener([this](eng::Scene, eng::LoadSceneMode) { PoNacteni(); });
}

void VR_DontDestroy::OnDisable() { eng::SceneManager::sceneLoaded().RemoveListener(sceneListener_); }

void VR_DontDestroy::PoNacteni() {
    if (resetujPozici) transform().SetPosition(resetPozice);
    if (resetujRotaci) transform().SetRotation(eng::Euler(resetRotace));
}

void VR_DontDestroy::Deaktivuj() {
    // An object that isn't kept is left alone here.
    if (dontDestroyAktivni) eng::Destroy(&gameObject());
}

}  // namespace hra
