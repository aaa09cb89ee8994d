#pragma once
// The sub-panels of one panel: shows one child and hides its siblings.
#include <string>

#include "engine/core/world.h"

namespace hra {

class SubPanel : public eng::Component {
public:
    void Proved(eng::GameObject* subPanel);
    void Proved(const std::string& jmeno);
};

}  // namespace hra
