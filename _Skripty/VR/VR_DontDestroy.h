#pragma once
// Marks a headset rig object that survives scene loads; each load puts it back to its
// reset pose, and a scene without VR destroys it.
#include "engine/core/world.h"

namespace hra {

class VR_DontDestroy : public eng::Component {
public:
    bool dontDestroyAktivni = true;
    bool resetujPozici = true;
    eng::Vector3 resetPozice{0, 0, 0};
    bool resetujRotaci = true;
    eng::Vector3 resetRotace{0, 0, 0};

    // Destroys the object when it is kept across loads.
    void Deaktivuj();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PoNacteni();
    int sceneListener_ = 0;
};

}  // namespace hra
