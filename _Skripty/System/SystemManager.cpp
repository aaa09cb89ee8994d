/*
 * Brings up the components of one system object in a set sequence: VR before platform detection in
 * Awake, then quality, joystick settings and the scene load in Start. The load is handed to a
 * routine, since it has to wait for as long as VR reports it is still initialising.
 */
#include "_Skripty/System/SystemManager.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/util/log.h"

namespace hra {

void SystemManager::Awake() {
    eng::DontDestroyOnLoadWhenRoot(&gameObject());
    if (auto* vr = GetComponent<VR_System>()) vr->Init();
    if (auto* platformy = GetComponent<PlatformyManager>()) platformy->Init();
}

void SystemManager::Start() {
    if (auto* kvalita = GetComponent<KvalitaSystem>()) kvalita->Init();
    if (KonfigurujJoystickyNastaveni::instance) KonfigurujJoystickyNastaveni::instance->NastavPodlePlatformy();
    else eng::LogError("<color=red>SystemManager: chybi KonfigurujJoystickyNastaveni</color>");
    StartRoutine(PredejNacitani());
}

eng::Routine SystemManager::PredejNacitani() {
    VR_System* vr = GetComponent<VR_System>();
    // Without a VR component the condition is false and loading goes ahead.
    co_await eng::WaitWhile([vr] { return vr && vr->InitCekej(); });
    if (auto* nacti = GetComponent<NactiScenuInit>()) nacti->Init();
}

}  // namespace hra
