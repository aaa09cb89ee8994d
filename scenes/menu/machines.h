#pragma once
#include "_Skripty/_Engine/Engine/Engine.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace scenes {
// One flying machine of the type, with its model, sound, collider, Litatko and LitatkoKoupeni,
// at the parent's origin; its object is named after the type ("Explorer", "Madness", ...).
eng::GameObject* BuildMachine(hra::Engine::Mode typ, eng::Transform* parent);
// The further Explorer machines ("Litatko Quadroptera", "Litatko Rogalo", ...), which stand
// after the nine mode machines in the garage row, and their labels.
int PocetExploreru();
const char* PopisekExploreru(int i);
eng::GameObject* BuildExplorer(int i, eng::Transform* parent);
}  // namespace scenes
