#include "_Skripty/VR/Menu/VR_MenuPlovouci.h"

#include "_Skripty/VR/VR_Kamera.h"

namespace hra {
namespace {

eng::Transform* Hlava() { return VR_Kamera::instance ? VR_Kamera::instance->KameraTransform() : nullptr; }

}  // namespace

void VR_MenuPlovouci::Start() {
    ProvedMenu(false);
    StartRoutine(VytvorPozici());
}

// The head belongs to the rig, which a scene may make only after this component's first frame.
eng::Routine VR_MenuPlovouci::VytvorPozici() {
    co_await eng::WaitWhile([] { return Hlava() == nullptr; });
    eng::GameObject* pozice = eng::GameObject::Create("UI Pozice", Hlava());
    pozice->transform().SetLocalPosition(offset);
    UIPozice_ = &pozice->transform();
}

void VR_MenuPlovouci::ProvedMenu(bool stav) {
    if (!menu) return;
    menu->gameObject().SetActive(stav);
    if (!stav || !UIPozice_) return;
    menu->SetPosition(UIPozice_->position());
    menu->SetRotation(eng::Euler(0, UIPozice_->eulerAngles().y, 0));
}

void VR_MenuPlovouci::ProvedMenuPrehod() {
    if (menu) ProvedMenu(!menu->gameObject().activeSelf());
}

}  // namespace hra
