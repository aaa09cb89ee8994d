#pragma once
// The player's render scale of the eye images, with a per-device default, shown in percent.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace hra {

class VR_RenderScaleNastaveni : public eng::Component {
public:
    struct DefaultniNastaveni {
        float obecne = 1;
        float pimaxCrystal = 0.7f;
    };

    DefaultniNastaveni defaultni;
    float minimalni = 0;
    float maximalni = 2;
    std::string postfix = "%";
    bool Pilmo = false;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> text;

    // Below half the picture is no longer readable, and 0 would draw nothing at all.
    static constexpr float kNejnizsi = 0.5f;

    void ProvedSlider();
    void ProvedTlacitko(float hodnota);
    void ZmenHodnotu(float hodnota);
    float VratDefaultni() const;

    void Awake() override;
    void Start() override;

private:
    bool PresPipeline() const;
    void Pouzij(float scale) const;
    float VRenderu() const;
    void Text() const;

    std::string vrRenderScaleKey_ = "VRRenderScale_Nastaveni";
};

}  // namespace hra
