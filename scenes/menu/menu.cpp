#include "scenes/menu/menu.h"

#include "scenes/menu/autopilot.h"
#include "scenes/menu/cockpit.h"
#include "scenes/menu/corridor.h"
#include "scenes/menu/custom.h"
#include "scenes/menu/enemies.h"
#include "scenes/menu/extras.h"
#include "scenes/menu/decoration.h"
#include "scenes/menu/flight.h"
#include "scenes/menu/joystick.h"
#include "scenes/menu/mise.h"
#include "scenes/menu/panel_animations.h"
#include "scenes/menu/leaderboards.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/prizpusobeni.h"
#include "scenes/menu/quality.h"
#include "scenes/menu/settings_audio_quality.h"
#include "scenes/postavy/postavy.h"
#include "scenes/menu/tabs.h"
#include "scenes/menu/tutorial.h"

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "engine/ui/event_system.h"
#include "scenes/ve_scene.h"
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

// The headset rig follows the game camera, so the desktop shows a run as the game camera
// would; the head's neutral is that camera's downward look, so looking ahead does not steer.
void BuildVRMenu(hra::VR_Nastaveni& vr, hra::PanelManager& panels, eng::Transform* canvas) {
    auto* chovani = VeScene<hra::ChovaniKamery>();
    eng::Transform* kamera = chovani ? chovani->transform().Find("Offset/Main Camera") : nullptr;
    const float sklon = kamera ? kamera->eulerAngles().x : 0.f;
    auto* udalosti = VeScene<eng::EventSystem>();
    NastavVRScenu(vr, {canvas ? canvas->GetComponent<eng::Canvas>() : nullptr, udalosti ? &udalosti->gameObject() : nullptr,
                       kamera ? &kamera->gameObject() : nullptr, kamera, MenuRozlozeni(sklon)});
    vr.VROvladani->pohled.offset.y = sklon;
    vr.aktualizujBarvyKamery = true;
    // The VR steering's x turns and its y climbs, as the stick's axes do.
    if (auto* soucet = VeScene<hra::OvladaniJoystick>()) {
        soucet->VROvladani.vstupX.vysledekX = true;
        soucet->VROvladani.vstupY.vysledekY = true;
    }
    PojmenujRozlozeni(panels);
}

}  // namespace

void BuildMenu() {
    hra::VR_Nastaveni* vr = BuildVRNastaveni();
    hra::GUILokalizaceManager* jazyk = BuildLanguage();
    hra::PanelManager* panels = BuildMenuPanels();
    AnimatePanels(panels);
    BuildVstupDoDvora(panels);
    BuildDecoration(panels);
    hra::Engine* engine = BuildFlight(panels);
    BuildAutopilot(engine->transform());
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
    BuildPruvodce(panels);
    BuildCustom(panels);
    BuildPrizpusobeni(panels);
    PridejVRVyberDoSceny(panels);
    eng::Transform* canvas = panels->panely.front().panel->transform().parent();
    BuildVRMenu(*vr, *panels, canvas);
    if (canvas) LokalizujTexty(*canvas, *jazyk);
    jazyk->gameObject().SetActive(true);
    BuildKonfigurujJoysticky(panels);
}

}  // namespace scenes
