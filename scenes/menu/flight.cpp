#include "scenes/menu/flight.h"

namespace scenes {

void BuildFlight(hra::PanelManager*) {}

}  // namespace scenes
