#include "scenes/vr.h"

#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_Kamera.h"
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

// Like the game camera, so the corridor and the cockpit display look the same.
eng::Camera* HlavniKamera(eng::Transform& rig) {
    eng::GameObject* hlava = eng::GameObject::Create("VR Camera", &rig);
    hlava->SetTag("MainCamera");
    hlava->AddComponent<eng::xr::HeadPose>();
    auto* kamera = hlava->AddComponent<eng::Camera>();
    kamera->SetFarClipPlane(600);
    kamera->SetNearClipPlane(0.05f);
    return kamera;
}

eng::GameObject& VyrobRig() {
    eng::GameObject* rig = eng::GameObject::CreateAsset(kVRRig);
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

}  // namespace scenes
