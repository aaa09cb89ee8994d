#pragma once
// The VR input facade of a scene: the left and right hand readers, the press questions of
// the game (main button, trigger, back), the headset runtime's gamepad, the player's VR
// steering scheme and the per-scheme steering values the VR steering reads.
#include <vector>

#include "_Skripty/VR/Ovladani/XR_Ovladac.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "engine/core/world.h"

namespace hra {

class VR_Kontroler : public eng::Component {
public:
    enum class VRKontrolerOvladani { Deaktivace = 0, Swipe = 1, NaklonVertikalni = 2, Thumbstick = 3, Touch = 4 };
    using TypStisknuti = VR_Kamera::TypStisknuti;

    struct RiftNastaveni {
        bool obaThumbsticky = false;
    };
    struct XROvladacNastaveni {
        eng::Ref<XR_Ovladac> levy;
        eng::Ref<XR_Ovladac> pravy;

        bool ZmacknulJsemNeco() const;
        bool PohnulJsemOvladacem() const;
        void ProvedVibraci(float sila, float trvani);
        // The pointing hand only; nothing without the rig, which knows the side.
        void ProvedVibraciAktivniOvladac(float sila, float trvani);
        // The pointing hand's reader (null without the rig or the reader).
        XR_Ovladac* Aktivni() const;
    };

    static inline VR_Kontroler* instance = nullptr;

    RiftNastaveni rift;
    XROvladacNastaveni XROvladac;
    VRKontrolerOvladani kontrolerOvladani = VRKontrolerOvladani::Deaktivace;
    std::vector<eng::xr::InputDevice> inputDevices;

    bool MamSwipe() const { return kontrolerOvladani == VRKontrolerOvladani::Swipe; }
    bool MamNaklonVertikalni() const { return kontrolerOvladani == VRKontrolerOvladani::NaklonVertikalni; }
    bool MamThumbstick() const { return kontrolerOvladani == VRKontrolerOvladani::Thumbstick; }
    bool MamTouch() const { return kontrolerOvladani == VRKontrolerOvladani::Touch; }
    VRKontrolerOvladani VratKontrolerOvladani() const { return kontrolerOvladani; }
    void NactiUlozeneOvladani();

    // The headset runtime's gamepad.
    static bool GamepadA(TypStisknuti typ);
    static bool GamepadB(TypStisknuti typ);
    static bool GamepadX(TypStisknuti typ);
    static bool GamepadY(TypStisknuti typ);
    static bool GamepadPrimaryIndex();
    static bool GamepadSecondaryIndex();
    // Newly above 0.9 since the previous query of the same trigger.
    bool GamepadPrimaryIndexDolu();
    bool GamepadSecondaryIndexDolu();
    static bool GamepadPrimaryShoulder();
    static bool GamepadSecondaryShoulder();

    eng::Quaternion OrientaceOvladace();

    bool TestStisknutiHlavniTlacitko(TypStisknuti typ) const;
    bool StisknutiHlavniTlacitkoDolu() const { return TestStisknutiHlavniTlacitko(TypStisknuti::Dolu); }
    bool StisknutiHlavniTlacitkoNahoru() const { return TestStisknutiHlavniTlacitko(TypStisknuti::Nahoru); }
    bool StisknutiHlavniTlacitkoDrzeni() const { return TestStisknutiHlavniTlacitko(TypStisknuti::Drzeni); }
    bool TestStisknutiPrimaryIndex(TypStisknuti typ) const;
    bool StisknutiPrimaryIndexDolu() const { return TestStisknutiPrimaryIndex(TypStisknuti::Dolu); }
    bool StisknutiPrimaryIndexNahoru() const { return TestStisknutiPrimaryIndex(TypStisknuti::Nahoru); }
    bool StisknutiPrimaryIndexDrzeni() const { return TestStisknutiPrimaryIndex(TypStisknuti::Drzeni); }
    bool TestStisknutiVRTlacitkaZpet() const;
    bool StisknutiVRTlacitkaZpet() const { return TestStisknutiVRTlacitkaZpet(); }

    static bool TouchButton() { return false; }
    static bool TouchButtonZacal() { return false; }
    static eng::Vector2 TouchButtonPozice() { return {0, 0}; }

    eng::Vector2 VratSwipe();
    eng::Vector2 VratTouch();
    eng::Vector2 VratThumbstick() const;
    eng::Vector2 VratThumbstickLerp();
    eng::Vector3 VratNaklonVertikalni();
    void ProvedResetSwipe() {}

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    eng::Routine PriradRuce();
    XR_Ovladac* Reader(bool levy) const { return levy ? XROvladac.levy.get() : XROvladac.pravy.get(); }

    bool gpidolu = false;
    bool gsidolu = false;
    eng::Quaternion orientaceHodnota{1, 0, 0, 0};
    eng::Vector2 vratTouch{0.f};
    eng::Vector2 vratTouchpad{0.f};
    eng::Vector2 vratTouchpadZmena{0.f};
    eng::Vector3 vratNaklon{0.f};
    eng::Vector2 thumbStick{0.f};
    // The menu buttons of the first frame's controllers: held last frame, went down this frame.
    std::vector<bool> menuDrzeno_;
    bool menuDolu_ = false;
};

}  // namespace hra
