/*
 * Holds the registered toggles and enforces how many may be on. Toggles register and unregister
 * themselves, and call NotifyToggleOn when one turns on. Switching the others off goes back
 * through Toggle::Set, which then asks the group again.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace eng {

void ToggleGroup::SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // By index: a listener may enable or disable toggles of the group.
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i];
        if (t == &on) continue;
        if (notify) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allowed = allowSwitchOff_;
    // Without this, Toggle::Set would turn the last toggle on again; the caller's setting is put
    // back after the loop.
    allowSwitchOff_ = true;
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        if (notify) toggles_[i]->SetIsOn(false);
        else toggles_[i]->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    Toggle* first = ActiveToggle();
    if (!first) {
        if (!allowSwitchOff_ && !toggles_.empty()) toggles_.front()->SetIsOn(true);
        return;
    }
    // Several toggles may be on before Start; the first registered one wins.
    NotifyToggleOn(*first, true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace eng
