#pragma once
// A counter whose shown number runs toward its target. Least form: the text template and the
// target the result screens set; the counting comes with the counters.
#include <string>

#include "engine/core/world.h"

namespace hra {

class GUIZvetsujHodnotu_V2 : public eng::Component {
public:
    struct MaskaNastaveni {
        std::string textCisla = "KILLED */#";
        std::string maskaCisla = "*";
        std::string maskaCislaMaximum = "#";
    };

    MaskaNastaveni maska;

    float Cislo() const { return cislo_; }
    void SetCislo(float c) { cislo_ = c; }
    void NastavCislo(float c) { cislo_ = c; }

private:
    float cislo_ = 0;
};

}  // namespace hra
