/*
 * Compares the object's direction, x position and z scale once in Start and hides or turns its
 * billboards by the result.
 */
#include "_Skripty/Port/DroselPozicovani.h"

namespace hra {

void DroselPozicovani::Start() {
    const float uhel = eng::Angle(eng::Vector3(-1, 0, 0), transform().forward());
    // Forward along -x gives 0 degrees, along +x 180, along z 90.
    const bool podelX = uhel <= 2 || (uhel >= 178 && uhel <= 182);
    const bool vpravo = transform().position().x > 0;
    const bool tenky = transform().localScale().z < 0.7f;
    for (const auto& b : billboardy) {
        if (!b) continue;
        if (!podelX || tenky) b->gameObject().SetActive(false);
        if (vpravo) b->Rotate({0, 0, 180});
    }
}

}  // namespace hra
