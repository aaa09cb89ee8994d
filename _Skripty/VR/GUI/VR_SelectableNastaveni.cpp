#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"

#include "_Skripty/VR/VR_System.h"
#include "engine/ui/graphic.h"

namespace hra {

// A control left out of dwell selection lets the gaze ray pass through to what lies behind.
void VR_SelectableNastaveni::Start() {
    if (!(VR_System::MamBeztlacitkoveVR() || bezTlacitek.vynut) || !bezTlacitek.deaktivuj) return;
    if (eng::Graphic* grafika = GetComponent<eng::Graphic>()) grafika->SetRaycastTarget(false);
}

}  // namespace hra
