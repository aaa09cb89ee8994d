#pragma once
// The mounting accessory's settings panel: the controller's place (each choice reloads the
// scene), the camera pitch offset on the rig's first child, and the accessory's steering value.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/util/curve.h"

namespace hra {

class FlyserManager : public eng::Component {
public:
    struct AktivaceNastaveni {
        bool aktivni = false;
        std::vector<eng::Ref<eng::GameObject>> zobraz;
    };
    struct PrubehNastaveni {
        eng::AnimationCurve nahoruDolu;
        eng::AnimationCurve naklon;
    };
    struct StredovyOvladacNastaveni {
        std::vector<eng::Ref<eng::GameObject>> zobraz;
        std::vector<eng::Ref<eng::GameObject>> schovej;
        std::vector<eng::Ref<eng::Selectable>> deinteraktivuj;
    };

    eng::Ref<eng::Text> debugVystup;
    AktivaceNastaveni aktivace;
    eng::Ref<eng::GameObject> flyserTlacitko;
    PrubehNastaveni prubeh;
    StredovyOvladacNastaveni stredovyOvladac;
    eng::Ref<eng::Text> offsetText;

    static inline FlyserManager* instance = nullptr;

    void ProvedPozicePrava();
    void ProvedPoziceLeva();
    void ProvedPoziceStredni();
    void ProvedVypni();
    void ProvedNastaveniOffsetu(float hodnota);
    eng::Vector3 VratHodnotu();
    // What the centre position shows and hides.
    void ZobrazStredni();

    void Awake() override;
    void Start() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Pozice(int hodnota);
    eng::Routine Init();

    std::string klic_ = "Flyser_nastaveni";
    eng::Quaternion orientaceOvladace_{1, 0, 0, 0};
};

}  // namespace hra
