#pragma once
// Shows, once per installation, the first tip of its list that fits the device when a given
// panel is on screen.
#include <string>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace hra {

class TipManager : public eng::Component {
public:
    struct OmezeniNastaveni {
        bool aktivni = false;
        bool VR = false;
        bool ostatni = false;
    };
    struct TipNastaveni {
        OmezeniNastaveni omezeni;
        std::string tip;
        eng::Ref<GUILokalizaceText> lokalizace;
    };
    struct KomponentyNastaveni {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::Text> text;
    };

    static constexpr const char* kKlic = "tipZobrazen_";

    std::string popis;
    bool aktivni = true;
    float casCekani = 1;
    eng::Ref<eng::GameObject> panelZobrazeniTipu;
    std::vector<TipNastaveni> tip;
    KomponentyNastaveni komponenty;

    // "tipZobrazen_" + index + "_" + the text's length in characters.
    static std::string Klic(int index, const std::string& text);
    static bool MuzeZobrazit(const OmezeniNastaveni& omezeni);
    // The tip shown in this scene start; empty while none shows.
    const std::string& Zobrazeny() const { return zobrazeny_; }

    void Awake() override;
    void Start() override;

private:
    eng::Routine Cekej();
    void Zobraz();

    std::string zobrazeny_;
};

}  // namespace hra
