/*
 * Keeps a process-wide list of listeners and hands each queued SDL event to them in the order they
 * were added.
 */
#include "engine/platform/sdl_events.h"

#include <SDL.h>

#include <utility>
#include <vector>

namespace eng {
namespace {
struct Entry {
    int id;
    SdlEvents::Listener fn;
};
// Built on first use, so a listener can be added even during static initialisation.
std::vector<Entry>& listeners() {
    static std::vector<Entry> l;
    return l;
}
int nextId = 1;
}  // namespace

int SdlEvents::AddListener(Listener listener) {
    listeners().push_back({nextId, std::move(listener)});
    return nextId++;
}

void SdlEvents::RemoveListener(int id) {
    std::erase_if(listeners(), [id](const Entry& e) { return e.id == id; });
}

void SdlEvents::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        for (std::size_t i = 0; i < listeners().size(); ++i) listeners()[i].fn(e);
}

}  // namespace eng
