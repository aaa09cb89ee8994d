#pragma once
// Seeds default settings, each under a version: a key is seeded again only when its
// record's version changes.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class DefaultZapamet : public eng::Component {
public:
    struct PPNastaveni {
        enum class Typ { Automaticky = 0, String = 1, Int = 2, Float = 3 };
        std::string klic;
        int verze = 0;
        bool smazPP = false;
        Typ typ = Typ::Automaticky;
        std::string stringHodnota;
        int intHodnota = 0;
        float floatHodnota = 0;
    };

    std::string popis;
    bool autoProved = true;
    std::vector<PPNastaveni> zapamet;

    void Proved();
    void Awake() override {
        if (autoProved) Proved();
    }

private:
    static void Zapis(const PPNastaveni& z);
};

}  // namespace hra
