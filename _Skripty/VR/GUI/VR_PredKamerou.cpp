/*
 * Recomputes the element's pose from the camera at each call, and leaves it untouched outside VR
 * or without a camera.
 */
#include "_Skripty/VR/GUI/VR_PredKamerou.h"

#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"

namespace hra {

void VR_PredKamerou::Umisti() {
    if (!VR_System::MamVR() || !VR_Kamera::instance) return;
    const eng::Transform* kamera = VR_Kamera::instance->KameraTransform();
    if (!kamera) return;
    // The height follows the camera's own up, so the element keeps its place in view when the head
    // tilts.
    transform().SetPosition(kamera->position() + kamera->forward() * vzdalenost + kamera->up() * vyska);
    transform().SetRotation(kamera->rotation());
}

}  // namespace hra
