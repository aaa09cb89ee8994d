#pragma once
namespace hra {
class Engine;
class PanelManager;
}  // namespace hra

namespace scenes {
struct Stavitel;

// The mission result panel "Konec hry Mise": complete or failed, time left, progress, stars,
// "Next mission", "Try again" and "Menu".
void BuildKonecMise(Stavitel& s);
// The missions: the level menu with the "Mission 1" ... buttons on "Mise", each with its
// mission, the in-level flow, the cockpit's mission part and the hangar. After the flight,
// the garage and the corridor, whose machines and looks the missions fly.
void BuildMise(hra::Engine* engine, hra::PanelManager* panels);
}  // namespace scenes
