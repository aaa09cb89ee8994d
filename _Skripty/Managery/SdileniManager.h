#pragma once
// Shares a short text with the store link through the Android send intent. Its buttons are
// hidden everywhere: only a scene event that runs Proved shares.
#include <functional>
#include <string>
#include <vector>

#include "_Skripty/GUI/Lokalizace/GUILokalizaceText.h"
#include "engine/core/world.h"

namespace hra {

class SdileniManager : public eng::Component {
public:
    using Metoda = std::function<void()>;
    struct TextNastaveni {
        std::string predmet = "Try this game!";
        std::string titulek = "Try this game!";
        std::string zpravy = "Beat my record!";
    };
    struct Lokalizace {
        eng::Ref<GUILokalizaceText> predmet, titulek, zpravy;
    };

    bool iOSPodpora = true;
    TextNastaveni text;
    bool pridejOdkaz = true;
    std::string odkazAndroid;
    std::string odkazIos;
    std::vector<eng::Ref<eng::GameObject>> tlacitka;
    Lokalizace lokalizace;
    eng::Event<> metody;
    Metoda metoda;

    void Proved();
    void SchovejTlacitka();
    // zpravy, and the Android link after a blank when it is added.
    std::string Zprava() const;

    void Start() override;
};

}  // namespace hra
