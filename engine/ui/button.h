#pragma once
// A selectable that runs onClick when clicked, submitted, or pressed from code.
#include "engine/ui/selectable.h"
#include "engine/core/event.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    // Runs onClick when the button is active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    // Presses and shows the pressed state for the fade duration.
    void OnSubmit(BaseEventData& eventData) override;

private:
    Routine ReleaseAfterSubmit();

    OwnRoutine submitFlash_;
};

}  // namespace eng
