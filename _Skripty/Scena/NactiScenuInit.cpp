/*
 * Runs the VR start-up hook once and, in a separate call, picks the first scene and loads it two
 * frame ends later. A quality benchmark that is due takes the place of the load.
 */
#include "_Skripty/Scena/NactiScenuInit.h"

#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"

namespace hra {

void NactiScenuInit::Init() {
    if (init) return;
    init = true;
    if (VR_System::instance) VR_System::instance->NactiInitVR();
}

void NactiScenuInit::NactiScenu() {
    if (KvalitaSystem::instance && KvalitaSystem::instance->TestProvadeniBenchmarku()) {
        KvalitaSystem::instance->ProvedBenchmark();
        return;
    }
    std::string jmeno = scena.nactena;
    if (!scena.nactenaJednou.empty() && eng::Prefs::GetInt("nactiScenuInit_jednou") != 1) {
        // Marked at the choice, before the load, so the one-time scene is picked once only.
        eng::Prefs::SetInt("nactiScenuInit_jednou", 1);
        jmeno = scena.nactenaJednou;
    }
    StartRoutine(NactiPoDvouSnimcich(std::move(jmeno)));
}

// The name is taken by value because the caller's local is gone when the routine resumes.
eng::Routine NactiScenuInit::NactiPoDvouSnimcich(std::string jmeno) {
    co_await eng::EndOfFrame{};
    co_await eng::EndOfFrame{};
    eng::SceneManager::LoadScene(jmeno);
}

}  // namespace hra
