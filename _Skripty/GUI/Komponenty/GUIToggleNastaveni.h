#pragma once
// A toggle bound to one int key of the settings store (1 on, 0 off): loads on enabling, saves
// on every change (Proved, bound to the toggle's change), writes its default on the first run.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace hra {

// What a toggle group asks of its members, whichever generation they are.
class GUIToggleNastaveniZaklad : public eng::Component {
public:
    std::string klic = "<klic>";

    bool VratToggleNastaveni() const { return eng::Prefs::GetInt(klic) == 1; }
    virtual eng::Toggle* VratToggle() const = 0;
};

class GUIToggleNastaveni : public GUIToggleNastaveniZaklad {
public:
    bool nastavDefault = true;
    bool defaultniHodnota = false;
    eng::Ref<eng::Toggle> toggle;
    // Shown while the toggle is off.
    eng::Ref<eng::Graphic> deaktivniCheckmark;
    // Other toggles of the same key, refreshed after each change.
    std::vector<eng::Ref<GUIToggleNastaveni>> synchronizace;

    eng::Toggle* VratToggle() const override { return toggle.get(); }
    void Proved();
    // Saves stav and refreshes the control.
    void NastavStav(bool stav);
    void AktualizujStavTogglu();

    void Awake() override;
    void OnEnable() override { AktualizujStavTogglu(); }

private:
    bool muzuToggle = false;
};

}  // namespace hra
