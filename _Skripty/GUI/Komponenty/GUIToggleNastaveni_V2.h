#pragma once
// The newer toggle bound to one int key: the same saving, its default in a record, and the
// control set without raising its change while loading.
#include <vector>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"

namespace hra {

class GUIToggleNastaveni_V2 : public GUIToggleNastaveniZaklad {
public:
    struct DefaultniNastaveni {
        bool aktivni = true;
        bool hodnota = false;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::Toggle> toggle;
        eng::Ref<eng::Graphic> deaktivniCheckmark;
        std::vector<eng::Ref<GUIToggleNastaveni_V2>> synchronizace;
    };

    DefaultniNastaveni defaultni;
    KomponentyNastaveni komponenty;

    eng::Toggle* VratToggle() const override { return komponenty.toggle.get(); }
    void Proved();
    void NastavStav(bool stav);
    void AktualizujStavTogglu();

    void Awake() override;
    void OnEnable() override { AktualizujStavTogglu(); }
};

}  // namespace hra
