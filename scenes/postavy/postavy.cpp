/*
 * Assembles the yard scene and the menu button that leads to it. BuildPostavy makes the canvas and
 * event system, then the input, ground, visitor and crew, and sets up the headset last, because
 * that step needs pointers to the canvas, event system, camera and visitor. BuildVstupDoDvora is
 * separate: it adds one button to an existing menu panel.
 */
#include "scenes/postavy/postavy.h"

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickKlavesy.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouchTlacitka.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Scena/NactiScenu.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "scenes/menu/panels.h"
#include "scenes/postavy/navstevnik.h"
#include "scenes/vr.h"

namespace scenes {
namespace {

// A button in a corner of its parent that loads a scene.
eng::Button* TlacitkoNaScenu(eng::Transform* rodic, const char* jmeno, const char* scena, eng::Vector2 roh,
                             eng::Vector2 kde) {
    eng::Button* b = eng::DefaultControls::CreateButton(rodic, jmeno, jmeno);
    auto& rt = static_cast<eng::RectTransform&>(b->transform());
    // Both anchors sit on one corner, so the size delta is the button's real size and the position
    // is an offset from that corner. "Back" uses {0, 1} with {150, -50}: right and down from the
    // top left.
    rt.SetAnchorMin(roh);
    rt.SetAnchorMax(roh);
    rt.SetSizeDelta({260, 64});
    rt.SetAnchoredPosition(kde);
    auto* nacti = b->gameObject().AddComponent<hra::NactiScenu>();
    nacti->scenaNactena = {scena};
    b->onClick.AddSceneListener(nacti, [](hra::NactiScenu& n) { n.Proved(); });
    return b;
}

void Ovladani() {
    eng::GameObject* go = eng::GameObject::Create("Ovladani");
    // Arrows, WASD and the left stick all feed the same component, so any of them can steer the
    // visitor.
    go->AddComponent<hra::OvladaniJoystickKlavesy>()->klavesy.AddKeys(eng::KeyComposite::Arrows()).AddKeys(eng::KeyComposite::Wasd()).AddStick(eng::Stick::Left);
    go->AddComponent<hra::OvladaniJoystick>();
}

eng::GameObject* Kamera(eng::Transform& navstevnik) {
    eng::GameObject* go = eng::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<eng::Camera>();
    cam->SetFarClipPlane(200);
    go->AddComponent<KameraZaNavstevnikem>()->cil = &navstevnik;
    return go;
}

// The headset rig follows the visitor; the canvas hangs before it.
void VR(eng::Canvas* canvas, eng::GameObject* eventSystem, eng::GameObject* kamera, eng::Transform& navstevnik) {
    auto* vr = eng::GameObject::Create("VR_Nastaveni")->AddComponent<hra::VR_Nastaveni>();
    hra::VR_Nastaveni::VRKomponentyTyp rig;
    rig.popis = "Headset";
    rig.typVR.clear();
    rig.kameraSystem = &VRRigTemplate();
    vr->VRKomponenty.push_back(rig);
    vr->canvas = canvas;
    vr->eventSystem = eventSystem;
    vr->kamera = kamera;
    // "Pohled" is the child that VyrobNavstevnika places behind the visitor; the name must stay
    // the same in both places.
    vr->sledovani.objekt = navstevnik.Find("Pohled");
    vr->sledovani.rotace = true;
    BuildVRKontroler();
}

}  // namespace

void BuildPostavy() {
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    if (auto* scaler = canvas->GetComponent<eng::CanvasScaler>()) scaler->SetReferenceResolution({1280, 720});
    eng::GameObject* eventSystem = &eng::DefaultControls::CreateEventSystem()->gameObject();
    TlacitkoNaScenu(&canvas->transform(), "Back", "Menu", {0, 1}, {150, -50});
    Ovladani();
    dvur::VyrobDvur();
    // The visitor has to exist before the camera and the headset rig, which both follow its
    // transform.
    eng::Transform& navstevnik = dvur::VyrobNavstevnika({0, 0, -12});
    dvur::VyrobPosadku();
    VR(canvas, eventSystem, Kamera(navstevnik), navstevnik);
}

void BuildVstupDoDvora(hra::PanelManager* panels) {
    // A null manager or a panel that is not found ends in no button, without an error.
    eng::GameObject* menu = panels ? panels->NajdiPanelPodleJmena(panel::kMenu) : nullptr;
    if (menu) TlacitkoNaScenu(&menu->transform(), "Crew yard", "Postavy", {1, 1}, {-160, -70});
}

}  // namespace scenes
