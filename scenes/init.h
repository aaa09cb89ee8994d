/*
 * Declares the call that fills the first scene with its managers.
 */
#pragma once

namespace scenes {
void BuildInit();
}
