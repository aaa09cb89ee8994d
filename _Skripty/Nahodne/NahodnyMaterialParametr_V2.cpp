/*
 * Gives each listed renderer its own random shader values when the component starts. Start reads a
 * renderer's property block, Nastav writes the drawn values into it, and the block is then set
 * back.
 */
#include "_Skripty/Nahodne/NahodnyMaterialParametr_V2.h"

#include "engine/util/log.h"
#include "engine/util/random.h"

namespace hra {
namespace {

float Z(eng::Vector2 rozsah) { return eng::Random::Range(rozsah.x, rozsah.y); }

// The result points into the list itself, so it holds as long as the list is not changed. Null
// stands for an empty list, which has no index to draw.
template <class T>
const T* Vyber(const std::vector<T>& seznam) {
    return seznam.empty() ? nullptr : &seznam[std::size_t(eng::Random::Range(0, int(seznam.size())))];
}

}  // namespace

// Values are drawn anew for each renderer.
void NahodnyMaterialParametr_V2::Start() {
    for (const auto& r : renderer) {
        if (!r) continue;
        eng::MaterialPropertyBlock blok;
        // The block starts from what the renderer already holds, so Nastav changes just the names
        // in its records.
        r->GetPropertyBlock(blok);
        Nastav(blok);
        r->SetPropertyBlock(blok);
    }
}

// An empty colour or texture list is skipped and logged.
void NahodnyMaterialParametr_V2::Nastav(eng::MaterialPropertyBlock& blok) const {
    // Each component has its own range: x {0, 1} with the others at {0, 0} varies the first one
    // alone.
    for (const HodnotaVector4& v : hodnotaVector4) blok.SetVector(v.reference, {Z(v.x), Z(v.y), Z(v.z), Z(v.w)});
    for (const HodnotaFloat& f : hodnotaFloat) blok.SetFloat(f.reference, Z(f.hodnota));
    for (const HodnotaColor& c : hodnotaColor) {
        if (const eng::Color* b = Vyber(c.barva)) blok.SetColor(c.reference, *b);
        else eng::LogWarningf("NahodnyMaterialParametr_V2 {}: {} nema barvy", name(), c.reference);
    }
    for (const HodnotaTexture& t : hodnotaTexture) {
        if (const eng::TexturePtr* x = Vyber(t.textura)) blok.SetTexture(t.reference, *x);
        else eng::LogWarningf("NahodnyMaterialParametr_V2 {}: {} nema textury", name(), t.reference);
    }
}

}  // namespace hra
