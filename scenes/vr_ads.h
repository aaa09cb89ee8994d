#pragma once

namespace scenes {

// "VRAds": the VR advert network's own scene, here with the house advert.
void BuildVRAds();

}  // namespace scenes
