#pragma once
// Fades a hint (an arrow) in while its scroll view stands at one end and out otherwise.
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace hra {

class GUIScrollRectIndikator : public eng::Component {
public:
    enum class NastavBlikani { KdyzJsemDole = 0, KdyzJsemNahore = 1 };

    NastavBlikani nastavBlikani = NastavBlikani::KdyzJsemDole;
    float rychlostZobrazeni = 0.3f;
    eng::Ref<eng::ScrollRect> scrollRect;
    int testovanaHodnotaVertical = 0;
    bool zobrazeno = true;
    eng::Ref<eng::RectTransform> rt;
    std::vector<eng::Ref<eng::Graphic>> image;

    void Start() override;
    void Update() override;

private:
    void Prolni(float alpha);
    float puvodniY_ = 0;
};

}  // namespace hra
