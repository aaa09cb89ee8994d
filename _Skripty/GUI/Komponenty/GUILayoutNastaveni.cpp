/*
 * Applies one of three stored grid setups each time the component is enabled: VR comes first,
 * otherwise the screen orientation decides.
 */
#include "_Skripty/GUI/Komponenty/GUILayoutNastaveni.h"

#include "_Skripty/VR/VR_System.h"
#include "engine/platform/orientation.h"

namespace hra {

void GUILayoutNastaveni::Awake() {
    // Awake reads this before OnEnable first changes the grid, so the fallback is the authored
    // size.
    if (gridLayout.layout) puvodniCellSize = gridLayout.layout->cellSize();
}

void GUILayoutNastaveni::NastavGridLayout() {
    if (VR_System::MamVR()) Pouzij(gridLayout.VR);
    else MobilniTestovani();
}

void GUILayoutNastaveni::MobilniTestovani() {
    using O = eng::ScreenOrientation;
    switch (eng::Orientation::current()) {
        case O::LandscapeLeft: case O::LandscapeRight: Pouzij(gridLayout.landscape); break;
        case O::Portrait: case O::PortraitUpsideDown: Pouzij(gridLayout.portrait); break;
        default: break;
    }
}

void GUILayoutNastaveni::Pouzij(const GridLayoutNastaveni::Nastaveni& n) {
    eng::GridLayoutGroup* g = gridLayout.layout.get();
    if (!g) return;
    g->SetConstraint(n.constraint);
    g->SetConstraintCount(n.constraintCount);
    // A near-zero size counts as not set: (0, 0) restores the original, while (100, 80) is used.
    g->SetCellSize(glm::length(n.cellSize) <= 0.1f ? puvodniCellSize : n.cellSize);
}

}  // namespace hra
