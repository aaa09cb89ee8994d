/*
 * Builds the scene as one object named "Menu".
 */
#include "scenes/menu.h"

#include "engine/core/world.h"

namespace scenes {

void BuildMenu() { eng::GameObject::Create("Menu"); }

}  // namespace scenes
