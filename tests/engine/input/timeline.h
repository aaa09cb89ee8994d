#pragma once
// Frame-by-frame records of input state, one character per frame, so a test reads the whole
// sequence of edges at once ("....DHHU.").
#include <functional>
#include <string>

#include "engine/input/button_state.h"
#include "tests/support/test_world.h"

namespace test {

// D down (and held), X down and up in the same frame, H held, U up, . nothing.
inline char ButtonChar(const eng::ButtonState& b) {
    if (b.down()) return b.up() ? 'X' : 'D';
    if (b.up()) return 'U';
    return b.held() ? 'H' : '.';
}

// Steps `frames` frames and records `sample()` after each.
inline std::string Timeline(TestWorld& tw, int frames, const std::function<char()>& sample) {
    std::string out;
    for (int i = 0; i < frames; ++i) {
        tw.Step();
        out += sample();
    }
    return out;
}

}  // namespace test
