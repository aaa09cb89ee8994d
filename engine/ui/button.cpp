/*
 * Runs onClick on a left click or a submit; a submit also flashes the pressed state.
 */
#include "engine/ui/button.h"

#include "engine/core/gameobject.h"
#include "engine/ui/pointer_event.h"

namespace eng {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // An onClick handler may have disabled the button.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    // An earlier flash still waiting would otherwise refresh in the middle of this one.
    StopRoutine(submitFlash_.handle);
    submitFlash_.handle = StartRoutine(ReleaseAfterSubmit());
}

Routine Button::ReleaseAfterSubmit() {
    co_await WaitRealSeconds(colors().fadeDuration);
    Refresh();
}

}  // namespace eng
