#include "scenes/menu/menu.h"

#include "scenes/menu/cockpit.h"
#include "scenes/menu/corridor.h"
#include "scenes/menu/enemies.h"
#include "scenes/menu/extras.h"
#include "scenes/menu/decoration.h"
#include "scenes/menu/flight.h"
#include "scenes/menu/joystick.h"
#include "scenes/menu/mise.h"
#include "scenes/menu/naklon.h"
#include "scenes/menu/panel_animations.h"
#include "scenes/menu/leaderboards.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/quality.h"
#include "scenes/menu/settings_audio_quality.h"
#include "scenes/postavy/postavy.h"
#include "scenes/menu/tabs.h"

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "scenes/lokalizace.h"
#include "scenes/vr_vyber.h"
#include "scenes/vr.h"
#include "engine/core/world.h"

namespace scenes {

namespace {

// The menu's own: the one in "Init" goes with its scene.
hra::GUILokalizaceManager* BuildLanguage() {
    eng::GameObject* go = eng::GameObject::Create("GUILokalizaceManager");
    // Wakes once every text it translates is listed.
    go->SetActive(false);
    auto* jazyk = go->AddComponent<hra::GUILokalizaceManager>();
    jazyk->systemovyJazyk = Jazyky();
    jazyk->diakritikaFont = true;
    jazyk->levelJmeno = hra::GUILokalizaceManager::LevelJmeno::Mission;
    return jazyk;
}

}  // namespace

void BuildMenu() {
    BuildGyroSystem();
    hra::GUILokalizaceManager* jazyk = BuildLanguage();
    hra::PanelManager* panels = BuildMenuPanels();
    AnimatePanels(panels);
    BuildVstupDoDvora(panels);
    BuildDecoration(panels);
    eng::GameObject::Create("VR_Kamera")->AddComponent<hra::VR_Kamera>();
    BuildVRKontroler();
    hra::Engine* engine = BuildFlight(panels);
    BuildMergeCube(panels);
    BuildLeaderboards(panels);
    BuildCorridor();
    BuildEnemies(engine);
    BuildCockpit(engine);
    BuildMise(engine, panels);
    BuildQuality(engine);
    BuildSettingsAudioQuality(panels, engine->komponenty.hudbaSpoustec.get());
    BuildSettingsTabs(panels);
    BuildGarageDetails(panels);
    BuildMenuExtras(panels);
    PridejVRVyberDoSceny(panels);
    if (eng::Transform* canvas = panels->panely.front().panel->transform().parent()) LokalizujTexty(*canvas, *jazyk);
    jazyk->gameObject().SetActive(true);
    BuildKonfigurujJoysticky(panels);
}

}  // namespace scenes
