/*
 * Runs the quit flow of a menu: Awake wires the immediate quit buttons, Start hides and styles the
 * dialog, and OnEnable starts a routine that watches the back input. Button presses and back
 * presses meet in Vypinani, whose argument chooses between quitting at once and toggling the
 * dialog. Whether the question is open is read from the dialog's own active flag, not kept
 * separately.
 */
#include "_Skripty/Frameworks/Vypnuti/VypnutiManager.h"

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/Ovladani/VR_Kontroler.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/platform/application.h"
#include "engine/ui/event_system.h"
#include "engine/util/log.h"

namespace hra {

void VypnutiManager::Awake() {
    instance = this;
    for (const auto& b : vypnutiOkamzite) {
        if (!b) continue;
        if (VR_System::MamDaydreamVR()) b->gameObject().SetActive(false);
        // A button with a listener set up in the scene keeps just that one; adding ours too would
        // run two handlers on one press.
        if (!b->onClick.HasSceneListeners()) b->onClick.AddSceneListener(this, &VypnutiManager::ProvedVypnuti);
    }
}

void VypnutiManager::Start() {
    if (dialog) dialog->SetActive(false);
    for (std::size_t i = 0; i < texty.size(); ++i) {
        if (!texty[i]) continue;
        texty[i]->SetFont(font);
        texty[i]->SetColor(fontBarva);
        texty[i]->SetFontSize(i == 0 ? velikostFontConfirm : velikostFontTlacitka);
    }
    if (!KonfigurujJoystickyNastaveni::MamTlacitkoveOvladani() && !PlatformyManager::MamVR()) VypniZvyrazneni();
}

// Touch outside VR: a highlighted button looks like its normal self.
void VypnutiManager::VypniZvyrazneni() {
    for (const auto& s : buttonky) {
        if (!s) continue;
        eng::ColorBlock barvy = s->colors();
        barvy.highlightedColor = barvy.normalColor;
        s->SetColors(barvy);
        eng::SpriteState obrazky = s->spriteState();
        obrazky.highlightedSprite = {};
        s->SetSpriteState(obrazky);
    }
}

void VypnutiManager::OnEnable() {
    // Back is not watched in these two modes, so hlidani_ keeps its default handle.
    if (VR_System::MamDaydreamVR() || VR_System::MamMobilniVR()) return;
    hlidani_ = StartRoutine(HlidejZpet());
}

void VypnutiManager::OnDisable() { StopRoutine(hlidani_); }

eng::Routine VypnutiManager::HlidejZpet() {
    for (int i = 0; i < 4; ++i) co_await eng::EndOfFrame{};
    while (true) {
        co_await eng::NextFrame{};
        // Vypinani(true) toggles, so ZpetStisknuto has to be true for one frame per press; a held
        // state would open and close the dialog on alternate frames.
        if (ZpetStisknuto()) Vypinani(true);
    }
}

bool VypnutiManager::ZpetStisknuto() {
    // In VR just the controller counts, and without one there is no back press; Escape and the pad
    // are not read.
    if (VR_System::MamVR()) return VR_Kontroler::instance && VR_Kontroler::instance->StisknutiVRTlacitkaZpet();
    eng::Keyboard* k = eng::Keyboard::current();
    eng::Gamepad* pad = eng::Gamepad::current();
    return (k && k->down(eng::Key::Escape)) || (pad && pad->down(eng::GamepadButton::East));
}

void VypnutiManager::Vypinani(bool zobrazDialog) {
    if (!zobrazDialog) {
        Vypnuti();
        return;
    }
    if (!dialog) return;
    if (dialog->activeSelf()) {
        ZrusVypnuti();
        return;
    }
    dialog->SetActive(true);
    if (eng::EventSystem* es = eng::EventSystem::current()) es->SetSelectedGameObject(buttonZrusit.get());
}

void VypnutiManager::ZrusVypnuti() {
    if (PanelManager* pm = PanelManager::instance) pm->ZobrazPanel(pm->prvniPanel.get());
    if (dialog) dialog->SetActive(false);
}

void VypnutiManager::Vypnuti() {
    eng::Log("Vypinam hru");
    eng::Application::Quit();
}

}  // namespace hra
