#pragma once
// The languages of the game's texts, in the order of their fixed messages: English, Slovak,
// Czech, Chinese, Spanish, Portuguese, Japanese, Russian. The saved choice is an index into it,
// so every scene's language manager lists the same.
#include <vector>

#include "engine/platform/device.h"

namespace scenes {

const std::vector<eng::SystemLanguage>& Jazyky();

}  // namespace scenes
