#pragma once
// The VR input facade's back-button edge (hand controllers come with the VR input).
namespace hra {

class VR_Kontroler {
public:
    static bool MamOvladac() { return false; }
    static bool StisknutiVRTlacitkaZpet() { return false; }
};

}  // namespace hra
