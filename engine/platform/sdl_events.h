#pragma once
// One pump for SDL's event queue: the window and the input devices each see every event.
#include <functional>

union SDL_Event;

namespace eng {

class SdlEvents {
public:
    using Listener = std::function<void(const SDL_Event&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // Drains the queue to every listener; called once per frame by the poll hook.
    static void Pump();
};

}  // namespace eng
