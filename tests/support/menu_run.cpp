/*
 * Plays the menu through its own buttons, stepping the world between presses, and reports whether
 * the run began.
 */
#include "tests/support/menu_run.h"

#include <string>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/ui/button.h"
#include "scenes/menu/menu.h"
#include "scenes/menu/panels.h"

namespace test {

bool StartRunInMenu(TestWorld& tw) {
    tw.Register("Menu", scenes::BuildMenu);
    tw.Load("Menu");
    tw.StepSeconds(0.5);
    eng::Button* arkady = scenes::MenuButton(std::string(scenes::panel::kMenu) + "/Arcade");
    eng::Button* play = scenes::MenuButton(std::string(scenes::panel::kGaraz) + "/Play");
    if (!arkady || !play) return false;
    arkady->Press();
    tw.Step();
    play->Press();
    // 135 frames at kFrame, to outlast the delayed start.
    tw.StepSeconds(1.5);
    // No instance counts as not started.
    return hra::Engine::instance && hra::Engine::instance->startHry;
}

}  // namespace test
