#pragma once
namespace hra {
class Engine;
class EngineSkore;
class PanelManager;
}  // namespace hra

namespace scenes {
// The score ladder's scene data: the top lists of the garage and events panels, the loading of
// every mode's rows, the result's best players, the new-record flames and animation, the events'
// best-score labels and the ladder's texts.
void BuildZebricek(hra::Engine* engine, hra::EngineSkore* skore, hra::PanelManager* panels);
}  // namespace scenes
