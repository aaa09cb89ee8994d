#pragma once
// The translation table of one scene text: entries, each serving one or more languages
// (Unknown makes an entry a catch-all). Proved applies the fitting entry to the text targets;
// code that builds texts itself asks VratLokalizaci with its English text as the fallback.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/text.h"

namespace hra {

class GUILokalizaceText : public eng::Component {
public:
    using Jazyk = eng::SystemLanguage;

    struct DebugNastaveni {
        std::string zdrojPrekladu;
        float velikostNasobic = 1;
        bool automatickyPreklad = false;
    };
    struct Lokalizace {
        std::string popis;
        std::string lokalizovanyText;
        bool automatickyPreklad = false;
        std::vector<Jazyk> jazyk;
        int velikostOverride = 0;
        float lineSpaceOverride = 0;
        std::optional<eng::Font> fontOverride;
        eng::Ref<eng::GameObject> lokalizovany;
        eng::Ref<eng::GameObject> schovej;
        eng::Ref<eng::GameObject> puvodni;
        eng::Ref<eng::AudioSource> audio;
        eng::Ref<eng::Text> text;
    };

    DebugNastaveni debug;
    bool autoProved = true;
    std::vector<Lokalizace> lokalizace;
    eng::Ref<eng::Text> text;
    eng::Ref<eng::TextMesh> textMesh;
    // The rich-text target: no font override applies to it.
    eng::Ref<eng::Text> textMeshPro;

    void Proved();
    // Proved after cekej seconds of real time; calls while one is pending do nothing.
    void ProvedCekej(float cekej);
    // The first entry for the current language or a catch-all; puvodni when none.
    const std::string& VratLokalizaci(const std::string& puvodni) const;
    // The table's answer, or puvodni without a table.
    static const std::string& Preloz(const GUILokalizaceText* tabulka, const std::string& puvodni) {
        return tabulka ? tabulka->VratLokalizaci(puvodni) : puvodni;
    }
    // That entry's font size; 0 when none.
    int VratVelikost() const;
    void SetNastavText(const std::string& t);
    std::string NastavText() const;
    bool Prelozeno() const { return prelozeno; }

    void Awake() override {
        if (autoProved) Proved();
    }

private:
    const Lokalizace* PrvniPlatny() const;
    void Aplikuj(const Lokalizace& l);
    eng::Routine Cekej(float cekej);

    bool muzuProvest = true;
    bool prelozeno = false;
};

}  // namespace hra
