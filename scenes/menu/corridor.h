#pragma once
#include <vector>

namespace hra {
class Blok;
}  // namespace hra

namespace scenes {
// The environment looks and the block segment templates of the endless corridor.
void BuildCorridor();
// The segment templates a player may choose for the custom track, in the slots' order.
std::vector<hra::Blok*> VolitelneSegmenty();
}  // namespace scenes
