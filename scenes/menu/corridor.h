#pragma once

namespace scenes {
// The environment looks and the block segment templates of the endless corridor.
void BuildCorridor();
}  // namespace scenes
