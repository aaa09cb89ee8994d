#pragma once

namespace eng {
class Transform;
}
namespace hra {
class DialogManager;
class DialogOkno;
}

namespace scenes {
// The persistent dialog manager on its own overlay canvas, drawn above the menus, with its
// message and OK window templates.
hra::DialogManager* BuildDialogManager();
// A message window template below `sablony`: a panel with its text filling it less a margin.
hra::DialogOkno* DialogOknoSablona(eng::Transform* sablony, const char* jmeno);
}  // namespace scenes
