/*
 * Shifts background layers by the angles of ridici's forward vector, always measured from the
 * positions that Start recorded.
 */
#include "_Skripty/Managery/ParalaxManager.h"

#include <algorithm>

namespace hra {

void ParalaxManager::Start() {
    for (PlochaNastaveni& p : plocha)
        if (p.plocha) p.offset = p.plocha->position();
}

namespace {

// Unsigned angle between the world's forward axis and a flattened direction; 0 for a
// (nearly) zero one.
float UhelOdDopredu(eng::Vector3 smer) {
    const eng::Vector3 dopredu(0, 0, 1);
    if (glm::dot(smer, smer) * glm::dot(dopredu, dopredu) < 1e-15f) return 0;
    return eng::Angle(dopredu, smer);
}

}  // namespace

eng::Vector2 ParalaxManager::Uhly(eng::Vector3 d) {
    float vodorovny = UhelOdDopredu({d.x, 0, d.z});
    float svisly = UhelOdDopredu({0, d.y, d.z});
    // UhelOdDopredu returns no sign, so the component restores the side: (-1, 0, 1) gives about
    // -45 degrees sideways.
    if (d.x < 0) vodorovny = -vodorovny;
    if (d.y < 0) svisly = -svisly;
    return {vodorovny, svisly};
}

void ParalaxManager::Update() {
    if (!ridici) return;
    const eng::Vector2 uhly = Uhly(ridici->forward());
    const float x = std::clamp(uhly.x, -maximalniUhel, maximalniUhel);
    const float y = std::clamp(uhly.y, -maximalniUhel, maximalniUhel);
    for (const PlochaNastaveni& p : plocha) {
        if (!p.plocha) continue;
        const eng::Vector3 kde = p.plocha->position();
        // Adding to the recorded offset keeps shifts from piling up over frames. An angle of 25
        // with limit 10 and factor 0.5 puts x 5 units from its start.
        p.plocha->SetPosition({x * p.nasobicPosun + p.offset.x, y * p.nasobicPosun + p.offset.y, kde.z});
    }
}

}  // namespace hra
