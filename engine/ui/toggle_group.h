#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff off, also at least one once any of
// them has been on (the first registered toggle is turned on at Start when none is).
#include <vector>

#include "engine/core/component.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    // The copy's toggles register with it as they are enabled.
    ToggleGroup(const ToggleGroup& o) : Component(o), allowSwitchOff_(o.allowSwitchOff_) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on);

    bool AnyTogglesOn() const;
    // The first toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // t was turned on: every other toggle goes off.
    void NotifyToggleOn(Toggle& t, bool notify);
    void EnsureValidState();

    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace eng
