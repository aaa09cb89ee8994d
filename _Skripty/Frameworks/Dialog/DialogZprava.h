#pragma once
// A scene's own pop-up message, shown when something runs Proved.
// Translation through a localised-text table comes with the localised texts.
#include <string>

#include "engine/core/world.h"

namespace hra {

class DialogZprava : public eng::Component {
public:
    std::string text;
    // 0 keeps the window up until the player closes it.
    float delkaTrvaniOverride = 2;

    void Proved();
};

}  // namespace hra
