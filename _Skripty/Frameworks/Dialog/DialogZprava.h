#pragma once
// A scene's own pop-up message, shown when something runs Proved, in the player's language
// when a translation table is linked.
#include <string>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/world.h"

namespace hra {

class DialogZprava : public eng::Component {
public:
    std::string text;
    // 0 keeps the window up until the player closes it.
    float delkaTrvaniOverride = 2;
    // Used only as a table: it writes no text of its own.
    eng::Ref<GUILokalizaceText> lokalizace;

    void Proved();
};

}  // namespace hra
