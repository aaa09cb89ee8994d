/*
 * Other code can either poll the Dolu, Drzeni and Nahoru getters and the hodnota fields or
 * subscribe to the events; both are refreshed by the same pass in Update. Set vlastnosti before
 * Awake, because the device list is first queried there. Haptics need the hand controller handed
 * in through its setter.
 */
#pragma once
// One hand's controller reader: each frame its buttons become press edges (went down, held,
// went up) with scene-bound events, its trigger, grip and stick become values and its pose an
// orientation and a velocity; it sends haptic impulses to that hand.
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/xr/tracking.h"
#include "engine/xr/xr.h"

namespace hra {

class XR_Ovladac : public eng::Component {
public:
    // Raised by Hrana: dolu on the first reading of a press, drzeni on each reading while pressed,
    // including the first, and nahoru on the release.
    struct MetodyNastaveni {
        eng::Event<> dolu;
        eng::Event<> drzeni;
        eng::Event<> nahoru;
    };
    // The press state of one button in the current frame.
    class StavNastaveni {
    public:
        bool Dolu() const { return dolu_; }
        bool Drzeni() const { return drzeni_; }
        bool Nahoru() const { return nahoru_; }

    private:
        // Lets the reader's Hrana write the flags while other code can only read them.
        friend class XR_Ovladac;
        bool dolu_ = false;
        bool drzeni_ = false;
        bool nahoru_ = false;
    };
    struct MetodyBoolNastaveni {
        bool hodnota = false;
        MetodyNastaveni metody;
        StavNastaveni stav;
    };
    // hodnota is the stick's deflection; metody and stav follow the click of the stick, not its
    // movement.
    struct MetodyVector2Nastaveni {
        eng::Vector2 hodnota{0.f};
        MetodyNastaveni metody;
        StavNastaveni stav;
    };
    // hodnota is the analog pull; metody and stav follow the device's own button threshold.
    struct MetodyFloatNastaveni {
        float hodnota = 0;
        MetodyNastaveni metody;
        StavNastaveni stav;
    };
    // Falls back to the identity rotation and zero velocity when the device reports none.
    struct OvladacNastaveni {
        eng::Quaternion orientace{1, 0, 0, 0};
        eng::Vector3 velocity{0.f};
    };

    // Mask that selects the devices to read. A change takes effect only at the next device query,
    // in Awake or on a connection.
    std::uint32_t vlastnosti = eng::xr::kHandController;
    MetodyBoolNastaveni primary;
    MetodyBoolNastaveni secondary;
    MetodyVector2Nastaveni thumbstick;
    MetodyFloatNastaveni trigger;
    MetodyFloatNastaveni grip;
    OvladacNastaveni ovladac;
    std::vector<eng::xr::InputDevice> ovladacVstup;

    eng::xr::HandController* XRControllerKomponenta() const { return xrController_.get(); }
    void SetXRControllerKomponenta(eng::xr::HandController* c) { xrController_ = eng::Ref<eng::xr::HandController>(c); }

    // True while a button is down or the trigger, grip or stick is past half; VR_Kamera uses it to
    // choose the pointing hand.
    bool ZmacknulJsemNeco() const;
    bool PohnulJsemOvladacem() const;
    void ProvedVibraci(float sila, float trvani);
    void PripojeneZarizeni(const eng::xr::InputDevice& device);

    static bool HodnotaBool(const eng::xr::InputDevice& d, eng::xr::BoolFeature f, bool& out);
    static bool HodnotaFloat(const eng::xr::InputDevice& d, eng::xr::FloatFeature f, float& out);
    static bool HodnotaVector2(const eng::xr::InputDevice& d, eng::xr::Vector2Feature f, eng::Vector2& out);
    static bool HodnotaVector3(const eng::xr::InputDevice& d, eng::xr::Vector3Feature f, eng::Vector3& out);
    static bool HodnotaQuaternion(const eng::xr::InputDevice& d, eng::xr::QuaternionFeature f, eng::Quaternion& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Precti(const eng::xr::InputDevice& d);
    static void Hrana(bool zmacknuto, StavNastaveni& stav, MetodyNastaveni& metody, bool& pamet);

    eng::Ref<eng::xr::HandController> xrController_;
    // Hrana's memory, one flag per button. Sharing one between buttons would mix up their edges.
    bool primaryZmacknuto = false;
    bool secondaryZmacknuto = false;
    bool triggerZmacknuto = false;
    bool gripZmacknuto = false;
    bool joystickZmacknuto = false;
    // Id from OnEnable that OnDisable needs to remove the listener.
    int connectListener_ = 0;
};

}  // namespace hra
