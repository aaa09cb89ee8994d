#pragma once
// A toggle bound to one int key of the settings store (1 on, 0 off). Least form: the reading
// that the run start needs; the control binding and first-run default come with the settings
// controls.
#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs.h"

namespace hra {

class GUIToggleNastaveni : public eng::Component {
public:
    std::string klic = "<klic>";

    bool VratToggleNastaveni() const { return eng::Prefs::GetInt(klic) == 1; }
};

}  // namespace hra
