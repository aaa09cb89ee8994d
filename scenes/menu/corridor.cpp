#include "scenes/menu/corridor.h"

namespace scenes {

void BuildCorridor() {}

}  // namespace scenes
