/*
 * Finds or adds the callback of an event type and invokes the matching entries in list order.
 */
#include "engine/ui/event_trigger.h"

namespace eng {

Event<PointerEventData&>& EventTrigger::Get(EventTriggerType type) {
    for (Entry& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    // Points into triggers, so adding another entry may invalidate it.
    return triggers.back().callback;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& eventData) {
    // By index: a listener may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(eventData);
}

}  // namespace eng
