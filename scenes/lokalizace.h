#pragma once
// The languages of the game's texts and the translation tables the scene builders attach.
#include <string_view>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/platform/device.h"

namespace scenes {

// English, Slovak, Czech, Chinese, Spanish, Portuguese, Japanese, Russian: the order of the
// fixed messages. The saved choice is an index into it, so every scene lists the same.
const std::vector<eng::SystemLanguage>& Jazyky();

// The table of the English text en on go: an entry per language, or one catch-all entry for a
// name. Null, and logged, when the text has no translation.
hra::GUILokalizaceText* PridejTabulku(eng::GameObject& go, std::string_view en);
// A table on its own object under rodic for code that builds its text itself.
hra::GUILokalizaceText* Tabulka(eng::Transform* rodic, std::string_view en);
// Every text under koren that has letters gets its table, run by the manager after its choice.
void LokalizujTexty(eng::Transform& koren, hra::GUILokalizaceManager& manager);

}  // namespace scenes
