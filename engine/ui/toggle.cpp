/*
 * Runs each change of the on/off state through Set, which applies the group's rule, updates the
 * graphic and raises this toggle's own event last. Clicks and submits reach it through Flip, which
 * ignores a disabled or non-interactable toggle. Enabling registers with the group; disabling or
 * destroying leaves it.
 */
#include "engine/ui/toggle.h"

#include "engine/core/gameobject.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/toggle_group.h"

namespace eng {

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    bool was = isOn_;
    isOn_ = on;
    ToggleGroup* g = group_.get();
    // The new state is stored before the group is asked, so AnyTogglesOn no longer counts this
    // toggle. Switching off the only one on is therefore reverted here, isOn_ equals was again and
    // no event runs.
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled() && (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff()))) {
        isOn_ = true;
        g->NotifyToggleOn(*this, notify);
    }
    ShowGraphic();
    if (notify && isOn_ != was) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, 0, true);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (!group || !isActiveAndEnabled()) return;
    group->Register(*this);
    if (isOn_) group->NotifyToggleOn(*this, true);
}

void Toggle::Flip() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->Register(*this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, true);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

}  // namespace eng
