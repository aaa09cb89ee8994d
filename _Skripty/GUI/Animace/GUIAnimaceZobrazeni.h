#pragma once
// A timed show and hide of groups of interface objects, with a jump to the end. Least form:
// the visibility part; the alpha curves come with the interface animations.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace hra {

class GUIAnimaceZobrazeni : public eng::Component {
public:
    struct GUIPrvkyNastaveni {
        std::string popis;
        std::vector<eng::Ref<eng::GameObject>> GUI;
        bool zobraz = false;
        float zobrazCas = 0;
        bool schovej = false;
        float schovejCas = 0;
    };

    std::vector<GUIPrvkyNastaveni> GUIPrvky;

    void Proved();
    void ProvadeniNaKonec();

private:
    // Real time: the labels animate while a panel holds the time scale at 0.
    eng::Routine Viditelnost(int prvek, float cas, bool zobrazit);
    void Nastav(const GUIPrvkyNastaveni& prvek, bool zobrazit);
};

}  // namespace hra
