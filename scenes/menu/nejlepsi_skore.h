#pragma once

namespace hra {
class Engine;
class PanelManager;
}  // namespace hra

namespace scenes {

// One best-score keeper per mode, each under "nejlepsiSkore_" and the mode's name, writing its
// label on its result panel.
void BuildNejlepsiSkore(hra::Engine* engine, hra::PanelManager* panels);

}  // namespace scenes
