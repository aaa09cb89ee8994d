#pragma once
// The VR input facade's back-button edge. Without a headset (a desktop), the keyboard's
// Escape and the gamepad's B stand in for the hand controller's back button.
namespace hra {

// The pointing hand's controller. Least form: the vibration request is kept, the haptics come
// with the hand-controller input.
class XR_Ovladac {
public:
    void ProvedVibraciAktivniOvladac(float sila, float delka) {
        silaVibrace = sila;
        delkaVibrace = delka;
        ++pocetVibraci;
    }
    float silaVibrace = 0;
    float delkaVibrace = 0;
    int pocetVibraci = 0;
};

class VR_Kontroler {
public:
    static inline XR_Ovladac XROvladac;
    static bool MamOvladac() { return true; }
    static bool StisknutiVRTlacitkaZpet();
};

}  // namespace hra
