#pragma once
// The VR input facade's back-button edge. Without a headset (a desktop), the keyboard's
// Escape and the gamepad's B stand in for the hand controller's back button.
namespace hra {

class VR_Kontroler {
public:
    static bool MamOvladac() { return true; }
    static bool StisknutiVRTlacitkaZpet();
};

}  // namespace hra
