#pragma once
// The translation data of the game's scenes.
#include <string_view>
#include <vector>

namespace scenes {

// One text in the order of the fixed messages: EN, SK, CZ, CN, SP, PT, JP, RU.
struct Preklad {
    std::string_view texty[8];
};

const std::vector<Preklad>& Preklady();
// Texts shown as they are in every language.
const std::vector<std::string_view>& Jmena();

}  // namespace scenes
