#pragma once
// The older timed animator: per item (a set of objects) a delayed show, a delayed hide and an
// alpha curve, with a jump to the end. Real time.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/util/curve.h"

namespace eng {
class Graphic;
}

namespace hra {

class GUIAnimaceZobrazeni : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2, OnEnable = 3 };
    struct GUIPrvkyNastaveni {
        std::string popis;
        std::vector<eng::Ref<eng::GameObject>> GUI;
        bool zobraz = false;
        float zobrazCas = 0;
        bool schovej = false;
        float schovejCas = 0;
        bool alfa = false;
        float krivkaOffset = 0;
        eng::AnimationCurve krivka;
        float krivkaRychlost = 1;
        bool krivkaCykluj = false;
        bool krivkaNahodnyZacatek = false;
        // Gathered at the first start and kept.
        std::vector<eng::Ref<eng::Graphic>> canvasRenderer;
        float krivkaDelka = 10;
    };

    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    std::vector<GUIPrvkyNastaveni> GUIPrvky;

    void Proved();
    void ProvadeniNaKonec();

    void Awake() override { Auto(AutoProvadeni::Awake); }
    void Start() override { Auto(AutoProvadeni::Start); }
    void OnEnable() override { Auto(AutoProvadeni::OnEnable); }

private:
    void Auto(AutoProvadeni kdy) {
        if (autoProvadeni == kdy) Proved();
    }
    eng::Routine Viditelnost(int prvek, float cas, bool zobrazit);
    eng::Routine Alfa(int prvek);
    eng::Routine Konec();
    void Nastav(const GUIPrvkyNastaveni& prvek, bool zobrazit);
};

}  // namespace hra
