/*
 * Remembers the lock state and visibility for the whole process, and passes them to SDL only while
 * its video subsystem is initialised, so the setters also work without it.
 */
#include "engine/platform/cursor.h"

#include <SDL.h>

namespace eng {
namespace {
CursorLockMode lock = CursorLockMode::None;
bool shown = true;

bool WindowOpen() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

CursorLockMode Cursor::lockState() { return lock; }

void Cursor::SetLockState(CursorLockMode mode) {
    lock = mode;
    if (WindowOpen()) SDL_SetRelativeMouseMode(mode == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
}

bool Cursor::visible() { return shown; }

void Cursor::SetVisible(bool visible) {
    shown = visible;
    if (WindowOpen()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace eng
