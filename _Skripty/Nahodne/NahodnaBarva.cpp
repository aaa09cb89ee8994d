#include "_Skripty/Nahodne/NahodnaBarva.h"

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {

// One colour per entry for all its renderers and materials. An entry without colours, and a
// material index the renderer does not have (ours carry one material), are skipped and logged.
void NahodnaBarva::Awake() {
    if (!aktivni) return;
    for (const MaterialBarva& m : materialBarva) {
        if (m.barva.empty()) {
            eng::LogWarningf("NahodnaBarva {}: prazdny seznam barev", name());
            continue;
        }
        eng::Color c = m.barva[std::size_t(eng::Random::Range(0, int(m.barva.size())))];
        if (m.zmenMeshRenderer)
            for (const MeshRendererNastaveni& r : m.meshRenderer) {
                if (!r.meshRenderer) continue;
                if (r.indexMaterialu != 0) {
                    eng::LogWarningf("NahodnaBarva {}: {} nema material {}", name(), r.meshRenderer->name(), r.indexMaterialu);
                    continue;
                }
                r.meshRenderer->material()->SetColor(c);
            }
        if (m.zmenMaterial)
            for (const eng::MaterialPtr& mat : m.material)
                if (mat) mat->SetColor(c);
    }
}

}  // namespace hra
