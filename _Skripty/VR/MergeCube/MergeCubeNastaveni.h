#pragma once
// The AR cube mode's small settings object: its canvases hidden in chosen scenes, the scene
// restart on request and the torch switch.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace hra {

class MergeCubeNastaveni : public eng::Component {
public:
    std::vector<std::string> scenyBezGUI;
    std::vector<eng::Ref<eng::Canvas>> cs;
    static inline bool baterka = false;
    static inline MergeCubeNastaveni* instance = nullptr;

    void ProvedZmenaPohledu();
    void ProvedSvetlo();
    void SchovejGUI(const std::string& scena);

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine NactiZnovu();
    int sceneListener_ = 0;
};

}  // namespace hra
