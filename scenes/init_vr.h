#pragma once
// "InitVR": the phone player's choice of no VR, a phone viewer or the AR cube, made before the
// first run.
namespace scenes {

inline constexpr const char* kVRMenu = "VR_Menu";

void BuildInitVR();

}  // namespace scenes
