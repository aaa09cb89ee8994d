#include "engine/platform/application.h"

#include "engine/core/world.h"

namespace eng {
namespace {
bool quit = false;
bool focused = true;
}  // namespace

void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }
bool Application::isFocused() { return focused; }

void Application::SetFocused(bool f) {
    if (focused == f) return;
    focused = f;
    if (World::Exists()) World::Current().SendApplicationFocus(f);
}

}  // namespace eng
