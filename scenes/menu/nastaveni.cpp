/*
 * Fills the settings panel: language buttons on top, toggles in the left column and sliders in the
 * middle. Each control is a plain UI widget with a component beside it that holds the setting's
 * key, and a change of the widget calls that component's Proved, or ProvedZmenuIndex for a
 * language. Places are computed from row numbers, so BuildNastaveni has to give each control of a
 * column its own row.
 */
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V3.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "_Skripty/GUI/Lokalizace/GUIJazykVyber.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using J = eng::SystemLanguage;

constexpr eng::Color kPopisek{0.92f, 0.94f, 1, 1};
constexpr float kLevySloupec = -420;
constexpr float kProstredniSloupec = 0;

// The cast is unchecked, so c has to belong to a UI object with a RectTransform.
eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

struct Jazyk {
    const char* jmeno;   // the button's object name
    const char* popisek; // its label, in that language
    J jazyk;
};

// One button per language, in two rows; each chooses its entry of the supported list.
void JazykovaTlacitka(eng::GameObject* panel) {
    static const Jazyk jazyky[] = {
        {"English", "ENGLISH", J::English},       {"Czech", "ČEŠTINA", J::Czech},
        {"Slovak", "SLOVENČINA", J::Slovak},      {"Chinese", "中文", J::Chinese},
        {"Spanish", "ESPAÑOL", J::Spanish},       {"Portuguese", "PORTUGUÊS", J::Portuguese},
        {"Japanese", "日本語", J::Japanese},      {"Russian", "РУССКИЙ", J::Russian},
    };
    // The buttons have their own order; the index each one stores refers to this list and not to
    // the array above.
    const auto& seznam = Jazyky();
    for (int i = 0; i < 8; ++i) {
        eng::Button* b = DefaultControls::CreateButton(&panel->transform(), jazyky[i].popisek, jazyky[i].jmeno);
        Rect(b).SetSizeDelta({270, 54});
        // Four to a row: i % 4 is the column and i / 4 the row. Portuguese, i = 5, lands in column
        // 1 of row 1, at x = -450 + 300 = -150 and y = 185 - 66 = 119.
        Rect(b).SetAnchoredPosition({-450.f + 300.f * float(i % 4), 185.f - 66.f * float(i / 4)});
        if (auto* t = b->GetComponentInChildren<eng::Text>()) t->SetFontSize(26);
        eng::Image* check = DefaultControls::CreateImage(&b->transform(), "Check", {18, 18});
        check->SetColor({0.1f, 0.7f, 0.25f, 1});
        check->SetRaycastTarget(false);
        // Anchored to the middle of the button's left edge, so the mark keeps its place beside the
        // label whatever the button's width.
        Rect(check).SetAnchorMin({0, 0.5f});
        Rect(check).SetAnchorMax({0, 0.5f});
        Rect(check).SetAnchoredPosition({22, 0});
        auto* vyber = b->gameObject().AddComponent<hra::GUIJazykVyber>();
        vyber->check = &check->gameObject();
        // Each language of the buttons has to be in the list: for one that is not, find returns
        // the end and the index would equal the list's size, one past its last entry.
        vyber->index = int(std::find(seznam.begin(), seznam.end(), jazyky[i].jazyk) - seznam.begin());
        b->onClick.AddSceneListener(vyber, &hra::GUIJazykVyber::ProvedZmenuIndex);
    }
}

// The common look of the toggles; the callers attach the component that keeps the value. Rows go
// down by 56 from 50, so row 4 stands at 50 - 224 = -174.
eng::Toggle* Prepinac(eng::GameObject* panel, const char* jmeno, int radek) {
    eng::Toggle* t = DefaultControls::CreateToggle(&panel->transform(), jmeno, jmeno);
    Rect(t).SetSizeDelta({340, 40});
    Rect(t).SetAnchoredPosition({kLevySloupec, 50.f - 56.f * float(radek)});
    if (eng::Transform* pozadi = t->transform().Find("Background")) Rect(pozadi->GetComponent<eng::Image>()).SetSizeDelta({34, 34});
    if (eng::Transform* znacka = t->transform().Find("Background/Checkmark")) Rect(znacka->GetComponent<eng::Image>()).SetSizeDelta({22, 22});
    if (eng::Transform* popisek = t->transform().Find("Label")) {
        auto* text = popisek->GetComponent<eng::Text>();
        text->SetFontSize(26);
        text->SetColor(kPopisek);
        // The label starts 46 from the left to clear the box, which was enlarged to 34 above.
        Rect(text).SetOffsetMin({46, 0});
    }
    return t;
}

// The component is given its key and its toggle before the listener is added, so Proved finds both
// when a change comes.
void Toggle(eng::GameObject* panel, const char* jmeno, const char* klic, int radek) {
    eng::Toggle* t = Prepinac(panel, jmeno, radek);
    auto* n = t->gameObject().AddComponent<hra::GUIToggleNastaveni>();
    n->klic = klic;
    n->toggle = t;
    t->onValueChanged.AddSceneListener(n, [](hra::GUIToggleNastaveni& c, bool) { c.Proved(); });
}

// Same steps as Toggle, but for GUIToggleNastaveni_V2, which is a separate type and keeps its
// toggle under komponenty.
void ToggleV2(eng::GameObject* panel, const char* jmeno, const char* klic, int radek) {
    eng::Toggle* t = Prepinac(panel, jmeno, radek);
    auto* n = t->gameObject().AddComponent<hra::GUIToggleNastaveni_V2>();
    n->klic = klic;
    n->komponenty.toggle = t;
    t->onValueChanged.AddSceneListener(n, [](hra::GUIToggleNastaveni_V2& c, bool) { c.Proved(); });
}

eng::Text* Popisek(eng::GameObject* panel, const char* text, const char* jmeno, eng::Vector2 pozice, eng::TextAnchor zarovnani) {
    eng::Text* t = DefaultControls::CreateText(&panel->transform(), text, jmeno, {300, 40});
    t->SetFontSize(26);
    t->SetColor(kPopisek);
    t->SetAlignment(zarovnani);
    Rect(t).SetAnchoredPosition(pozice);
    return t;
}

// A labelled slider with its value in % beside it.
void Slider(eng::GameObject* panel, const char* jmeno, const char* klic, int radek, float minimum, float maximum) {
    // Rows are 110 apart to leave room for the label 34 above each slider: row 0 has its slider at
    // 30 and label at 64, row 1 at -80 and -46.
    const float y = 30.f - 110.f * float(radek);
    Popisek(panel, jmeno, (std::string(jmeno) + " Label").c_str(), {kProstredniSloupec, y + 34}, eng::TextAnchor::MiddleLeft);
    eng::Slider* s = DefaultControls::CreateSlider(&panel->transform(), jmeno);
    // The range is set before the listener exists, so a value pushed into it by the new limits
    // does not reach Proved as if the player had moved the slider.
    s->SetMinValue(minimum);
    s->SetMaxValue(maximum);
    Rect(s).SetSizeDelta({300, 34});
    Rect(s).SetAnchoredPosition({kProstredniSloupec, y});
    eng::Text* hodnota = Popisek(panel, "", (std::string(jmeno) + " Value").c_str(), {kProstredniSloupec + 240, y},
                                 eng::TextAnchor::MiddleLeft);
    // Narrowed from the 300 that Popisek gives: 140 wide around 240, the text starts at 170, just
    // right of the slider's end at 150.
    Rect(hodnota).SetSizeDelta({140, 40});
    auto* n = s->gameObject().AddComponent<hra::GUISliderNastaveni_V3>();
    n->klic = klic;
    // The default of 1 has to lie within the range of each slider made here: it is inside 0.2 to 2
    // for the sensitivity and the upper end of 0 to 1 for the difficulty.
    n->defaultni.ostatni = {true, 1};
    n->komponenty.slider = {s};
    n->hodnota.texty = {hodnota};
    // The component takes a list of sliders, so the listener tells Proved which one was moved.
    eng::Ref<eng::Slider> pohnuty(s);
    s->onValueChanged.AddSceneListener(n, [pohnuty](hra::GUISliderNastaveni_V3& c, float) { c.Proved(pohnuty.get()); });
}

}  // namespace

void BuildNastaveni(Stavitel& s) {
    eng::GameObject* panel = s.Panel(panel::kNastaveni, "SETTINGS");
    JazykovaTlacitka(panel);
    // The third argument is the key of the setting and has to match the one used where it is read;
    // the second is only the object's name and label.
    Toggle(panel, "Invert", "InvertY", 0);
    Toggle(panel, "Cockpit view", "KameraKabina", 1);
    ToggleV2(panel, "Tilt", "TiltNormal", 2);
    ToggleV2(panel, "Tilt horizontal", "TiltHorizontal", 3);
    ToggleV2(panel, "Tilt vertical", "TiltVertical", 4);
    Slider(panel, "Sensitivity", "Citlivost", 0, 0.2f, 2);
    // The plain key the run start reads.
    Slider(panel, "Difficulty", "Obtiznost", 1, 0, 1);
    eng::Button* zpet = s.Tlacitko(panel, "Back", 0, panel::kMenu);
    // Moved from the place of row 0 to below the columns, then registered as the panel's way back.
    Rect(zpet).SetAnchoredPosition({0, -285});
    s.Zpet(panel, zpet);
}

}  // namespace scenes
