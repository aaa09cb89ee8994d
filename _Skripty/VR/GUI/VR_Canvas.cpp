/*
 * Each enabling starts a routine that, in VR, waits for the rig and passes its camera to the
 * canvas.
 */
#include "_Skripty/VR/GUI/VR_Canvas.h"

#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"

namespace hra {

void VR_Canvas::OnEnable() {
    if (!canvas) canvas = GetComponent<eng::Canvas>();
    // Ends a wait left from an earlier enabling, so two never run together.
    StopRoutine(rutina_);
    rutina_ = StartRoutine(NastavKameru());
}

eng::Routine VR_Canvas::NastavKameru() {
    if (VR_System::MamVR()) {
        co_await eng::WaitWhile([] { return VR_Kamera::instance == nullptr; });
        if (canvas) canvas->SetWorldCamera(VR_Kamera::instance->kamera.get());
    }
    co_await eng::NextFrame{};
}

}  // namespace hra
