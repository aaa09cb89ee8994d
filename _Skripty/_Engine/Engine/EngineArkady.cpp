/*
 * Prepares an arcade or event run: it picks the settings of the current mode and hands them to the
 * spawners, the score ladder and the environment, skipping those without an instance. SpustArkady
 * reads the static Engine::mode, so the mode must be chosen before it is called. The two return
 * requests work differently: they raise a static flag and restart the scene.
 */
#include "_Skripty/_Engine/Engine/EngineArkady.h"

#include <algorithm>

#include "_Skripty/_Engine/Enemy/EnemyVytvor.h"
#include "_Skripty/_Engine/Engine/EnginePast.h"
#include "_Skripty/_Engine/Engine/EngineProstredi.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// The score ladder's bar speed per mode.
float RychlostProgressu(Engine::Mode mode) {
    switch (mode) {
        case Engine::Mode::Explorer: return 5;
        case Engine::Mode::Madness:
        case Engine::Mode::Destroyer: return 50;
        default: return 400;
    }
}

bool Event(Engine::Mode mode) { return mode == Engine::Mode::KOTH || mode == Engine::Mode::MOS; }

}  // namespace

EngineArkady::ModyNastaveni& EngineArkady::NastaveniModu(Engine::Mode mode) {
    switch (mode) {
        case Engine::Mode::Explorer: return explorer;
        case Engine::Mode::Madness: return madness;
        case Engine::Mode::Destroyer: return destroyer;
        case Engine::Mode::Attacker: return attacker;
        case Engine::Mode::Cannoneer: return cannoneer;
        case Engine::Mode::Horizon: return horizon;
        case Engine::Mode::Defender: return defender;
        case Engine::Mode::KOTH: return KOTH;
        case Engine::Mode::MOS: return MOS;
    }
    // Reached only by a value outside the enum, which then gets the Explorer settings.
    return explorer;
}

void EngineArkady::SpustArkady() {
    Engine::Mode mode = Engine::mode;
    Nastav(RychlostProgressu(mode), NastaveniModu(mode), !Event(mode));
    // Asked after Nastav, so the log names the look chosen for this run.
    ProstrediVzhled* vzhled = EngineProstredi::instance ? EngineProstredi::instance->SoucasneProstredi() : nullptr;
    eng::Logf("EngineArkady: prostredi {}", vzhled ? vzhled->gameObject().name() : "zadne");
}

void EngineArkady::Nastav(float rychlostProgressu, const ModyNastaveni& nastaveni, bool muzuVlastniNastaveni) {
    if (EnginePast* p = EnginePast::instance) {
        p->past.cekani = nastaveni.pastCekani;
        p->sbirani.cekani = nastaveni.sbiraniCekani;
    }
    if (EngineSkore::instance) StartRoutine(EngineSkore::instance->NastavSoucasneNejlepsiSkoreStart(rychlostProgressu));
    // A local copy, so the scaling below never builds up in the stored settings from run to run.
    float enemakCekani = nastaveni.enemakCekani;
    ProstrediVzhled* vzhled = nastaveni.prostredi.get();
    if (muzuVlastniNastaveni) {
        // The clamp keeps the factor below between 1 and 2; a base period of 1 at difficulty 0.5
        // becomes 1.5. Without an Engine the difficulty counts as 0.
        float obtiznost = Engine::instance ? std::clamp(Engine::instance->obtiznost, 0.f, 1.f) : 0.f;
        // A difficulty of 1 keeps the base period, 0 doubles it.
        enemakCekani *= 2 - obtiznost;
        EngineProstrediCustom* custom = EngineProstrediCustom::instance;
        // An active custom environment takes precedence over the look of the mode.
        if (custom && custom->aktivni) vzhled = custom->prostredi.get();
    }
    if (EnemyVytvor::instance) EnemyVytvor::instance->enemak.cekani = enemakCekani;
    if (EngineProstredi::instance) EngineProstredi::instance->SetSoucasneProstredi(vzhled);
}

void EngineArkady::NavratDoGaraze() {
    // Raised before the restart; being static, it outlives this component when the scene is
    // reloaded.
    garaz = true;
    if (Engine::instance) Engine::instance->RestartSceny();
}

void EngineArkady::NavratDoMenu() {
    menu = true;
    if (Engine::instance) Engine::instance->RestartSceny();
}

}  // namespace hra
