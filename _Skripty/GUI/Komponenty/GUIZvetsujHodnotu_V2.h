#pragma once
// A counter whose shown number runs toward its target. Least form: the number is set at once
// and written into the text template ("*" the number, "#" the range's maximum); the eased
// counting and its sound come with the counters.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class GUIZvetsujHodnotu_V2 : public eng::Component {
public:
    struct MaskaNastaveni {
        std::string textCisla = "KILLED */#";
        std::string maskaCisla = "*";
        std::string maskaCislaMaximum = "#";
    };
    struct RychlostNastaveni {
        float cislo = 100;
        float progress = 100;
    };
    struct RozsahNastaveni {
        float minimum = 0;
        float maximum = 600;
    };
    struct Komponenty {
        eng::Ref<eng::Text> text;
    };

    MaskaNastaveni maska;
    RychlostNastaveni rychlost;
    RozsahNastaveni rozsah;
    Komponenty komponenty;

    float Cislo() const { return cislo_; }
    void SetCislo(float c) { NastavCislo(c); }
    void NastavCislo(float c) {
        cislo_ = c;
        NastavText();
    }
    // The template with both marks replaced, whole numbers.
    std::string Text() const;
    void NastavText() {
        if (komponenty.text) komponenty.text->SetText(Text());
    }

private:
    float cislo_ = 0;
};

}  // namespace hra
