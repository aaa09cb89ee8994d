/*
 * Creates the root objects of the game's managers and fills them with their starting data. The
 * helpers keep that data as tables in code: graphics steps by hardware, missions turned into
 * levels, and music tracks by collection. BuildInit runs the helpers one after another, sets up
 * the small managers itself and leaves dialogs, game services and adapters to their own builders.
 * Most managers get an object of their own, while the system components share a single one.
 */
#include "scenes/init.h"

#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsManager.h"
#include "scenes/init_adaptery.h"
#include "_Skripty/Frameworks/Hudba/HudbaManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Kvalita/KvalitaSystem.h"
#include "_Skripty/Level/LevelSystem.h"
#include "scenes/menu/mise_data.h"
#include "_Skripty/Scena/NactiScenuInit.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/System/SystemManager.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/Zapamet/DefaultZapamet.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/render/quality.h"
#include "scenes/herni_sluzby.h"
#include "scenes/init_dialogs.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/prizpusobeni.h"
#include "scenes/vr.h"

namespace scenes {
namespace {

using hra::KvalitaSystem;

// First-run graphics steps by hardware: a faster device starts higher.
std::vector<KvalitaSystem::DefaultniGrafika> Tabulka() {
    using C = KvalitaSystem::PozadavkyCpu;
    using J = KvalitaSystem::PozadavkyJadra;
    using R = KvalitaSystem::PozadavkyRam;
    // The rows go from the weakest device to the strongest: no row asks for less processor speed,
    // fewer cores or less memory than the row before it, and the last number climbs with them from
    // 0 to 5. A new row has to keep that order.
    return {
        {"nejnizsi", false, C::MHZ_1000, J::_1, R::MB_900, 0},
        {"nizka", false, C::MHZ_1400, J::_2, R::MB_900, 1},
        {"stredni", false, C::MHZ_1400, J::_4, R::MB_1400, 2},
        {"vyssi", false, C::MHZ_2000, J::_4, R::MB_2000, 3},
        {"vysoka", false, C::MHZ_2000, J::_8, R::MB_2400, 4},
        {"nejvyssi", false, C::MHZ_2400, J::_8, R::MB_2400, 5},
    };
}

void AddSystem() {
    // The components added here all sit on one object, so they share its lifetime and its active
    // state.
    eng::GameObject* system = eng::GameObject::Create("SYSTEM");
    system->AddComponent<hra::SystemManager>();
    system->AddComponent<hra::VR_System>();
    system->AddComponent<hra::PlatformyManager>();
    auto* kvalita = system->AddComponent<KvalitaSystem>();
    kvalita->defaultniGrafika = Tabulka();
    kvalita->maximum.oculusQuest = 6;
    // The renderer's one pipeline: a resolution step scales the drawing, the window keeps its mode.
    kvalita->Pilmo = {eng::GraphicsSettings::renderPipeline()};
    // The player sets the anti-aliasing; it starts off, which a software rasteriser can afford.
    kvalita->antialiasing.aktivni = true;
    system->AddComponent<hra::NactiScenuInit>();

    // A single default entry: the number 1 under the key "Obtiznost". The type has to agree with
    // the field that is filled, here Float with floatHodnota.
    auto* seed = system->AddComponent<hra::DefaultZapamet>();
    seed->popis = "Vychozi obtiznost: plna, aby se skore ukladalo";
    hra::DefaultZapamet::PPNastaveni obtiznost;
    obtiznost.klic = "Obtiznost";
    obtiznost.typ = hra::DefaultZapamet::PPNastaveni::Typ::Float;
    obtiznost.floatHodnota = 1;
    seed->zapamet.push_back(obtiznost);
}

// One level per mission: a time goal of three tiers, less is better.
void PridejLevely(hra::LevelSystem& system) {
    using Level = hra::LevelSystem::Level;
    system.skore = hra::LevelSystem::TypSkore::Float;
    int n = 0;
    for (const MiseData& m : Mise()) {
        Level l;
        // The counter is raised here and read again for EPP below, so the first mission gets
        // "Mission 1" and "mise1". Both follow the position in Mise(), so a mission inserted in
        // the middle renumbers those after it.
        l.jmeno = "Mission " + std::to_string(++n);
        l.typ = JmenoTypu(m.typ);
        l.EPP = "mise" + std::to_string(n);
        l.mety.porovnani = Level::Porovnani::MensiRovno;
        // Tiers 1, 2 and 3 take casy[0], casy[1] and casy[2], so each mission must supply three
        // times. MensiRovno counts a time equal to the limit as reached.
        for (int i = 0; i < 3; ++i) l.mety.stupne.push_back({i + 1, false, m.casy[i]});
        system.level.push_back(std::move(l));
    }
}

// The menu loops its one track; each mode's collection plays its tracks in random order.
void AddMusic() {
    eng::GameObject* go = eng::GameObject::Create("HudbaManager");
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    // The source must not start by itself; it is handed to the manager, which picks the track.
    zdroj->SetPlayOnAwake(false);
    auto* hudba = go->AddComponent<hra::HudbaManager>();
    hudba->audioSource = zdroj;
    // Loads the clips by name while the scene is being built and keeps them in the order given.
    auto skladby = [](std::initializer_list<const char*> jmena) {
        std::vector<eng::AudioClipPtr> v;
        for (const char* j : jmena) v.push_back(eng::Clips::Load(j));
        return v;
    };
    // A track may stand in several collections: "hudba_hra_4" belongs to Madness, Attacker and
    // KOTH.
    hudba->kolekceSkladeb = {
        {"Menu", skladby({"hudba_menu"})},
        {"Explorer", skladby({"hudba_hra_1", "hudba_hra_2", "hudba_hra_5"})},
        {"Madness", skladby({"hudba_hra_4"})},
        {"Attacker", skladby({"hudba_hra_3", "hudba_hra_4"})},
        {"Horizon", skladby({"hudba_hra_5", "hudba_hra_1"})},
        {"Defender", skladby({"hudba_hra_3", "hudba_hra_2"})},
        {"KOTH", skladby({"hudba_hra_4", "hudba_hra_3", "hudba_hra_1"})},
    };
}

}  // namespace

void BuildInit() {
    BuildVRNastaveni();
    AddSystem();
    BuildDialogManager();
    AddMusic();
    auto* jazyk = eng::GameObject::Create("GUILokalizaceManager")->AddComponent<hra::GUILokalizaceManager>();
    jazyk->systemovyJazyk = Jazyky();
    jazyk->levelJmeno = hra::GUILokalizaceManager::LevelJmeno::Mission;
    eng::GameObject::Create("KonfigurujJoystickyNastaveni")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
    eng::GameObject::Create("OzmoAnalyticsManager")->AddComponent<hra::OzmoAnalyticsManager>();
    // A root object, so it lives on through every reload of the game scene.
    eng::GameObject* levely = eng::GameObject::Create("LevelSystem");
    // Kept inactive while the levels are filled in, so that the component first becomes active
    // with its whole list in place.
    levely->SetActive(false);
    PridejLevely(*levely->AddComponent<hra::LevelSystem>());
    levely->SetActive(true);
    BuildHerniSluzby();
    BuildAdaptery();
    BuildPortZasobnik();
}

}  // namespace scenes
