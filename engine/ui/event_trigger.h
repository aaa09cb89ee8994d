#pragma once
// Pointer events of an object as event lists, for scene builders that bind methods to a press
// and a release without writing a handler component.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/handlers.h"
#include "engine/ui/pointer_event.h"
#include "engine/core/event.h"

namespace eng {

enum class EventTriggerType { PointerDown, PointerUp };

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        Event<PointerEventData&> callback;
    };
    // Run in order for every entry of the event's type.
    std::vector<Entry> triggers;

    // The first entry of the type, added when there is none.
    Event<PointerEventData&>& Get(EventTriggerType type);

    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }

private:
    void Run(EventTriggerType type, PointerEventData& eventData);
};

}  // namespace eng
