#pragma once

namespace hra {
class DialogManager;
}

namespace scenes {
// The persistent dialog manager on its own overlay canvas, drawn above the menus, with its
// message and OK window templates.
hra::DialogManager* BuildDialogManager();
}  // namespace scenes
