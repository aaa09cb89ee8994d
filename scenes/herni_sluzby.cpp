#include "scenes/herni_sluzby.h"

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Externi/Herni Sluzby/SkoreManager.h"
#include "_Skripty/VR/Oculus/OculusManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/core/world.h"
#include "scenes/achievementy.h"
#include "scenes/menu/nejlepsi_skore.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using hra::Engine;

// A grey tile with a lighter frame, shown while a row's avatar downloads.
eng::TexturePtr AvatarNacitaci() {
    constexpr int kVelikost = 32;
    auto tex = std::make_shared<eng::Texture2D>(kVelikost, kVelikost);
    for (int y = 0; y < kVelikost; ++y)
        for (int x = 0; x < kVelikost; ++x) {
            const bool ram = x < 2 || y < 2 || x >= kVelikost - 2 || y >= kVelikost - 2;
            tex->SetPixel(x, y, ram ? eng::Color{0.75f, 0.78f, 0.85f, 1} : eng::Color{0.32f, 0.35f, 0.42f, 1});
        }
    tex->Apply();
    return tex;
}

// Table i is the leaderboard of mode i; each board is named after its mode.
void AddSkoreManager() {
    auto* sm = eng::GameObject::Create("SkoreManager")->AddComponent<hra::SkoreManager>();
    for (int m = 0; m <= int(Engine::Mode::MOS); ++m) {
        hra::SkoreManager::NejlepsiSkore t;
        t.popisTabulky = Engine::JmenoModu(Engine::Mode(m));
        t.idOculus = Engine::JmenoModu(Engine::Mode(m));
        t.encryptedZapametSkore = KlicNejlepsihoSkore(Engine::Mode(m));
        sm->nejlepsiSkore.push_back(t);
    }
}

}  // namespace

void BuildHerniSluzby() {
    AddSkoreManager();
    auto* hsm = eng::GameObject::Create("HerniSluzbyManager")->AddComponent<hra::HerniSluzbyManager>();
    hsm->avatarNacitaci = AvatarNacitaci();
    BuildAchievementy();
    auto* om = eng::GameObject::Create("OculusManager")->AddComponent<hra::OculusManager>();
    // The game's panels: the overlay pauses a run.
    om->pauza = {{panel::kIngame, panel::kPauza}};
}

}  // namespace scenes
