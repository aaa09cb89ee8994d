/*
 * Converts a wanted world pose to the parent's space and writes it only if its bits differ from
 * the local value held; without a parent the world value is the local one.
 */
#include "_Skripty/Transform/NastavPolohu.h"

namespace hra {

void NastavPozici(eng::Transform& t, eng::Vector3 pozice) {
    const eng::Transform* rodic = t.parent();
    const eng::Vector3 lokalni = rodic ? rodic->InverseTransformPoint(pozice) : pozice;
    const eng::Vector3 ted = t.localPosition();
    if (!eng::SameBits(lokalni, ted)) t.SetLocalPosition(lokalni);
}

void NastavRotaci(eng::Transform& t, eng::Quaternion rotace) {
    const eng::Transform* rodic = t.parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    const eng::Quaternion lokalni = rodic ? glm::inverse(rodic->rotation()) * rotace : rotace;
    const eng::Quaternion ted = t.localRotation();
    if (!eng::SameBits(lokalni, ted)) t.SetLocalRotation(lokalni);
}

}  // namespace hra
