#include "_Skripty/_Engine/Engine/EngineSkore.h"

#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/util/log.h"

namespace hra {

NejlepsiSkoreManager_V2* Engine::NSMTyp::Pro(Mode m) const {
    switch (m) {
        case Mode::Explorer: return explorer.get();
        case Mode::Madness: return madness.get();
        case Mode::Destroyer: return destroyer.get();
        case Mode::Attacker: return attacker.get();
        case Mode::Cannoneer: return canon.get();
        case Mode::Horizon: return horizon.get();
        case Mode::Defender: return defender.get();
        case Mode::KOTH: return koth.get();
        case Mode::MOS: return mos.get();
    }
    return nullptr;
}

void EngineSkore::UlozNejlepsiSkoreKonec() {
    Engine* engine = Engine::instance;
    if (!engine) return;
    if (Engine::mode == Engine::Mode::Explorer && engine->komponenty.engineAchievementy)
        engine->komponenty.engineAchievementy->AchKonecLevelu();
    NejlepsiSkoreManager_V2* nsm = engine->NSM.Pro(Engine::mode);
    if (!nsm) {
        eng::LogWarningf("EngineSkore: mod {} nema NejlepsiSkoreManager, skore se neuklada", Engine::JmenoModu(Engine::mode));
        return;
    }
    if (!nsm->ZapisNejlepsiSkore(engine->skore)) return;
    if (eng::Text* text = engine->UI.textStatistika.get()) text->SetColor({1, 0, 0, 1});
    if (ostatni.trysky) ostatni.trysky->SetActive(true);
}

namespace {
constexpr int kPocetModu = int(Engine::Mode::MOS) + 1;
}

void EngineSkore::InitSkoreSpusteni() {
    if (skoreSpusteni.empty()) skoreSpusteni.assign(kPocetModu, 0);
}

std::string EngineSkore::NejlepsiHraciKonec() {
    NastavSkoreSpusteni();
    return {};
}

void EngineSkore::NastavSkoreSpusteni() {
    const int mode = int(Engine::mode);
    if (!Engine::instance || mode < 0 || mode >= int(skoreSpusteni.size())) return;
    const int skore = Engine::instance->skore;
    if (skore <= skoreSpusteni[mode]) return;
    skoreSpusteni[mode] = skore;
    if (SkoreManager::instance) SkoreManager::instance->PosliSkore(float(skore), mode, false);
    eng::Log("Skore spusteni bylo prekonano a posilam!");
}

}  // namespace hra
