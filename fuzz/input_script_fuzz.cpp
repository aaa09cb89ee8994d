// Any bytes as an input script: the parser must answer with events or with a line error, never
// crash, and what it accepts must be in time order with real line numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    std::vector<eng::ScriptEvent> events;
    std::string error;
    if (!eng::ParseInputScript(script, events, error)) {
        if (!error.starts_with("line ")) __builtin_trap();
        return 0;
    }
    const int lines = int(std::count(script.begin(), script.end(), '\n')) + 1;
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].line < 1 || events[i].line > lines || !(events[i].time >= 0)) __builtin_trap();
        if (i > 0 && events[i].time < events[i - 1].time) __builtin_trap();
    }
    return 0;
}
