#pragma once
// A hidden button: its events fire once it has been pressed the needed number of times within
// as many seconds of real time.
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace hra {

class GUITajneTlacitko : public eng::Component {
public:
    struct DialogNastaveni {
        bool aktivni = false;
        std::string text = "SECRET BUTTON ACTIVATED!";
    };

    int pocetPotrebnychZmacknuti = 10;
    DialogNastaveni dialog;
    eng::Event<> metody;
    bool odpocetVolan = false;
    int pocetZmacknuti = 0;

    void Proved();

private:
    eng::Routine Odpocet();
};

}  // namespace hra
