#pragma once
namespace hra {
class Engine;
class EngineArkady;
class EngineEvent;
class PanelManager;
}  // namespace hra

namespace scenes {
// The garage: one machine of every type in the row under the flying body, the trigger, the
// name labels that follow the row, the five bars and the swipe area of the "Garaz" panel, and
// the menu and events buttons that reach the garage and the events.
void BuildGarage(hra::Engine* engine, hra::EngineEvent* event, hra::PanelManager* panels);
// The arcade modes' and events' spawner periods.
void NastavModyArkad(hra::EngineArkady& arkady);
}  // namespace scenes
