#pragma once
// Pages among the children of a parent: one shown at a time, flipped forward or back by buttons.
#include <vector>

#include "engine/core/world.h"

namespace hra {

class GUIListovani : public eng::Component {
public:
    eng::Ref<eng::Transform> rodicListu;
    std::vector<eng::Ref<eng::GameObject>> seznamListu;
    int aktualniList = 0;

    void ProvedDalsiList() { Zobraz(aktualniList + 1); }
    void ProvedPredchoziList() { Zobraz(aktualniList - 1); }

    // The last page shows first.
    void Start() override;

private:
    void Zobraz(int list);
};

}  // namespace hra
