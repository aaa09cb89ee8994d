#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"

#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/store/prefs.h"

namespace hra {

std::string GUISliderNastaveni_V3::VratKlic() const {
    if (defaultni.TV.aktivni && PlatformyManager::MamTV()) return klic + "_TV";
    if (defaultni.VR.aktivni && VR_System::MamVR()) return klic + "_VR";
    return klic;
}

float GUISliderNastaveni_V3::VratHodnotu() const { return eng::Prefs::GetFloat(VratKlic()); }

}  // namespace hra
