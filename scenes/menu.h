/*
 * Declares the function that builds the menu scene.
 */
#pragma once

namespace scenes {
void BuildMenu();
}
