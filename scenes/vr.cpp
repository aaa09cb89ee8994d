#include "scenes/vr.h"

#include <cmath>

#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_DontDestroy.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "scenes/menu/panels.h"
#include "engine/render/camera.h"
#include "engine/xr/tracking.h"
#include "scenes/vr_vyber.h"

namespace scenes {
namespace {

eng::Transform& Ruka(eng::Transform& rig, const char* jmeno, eng::xr::Hand ruka) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &rig);
    go->AddComponent<eng::xr::HandController>()->hand = ruka;
    return go->transform();
}

eng::Camera* Oko(eng::Transform& parent, const char* jmeno, float x) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, &parent);
    go->transform().SetLocalPosition({x, 0, 0});
    go->SetActive(false);
    return go->AddComponent<eng::Camera>();
}

// Like the game camera, so the corridor and the cockpit display look the same. The head sits
// in the rig's first child, which the mounting accessory tilts by its camera pitch.
eng::Camera* HlavniKamera(eng::Transform& rig) {
    eng::GameObject* prostor = eng::GameObject::Create("TrackingSpace", &rig);
    eng::GameObject* hlava = eng::GameObject::Create("VR Camera", &prostor->transform());
    hlava->SetTag("MainCamera");
    hlava->AddComponent<eng::xr::HeadPose>();
    auto* kamera = hlava->AddComponent<eng::Camera>();
    kamera->SetFarClipPlane(600);
    kamera->SetNearClipPlane(0.05f);
    // The scene's sky colour is copied in each frame.
    kamera->SetClearFlags(eng::CameraClearFlags::SolidColor);
    return kamera;
}

eng::GameObject& VyrobRig() {
    eng::GameObject* rig = eng::GameObject::CreateAsset(kVRRig);
    rig->AddComponent<hra::VR_DontDestroy>();
    auto* kamera = rig->AddComponent<hra::VR_Kamera>();
    kamera->kamera = HlavniKamera(rig->transform());
    kamera->oculusRift.leftHandAnchor = &Ruka(rig->transform(), "LeftHandAnchor", eng::xr::Hand::Left);
    kamera->oculusRift.rightHandAnchor = &Ruka(rig->transform(), "RightHandAnchor", eng::xr::Hand::Right);
    eng::GameObject* gyro = eng::GameObject::Create("GyroOffset", &rig->transform());
    kamera->kvortaVR.gyroOffset = &gyro->transform();
    kamera->kvortaVR.leveOko = Oko(gyro->transform(), "LeveOko", -0.03f);
    kamera->kvortaVR.praveOko = Oko(gyro->transform(), "PraveOko", 0.03f);
    PridejVyber(*kamera);
    return *rig;
}


}  // namespace

eng::GameObject& VRRigTemplate() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kVRRig) return *koren;
    return VyrobRig();
}

hra::VR_Kontroler* BuildVRKontroler() {
    eng::GameObject* go = eng::GameObject::Create("VR_Kontroler");
    // The readers take their devices when they wake, so they wake once they know their hand.
    go->SetActive(false);
    auto* levy = eng::GameObject::Create("XR Ovladac Levy", &go->transform())->AddComponent<hra::XR_Ovladac>();
    levy->vlastnosti = eng::xr::kHandController | eng::xr::Left;
    auto* pravy = eng::GameObject::Create("XR Ovladac Pravy", &go->transform())->AddComponent<hra::XR_Ovladac>();
    pravy->vlastnosti = eng::xr::kHandController | eng::xr::Right;
    auto* kontroler = go->AddComponent<hra::VR_Kontroler>();
    kontroler->XROvladac.levy = levy;
    kontroler->XROvladac.pravy = pravy;
    go->SetActive(true);
    return kontroler;
}

hra::VR_Ovladani* BuildVROvladani() {
    auto* vr = eng::GameObject::Create("VR_Ovladani")->AddComponent<hra::VR_Ovladani>();
    vr->kontroler.naklonVertikalni.prubeh = eng::AnimationCurve::Linear(-1, -1, 1, 1);
    return vr;
}

hra::VR_Nastaveni* BuildVRNastaveni() {
    auto* nastaveni = eng::GameObject::Create("VR_Nastaveni")->AddComponent<hra::VR_Nastaveni>();
    hra::VR_Nastaveni::VRKomponentyTyp rig;
    rig.popis = "Headset";
    rig.typVR.clear();  // every mode
    rig.kameraSystem = &VRRigTemplate();
    nastaveni->VRKomponenty.push_back(rig);
    return nastaveni;
}

void NastavVRScenu(hra::VR_Nastaveni& nastaveni, VRScena scena) {
    nastaveni.canvas = scena.canvas;
    nastaveni.eventSystem = scena.eventSystem;
    nastaveni.kamera = scena.kamera;
    nastaveni.sledovani.objekt = scena.sledovany;
    nastaveni.sledovani.rotace = true;
    nastaveni.GUITransformace = std::move(scena.rozlozeni);
    // The hand readers come first, so the steering reads this frame's controllers.
    BuildVRKontroler();
    nastaveni.VROvladani = BuildVROvladani();
}

std::vector<hra::VR_Nastaveni::GUITransformaceTyp> MenuRozlozeni(float sklon) {
    // At this distance a canvas of the window's reference size fills the headset camera's view.
    constexpr float kVzdalenost = 0.6f;
    constexpr eng::Vector2 kVelikost{1280, 720};
    const float meritko = 2 * kVzdalenost * std::tan(30 * eng::Deg2Rad) / kVelikost.y;
    hra::VR_Nastaveni::GUITransformaceTyp ingame;
    ingame.nazevGUIPozice = "Ingame";
    ingame.parentJeVRKamera = true;
    ingame.widthHeight = kVelikost;
    ingame.position = {0, 0, kVzdalenost};
    ingame.scale = meritko;
    // The menu stands in the world before the rig, facing its view pitched by `sklon`.
    hra::VR_Nastaveni::GUITransformaceTyp menu = ingame;
    menu.nazevGUIPozice = "Menu";
    menu.parentJeVRKamera = false;
    menu.parentJeRoot = true;
    menu.position = eng::Euler(sklon, 0, 0) * eng::Vector3(0, 0, kVzdalenost);
    menu.rotation = {sklon, 0, 0};
    menu.pozicePodleKamery = true;
    // Kept before the rig while the camera catches up with a stopped machine.
    menu.pozicePodleKameryRychlost = 1000;
    return {menu, ingame};
}

void PojmenujRozlozeni(hra::PanelManager& panely) {
    for (auto& p : panely.panely)
        p.VR.GUITransformace = p.panel && p.panel->name() == panel::kIngame ? "Ingame" : "Menu";
}

}  // namespace scenes
