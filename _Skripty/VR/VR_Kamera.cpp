#include "_Skripty/VR/VR_Kamera.h"

#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"

namespace hra {

eng::Transform* VR_Kamera::LevaRuka() const {
    return oculusRift.leftHandAnchor ? oculusRift.leftHandAnchor.get() : oculusGO.leftHandAnchor.get();
}

eng::Transform* VR_Kamera::PravaRuka() const {
    return oculusRift.rightHandAnchor ? oculusRift.rightHandAnchor.get() : oculusGO.rightHandAnchor.get();
}

void VR_Kamera::NactiUlozenyVyberPohledem() { vyberPohledem_ = eng::Prefs::GetInt(VR_System::vyberPohledemKey) == 1; }

}  // namespace hra
