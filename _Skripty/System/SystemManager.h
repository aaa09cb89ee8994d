#pragma once
// Fixes the order in which the system object's components start.
#include "engine/core/world.h"

namespace hra {

class SystemManager : public eng::Component {
public:
    void Awake() override;
    void Start() override;

private:
    eng::Routine PredejNacitani();
};

}  // namespace hra
