/*
 * Pairs launch messages with two sets of changes, one for an exact match and one for any other
 * message. Start runs the routine that waits for the message, and Proved then goes through the
 * entries.
 */
#pragma once
// Shows, hides and fires scene objects and events by the launch deep-link message.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/selectable.h"
#include "engine/core/event.h"

namespace hra {

class OculusDeeplink : public eng::Component {
public:
    // One reaction; null references in its lists are skipped.
    struct ZobrazSchovej {
        std::vector<eng::Ref<eng::GameObject>> zobraz;
        std::vector<eng::Ref<eng::GameObject>> schovej;
        std::vector<eng::Ref<eng::Selectable>> interaktivuj;
        std::vector<eng::Ref<eng::Selectable>> deinteraktivuj;
        struct MetodyNastaveni {
            std::vector<eng::Ref<eng::Button>> tlacitka;
            eng::Event<> metody;
        } metody;
    };
    struct DeeplinkNastaveni {
        std::string deepLinkMessage = "king_of_the_hill";
        bool debugSplneno = false;
        ZobrazSchovej splneno;
        ZobrazSchovej nesplneno;
    };

    // Entries are judged one by one in list order, so where two touch the same object the later
    // one wins.
    std::vector<DeeplinkNastaveni> deeplink;

    void Proved();
    void Nesplneno(DeeplinkNastaveni& deep);

    void Start() override { StartRoutine(Reaguj()); }

private:
    eng::Routine Reaguj();
    static void Aplikuj(ZobrazSchovej& reakce);
};

}  // namespace hra
