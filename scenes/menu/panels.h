#pragma once
#include <string>

#include "_Skripty/Panely/PanelManager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace eng {
class Transform;
}  // namespace eng

namespace scenes {

// The panel names the game switches between.
namespace panel {
inline constexpr const char* kMenu = "Mise nebo Arkady";
inline constexpr const char* kGaraz = "Garaz";
inline constexpr const char* kIngame = "Ingame";
inline constexpr const char* kPauza = "Pauza";
inline constexpr const char* kKonecHry = "Konec hry";
inline constexpr const char* kKonecHryMise = "Konec hry Mise";
inline constexpr const char* kKonecHryEvent = "Konec hry EVENT";
inline constexpr const char* kEventy = "Eventy";
inline constexpr const char* kMise = "Mise";
inline constexpr const char* kNastaveni = "Nastaveni";
inline constexpr const char* kLeaderboards = "Leaderboards";
}  // namespace panel

// Adds panels to the manager's list, each with its yellow title and a column of buttons.
struct Stavitel {
    using Pauza = hra::PanelManager::Panely::Pauza;
    hra::PanelManager* pm;
    eng::Transform* canvas;

    eng::GameObject* Panel(const char* jmeno, const char* titulek, Pauza pauza = Pauza::Vypnuto);
    // A button in a column of the panel; `cil` is the panel it switches to ("" = none yet).
    eng::Button* Tlacitko(eng::GameObject* panel, const char* jmeno, int radek, const char* cil = "");
    void Zpet(eng::GameObject* panel, eng::Button* tlacitko) { Zaznam(panel).escapeButton = tlacitko; }
    hra::PanelManager::Panely& Zaznam(eng::GameObject* panel);
    eng::Text* ScoreText(eng::GameObject* panel, const char* jmeno, float y, const char* text = "0",
                         eng::Vector2 velikost = {600, 80}, int pismo = 56);
    static void Analytika(eng::Button* b);
};

// The settings panel: languages, steering toggles, sensitivity and difficulty.
void BuildNastaveni(Stavitel& s);

// Builds the canvas, the event system and the panel manager with every panel; returns the manager.
hra::PanelManager* BuildMenuPanels();

// A button of a panel, found by its path below the canvas ("Garaz/Play").
eng::Button* MenuButton(const std::string& path);

// A child of a panel, found through the panel records: while the scene is built nothing in it
// is active yet. A direct child goes first, then the first of that name deeper (a tab's
// control). A missing one is logged.
eng::Transform* PanelChild(hra::PanelManager* panels, const char* panel, const char* child);
// The button of that child; a missing one is logged.
eng::Button* PanelButton(hra::PanelManager* panels, const char* panel, const char* child);

template <class C, class F>
void OnClick(eng::Button* button, C* target, F call) {
    if (button) button->onClick.AddSceneListener(target, call);
}

}  // namespace scenes
