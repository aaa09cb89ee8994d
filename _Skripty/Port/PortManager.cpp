/*
 * Applies one set of scene changes in a fixed order: show, hide, move rectangles, then use the
 * asset store. An object in both zobraz and schovej therefore ends up hidden, while one in objekt
 * is shown after both. Empty references are skipped.
 */
#include "_Skripty/Port/PortManager.h"

#include "_Skripty/Port/PortZasobnik.h"
#include "engine/util/log.h"

namespace hra {

void PortManager::Proved() {
    if (!aktivni) return;
    for (const auto& o : zobraz)
        if (o) o->SetActive(true);
    for (const auto& o : schovej)
        if (o) o->SetActive(false);
    for (const GUITransformNastaveni& g : GUITransform)
        if (g.rectTransform) g.rectTransform->SetAnchoredPosition3D(g.pozice);
    // Without a store this step is left out, yet the changes still count as applied.
    if (PortZasobnik::instance) PouzijZasobnik();
    provedeno_ = true;
}

void PortManager::PouzijZasobnik() {
    for (const auto& o : objekt)
        if (o) o->SetActive(true);
    const auto& textury = PortZasobnik::instance->texture;
    // An index outside the store's list would read past it: the texture step is left out.
    if (textureIndex < 0 || textureIndex >= int(textury.size())) {
        eng::LogWarningf("PortManager: {}: textureIndex {} mimo zasobnik ({} textur), textury preskakuji",
                         gameObject().name(), textureIndex, textury.size());
        return;
    }
    const eng::TexturePtr& textura = textury[std::size_t(textureIndex)];
    for (const auto& r : meshRenderer)
        if (r) r->material()->SetMainTexture(textura);
    for (const auto& ri : rawImage) {
        if (!ri) continue;
        // Image objects are shown only once a texture is found, so a bad index leaves them as they
        // were.
        ri->gameObject().SetActive(true);
        ri->SetTexture(textura);
    }
}

}  // namespace hra
