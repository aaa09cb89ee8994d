#pragma once
// The tabs of one panel: exactly one sub-panel of the list shows; from the second switch on
// the panel manager's switch sound plays.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/toggle.h"

namespace hra {

class SubPanel : public eng::Component {
public:
    eng::Ref<eng::GameObject> prvniPanel;
    eng::Ref<eng::Toggle> prvniToggle;
    std::vector<eng::Ref<eng::GameObject>> subpanel;

    // Shows that sub-panel and hides the others; one not in the list hides them all.
    void Proved(eng::GameObject* panel);
    // The same for each sub-panel of that name.
    void Proved(const std::string& panel);
    // The first active sub-panel of the list, else null.
    eng::GameObject* Zobrazeny() const;

    void Start() override;

private:
    void Zvuk() const;

    bool prehrano_ = false;
};

}  // namespace hra
