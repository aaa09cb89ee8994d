#pragma once
// Hides and shows the renderers of tagged objects as it is enabled and disabled.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace hra {

class MeshRendererManager : public eng::Component {
public:
    enum class Moznosti { OnEnable = 0, OnDisable = 1 };
    struct OmezeniNastaveni {
        bool VR = false;
    };

    OmezeniNastaveni omezeni;
    Moznosti schovej = Moznosti::OnEnable;
    Moznosti zobraz = Moznosti::OnEnable;
    std::string tag = "Player";

    void ProvedSchovani();
    void ProvedZobrazeni();

    void OnEnable() override { Podle(Moznosti::OnEnable); }
    void OnDisable() override { Podle(Moznosti::OnDisable); }

private:
    bool Plati() const;
    void Podle(Moznosti kdy);

    std::vector<eng::Ref<eng::Renderer>> vypnute_;
    std::vector<eng::Renderer*> nalezene_;
};

// Sets the engine's time scale at creation, on the first frame or when asked.
class TimescaleManager : public eng::Component {
public:
    enum class AutoProvadeni { Vypnuto = 0, Awake = 1, Start = 2 };

    AutoProvadeni autoProvadeni = AutoProvadeni::Vypnuto;
    float timeScale = 1;

    void Proved() { eng::Time::SetTimeScale(timeScale); }
    void Proved(float timeScaleOverride) { eng::Time::SetTimeScale(timeScaleOverride); }

    void Awake() override {
        if (autoProvadeni == AutoProvadeni::Awake) Proved();
    }
    void Start() override {
        if (autoProvadeni == AutoProvadeni::Start) Proved();
    }
};

}  // namespace hra
