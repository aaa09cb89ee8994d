/*
 * Publishes the component as the shared instance and looks up the camera when first asked, the
 * main one before the first of the others.
 */
#include "_Skripty/GUI/Komponenty/GUIZmenaOrientace.h"

namespace hra {

void GUIZmenaOrientace::Awake() {
    instance = this;
    if (!canvasScaler) canvasScaler = GetComponent<eng::CanvasScaler>();
}

eng::Camera* GUIZmenaOrientace::Kamera() {
    if (!kamera) {
        kamera = eng::Camera::main();
        if (!kamera && !eng::Camera::allCameras().empty()) kamera = eng::Camera::allCameras().front();
    }
    return kamera.get();
}

int GUIZmenaOrientace::SoucasneFOV() {
    // 0 means not read yet, so without a camera the next call tries again.
    if (soucasneFOV == 0)
        if (eng::Camera* k = Kamera()) soucasneFOV = int(k->fieldOfView());
    return soucasneFOV;
}

}  // namespace hra
