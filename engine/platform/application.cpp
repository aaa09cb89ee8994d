/*
 * Holds the quit flag, focus and data path for the whole process; a focus change is also passed to
 * the current world, if one exists.
 */
#include "engine/platform/application.h"

#include "engine/core/world.h"

namespace eng {
namespace {
bool quit = false;
bool focused = true;
std::string dataPath;
}  // namespace

const std::string& Application::persistentDataPath() { return dataPath; }
void Application::SetPersistentDataPath(std::string path) { dataPath = std::move(path); }

void Application::Quit() { quit = true; }
bool Application::quitRequested() { return quit; }
void Application::ForgetQuit() { quit = false; }
bool Application::isFocused() { return focused; }

void Application::SetFocused(bool f) {
    // Repeating the same state sends nothing. The flag is stored before the send, so handlers
    // already see the new value.
    if (focused == f) return;
    focused = f;
    if (World::Exists()) World::Current().SendApplicationFocus(f);
}

}  // namespace eng
