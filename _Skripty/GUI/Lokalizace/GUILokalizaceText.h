#pragma once
// The translation table of one text: entries for one or more languages each, applied to the
// text's targets for the current language. Least form: entries with their texts and languages,
// the canvas text and text mesh targets, and applying the table; the overrides, swapped objects
// and answers for texts built in code come with the localised texts.
#include <string>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceManager.h"
#include "engine/core/world.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace hra {

class GUILokalizaceText : public eng::Component {
public:
    struct Lokalizace {
        std::string popis;
        std::string lokalizovanyText;
        // Unknown makes the entry a catch-all.
        std::vector<GUILokalizaceManager::Jazyk> jazyk;
    };

    bool autoProved = true;
    std::vector<Lokalizace> lokalizace;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::TextMesh> textMesh;

    // The entry of the current language wins over every catch-all, before or after it; without
    // one the last catch-all stays; with neither the targets keep their text.
    void Proved();
    bool Prelozeno() const { return prelozeno; }
    std::string NastavText() const;
    void SetNastavText(const std::string& t);

    void Awake() override {
        if (autoProved) Proved();
    }

private:
    void Aplikuj(const Lokalizace& l) { SetNastavText(l.lokalizovanyText); }

    bool prelozeno = false;
};

}  // namespace hra
