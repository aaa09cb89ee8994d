/*
 * Gathers the child canvases once in Awake and switches them at every scene load by the active
 * scene's name. It also reloads the active scene on request and flips the shared torch flag.
 */
#include "_Skripty/VR/MergeCube/MergeCubeNastaveni.h"

#include "engine/util/log.h"

namespace hra {

void MergeCubeNastaveni::Awake() {
    instance = this;
    for (eng::Canvas* c : gameObject().GetComponentsInChildren<eng::Canvas>(true)) cs.emplace_back(c);
    sceneListener_ = eng::SceneManager::sceneLoaded().AddListener(
        [this](eng::Scene s, eng::LoadSceneMode) { SchovejGUI(s.name); });
}

void MergeCubeNastaveni::OnDestroy() {
    // The listener captures this, so it must not outlive the component.
    eng::SceneManager::sceneLoaded().RemoveListener(sceneListener_);
    if (instance == this) instance = nullptr;
}

// The last listed name decides.
void MergeCubeNastaveni::SchovejGUI(const std::string&) {
    // The active scene counts, not the loaded one passed in. With an empty scenyBezGUI the
    // canvases stay as they are.
    const std::string aktivni = eng::SceneManager::GetActiveScene().name;
    for (const std::string& jmeno : scenyBezGUI)
        for (eng::Ref<eng::Canvas>& c : cs)
            if (c) c->SetEnabled(aktivni != jmeno);
}

void MergeCubeNastaveni::ProvedZmenaPohledu() { StartRoutine(NactiZnovu()); }

eng::Routine MergeCubeNastaveni::NactiZnovu() {
    co_await eng::EndOfFrame{};
    co_await eng::EndOfFrame{};
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

void MergeCubeNastaveni::ProvedSvetlo() {
    // Logged before the flip, so a true baterka means it is now going off.
    eng::Log(baterka ? "MCN: Svetlo vypnuto" : "MCN: Svetlo pusteno");
    baterka = !baterka;
}

}  // namespace hra
