#pragma once
// A toggle group whose key holds the index of its member that is on. The members keep their
// own keys; the group only reads them.
#include <string>
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "engine/ui/toggle_group.h"

namespace hra {

class GUIToggleGroupNastaveni_V2 : public eng::Component {
public:
    struct KomponentyNastaveni {
        eng::Ref<eng::ToggleGroup> toggleGroup;
        std::vector<eng::Ref<GUIToggleNastaveniZaklad>> GUIToggleNastaveni;
    };

    std::string klic = "<klic>";
    KomponentyNastaveni komponenty;

    // The saved index; 0 when absent.
    int VratToggleGroupNastaveni() const { return eng::Prefs::GetInt(klic); }
    // Saves the index of the last member that is on; none on leaves it as it was.
    void Init();

    void Start() override;
};

}  // namespace hra
