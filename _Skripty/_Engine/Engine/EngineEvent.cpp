#include "_Skripty/_Engine/Engine/EngineEvent.h"

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/util/log.h"

namespace hra {
namespace {

void ZobrazEventy(Engine::Mode mode) {
    Engine::mode = mode;
    if (PanelManager::instance) PanelManager::instance->ZobrazPanel(std::string("Eventy"));
}

}  // namespace

void EngineEvent::ProvedKOTH() {
    KOTHAktivni = true;
    ZobrazEventy(Engine::Mode::KOTH);
    eng::Log("<color=white>AKTIVUJI KOTH</color>");
}

void EngineEvent::ProvedMoS() {
    MoSAktivni = true;
    ZobrazEventy(Engine::Mode::MOS);
    eng::Log("<color=white>AKTIVUJI MOS</color>");
}

}  // namespace hra
