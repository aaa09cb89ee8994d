#include "_Skripty/GUI/ScrollRect/GUIScrollRectIndikator.h"

#include <cmath>

namespace hra {

void GUIScrollRectIndikator::Start() {
    testovanaHodnotaVertical = nastavBlikani == NastavBlikani::KdyzJsemDole ? 0 : 1;
    rt = dynamic_cast<eng::RectTransform*>(&transform());
    // The y the hint's shift is taken from at every showing, so it never walks away.
    puvodniY_ = transform().localPosition().y;
    image.clear();
    for (eng::Graphic* g : gameObject().GetComponentsInChildren<eng::Graphic>()) image.push_back(g);
}

void GUIScrollRectIndikator::Update() {
    if (!scrollRect) return;
    // Halves go to the even end, so the middle counts as the bottom.
    const bool naKonci = int(std::nearbyint(scrollRect->verticalNormalizedPosition())) == testovanaHodnotaVertical;
    if (naKonci && !zobrazeno) {
        zobrazeno = true;
        eng::Vector3 p = transform().localPosition();
        p.y = puvodniY_ - std::sin(6.f * eng::Time::time());
        transform().SetLocalPosition(p);
        Prolni(1);
    } else if (!naKonci && zobrazeno) {
        zobrazeno = false;
        Prolni(0);
    }
}

void GUIScrollRectIndikator::Prolni(float alpha) {
    for (const auto& g : image)
        if (g) g->CrossFadeAlpha(alpha, rychlostZobrazeni, true);
}

}  // namespace hra
