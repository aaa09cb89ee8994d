/*
 * Adds music, sound and graphics controls to the settings panel and wires each one to the
 * component that carries out its change. Small helpers build a slider with its label and value
 * text; the Hudba, Zvuk and Grafika functions then hand these parts to their components and attach
 * the listeners last. The controls are direct children of the panel with fixed names, and the
 * settings tabs later find them by those names. For that reason this has to run before the tabs
 * are built.
 */
#include "scenes/menu/settings_audio_quality.h"

#include <string>

#include "_Skripty/Frameworks/Hudba/HudbaOvladani.h"
#include "_Skripty/GUI/Komponenty/GUISliderNastaveni_V2.h"
#include "_Skripty/Kvalita/KvalitaOvladani.h"
#include "_Skripty/Zvuk/AudioListenerNastaveni.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;

constexpr eng::Color kPopisek{0.92f, 0.94f, 1, 1};
// The right column, beside the sensitivity and difficulty sliders.
constexpr float kSloupec = 480;
// The full slider width. The positions of labels, values and the mute button are computed from it
// too, so changing it moves the whole column.
constexpr float kSirka = 260;

// The cast is unchecked: it holds for UI components, whose transform is a RectTransform, and must
// not be used on others.
eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

eng::Text* Text(eng::Transform* panel, const std::string& text, const std::string& jmeno, eng::Vector2 kde,
                eng::Vector2 velikost, eng::TextAnchor zarovnani) {
    eng::Text* t = DefaultControls::CreateText(panel, text, jmeno, velikost);
    t->SetFontSize(22);
    t->SetColor(kPopisek);
    t->SetAlignment(zarovnani);
    Rect(t).SetAnchoredPosition(kde);
    return t;
}

// The two parts of a row that a component needs later; the label is fixed text and is not
// returned. Both pointers refer to objects owned by the panel's hierarchy.
struct Radek {
    eng::Slider* slider;
    eng::Text* hodnota;
};

// A label above a slider whose value text stands at its right end.
Radek Slider(eng::Transform* panel, const char* jmeno, float y, float minimum, float maximum, bool cela,
             float sirka = kSirka) {
    // The suffixes " Label" and " Value" are part of a contract: the tabs move a control together
    // with its texts by names such as "Music Label" and "Music Value".
    Text(panel, jmeno, std::string(jmeno) + " Label", {kSloupec, y + 26}, {kSirka + 60, 28}, eng::TextAnchor::MiddleLeft);
    eng::Slider* s = DefaultControls::CreateSlider(panel, jmeno);
    s->SetMinValue(minimum);
    s->SetMaxValue(maximum);
    s->SetWholeNumbers(cela);
    Rect(s).SetSizeDelta({sirka, 26});
    // A narrower slider keeps its left edge and gives up space on the right. At the full 260 the
    // centre is 450 and the slider covers 320 to 580; at 170 the centre is 480 - 45 - 30 = 405 and
    // it covers 320 to 490.
    Rect(s).SetAnchoredPosition({kSloupec - (kSirka - sirka) / 2 - 30, y});
    eng::Text* hodnota = Text(panel, "", std::string(jmeno) + " Value", {kSloupec + kSirka / 2 - 10, y}, {130, 28},
                              eng::TextAnchor::MiddleRight);
    return {s, hodnota};
}

// The name and the caption are separate, so "Graphics Down" can show a plain "-" and still be
// found by its name.
eng::Button* Tlacitko(eng::Transform* panel, const char* jmeno, const char* popisek, eng::Vector2 kde, float sirka) {
    eng::Button* b = DefaultControls::CreateButton(panel, popisek, jmeno);
    Rect(b).SetSizeDelta({sirka, 34});
    Rect(b).SetAnchoredPosition(kde);
    if (auto* t = b->GetComponentInChildren<eng::Text>()) t->SetFontSize(20);
    return b;
}

// A single opaque pixel is enough for a flat colour, since the image stretches it over its whole
// area.
eng::Sprite Barva(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint8_t px[4] = {r, g, b, 255};
    return eng::Sprite::Of(eng::Texture2D::FromPixels(1, 1, px));
}

void Hudba(eng::Transform* panel, hra::HudbaSpoustec* spoustec) {
    Radek r = Slider(panel, "Music", 70, 0, 1, false);
    auto* o = r.slider->gameObject().AddComponent<hra::HudbaOvladani_V2>();
    o->hudbaSpoustec = spoustec;
    o->slider = {true, r.slider};
    o->hlasitost.text = r.hodnota;
    // The listener is attached after the range and the fields are set, so building the slider
    // cannot call a half-filled component. The new value is dropped here because the component
    // holds the slider itself.
    r.slider->onValueChanged.AddSceneListener(o, [](hra::HudbaOvladani_V2& c, float) { c.ProvedSlider(); });
}

// Plus and Minus step the volume: the arrows steer and move between the controls.
void Zvuk(eng::Transform* panel) {
    // The slider is 90 narrower than the others, which frees the right end of the row for the mute
    // button.
    Radek r = Slider(panel, "Sound", 0, 0, 1, false, kSirka - 90);
    auto* klic = r.slider->gameObject().AddComponent<hra::GUISliderNastaveni_V2>();
    klic->klic = "globalniZvukHlasitost";
    // The default of 1 is the top of the slider's range from 0 to 1.
    klic->defaultni.ostatni = {true, 1};
    klic->hodnota.komponenta = r.hodnota;
    klic->komponenty.slider = r.slider;
    Rect(r.hodnota).SetAnchoredPosition({kSloupec + kSirka / 2 - 100, 0});
    eng::Button* mute = Tlacitko(panel, "Mute", "MUTE", {kSloupec + kSirka / 2 - 15, 0}, 86);
    // Both components live on the slider's object: one ties the slider to its key and value text,
    // the other gets a reference to it and reacts to slider moves, the two keys and the mute
    // button.
    auto* zvuk = r.slider->gameObject().AddComponent<hra::AudioListenerNastaveni>();
    zvuk->klavesoveZkratky = {true, eng::Key::Plus, eng::Key::Minus, 0.1f};
    zvuk->mute = {Barva(255, 255, 255), Barva(235, 90, 80), mute->GetComponent<eng::Image>()};
    zvuk->GUISliderNastaveni = klic;
    r.slider->onValueChanged.AddSceneListener(zvuk, [](hra::AudioListenerNastaveni& c, float) { c.Proved(); });
    mute->onClick.AddSceneListener(zvuk, &hra::AudioListenerNastaveni::ProvedMute);
}

// The panel's own colour moves to a backdrop of its own, which the quality controls hide
// while the player changes the graphics, so that the scene behind shows.
eng::GameObject* Pozadi(eng::GameObject* panel) {
    // The colour is copied before the panel's own image is cleared; the other order would make the
    // backdrop transparent. A panel without an image gets a black backdrop and nothing to clear.
    auto* obraz = panel->GetComponent<eng::Image>();
    eng::Image* pozadi = DefaultControls::CreateImage(&panel->transform(), "Pozadi");
    pozadi->SetColor(obraz ? obraz->color() : eng::Color::black());
    pozadi->SetRaycastTarget(false);
    // Anchors in opposite corners with zero offsets make the backdrop follow the panel's size.
    Rect(pozadi).SetAnchorMin({0, 0});
    Rect(pozadi).SetAnchorMax({1, 1});
    Rect(pozadi).SetOffsetMin({0, 0});
    Rect(pozadi).SetOffsetMax({0, 0});
    // Siblings are drawn in order, so as the first child the backdrop lies behind the controls,
    // including those built before it.
    pozadi->transform().SetAsFirstSibling();
    if (obraz) obraz->SetColor(eng::Color::clear());
    return &pozadi->gameObject();
}

// The controlling component gets an object of its own under the panel, and the "Display" tab moves
// that object along with the sliders.
void Grafika(eng::GameObject* panel) {
    eng::Transform* p = &panel->transform();
    auto* k = eng::GameObject::Create("Kvalita Ovladani", p)->AddComponent<hra::KvalitaOvladani_V2>();
    // Whole positions 0 to 5 match the six records of the quality manager, so adding or removing a
    // step means changing this range as well.
    Radek stupne = Slider(p, "Graphics", -60, 0, 5, true);
    eng::Button* dolu = Tlacitko(p, "Graphics Down", "-", {kSloupec - 65, -100}, 110);
    eng::Button* nahoru = Tlacitko(p, "Graphics Up", "+", {kSloupec + 65, -100}, 110);
    Radek rozliseni = Slider(p, "Resolution", -166, -4, 0, true, kSirka - 50);
    Radek aa = Slider(p, "Anti-aliasing", -226, 0, 3, true);
    k->tlacitkove = {true, stupne.hodnota};
    k->slider = {true, stupne.slider};
    k->nasobicRozliseni = {rozliseni.slider, rozliseni.hodnota};
    k->manualniAntialiasing.slider = aa.slider;
    k->manualniAntialiasing.hodnota = aa.hodnota;
    k->schovej = {true, 3, {Pozadi(panel)}};
    // The two step methods belong to the base class, so the listener gets its target as a pointer
    // to that base.
    hra::KvalitaOvladaniZaklad* zaklad = k;
    dolu->onClick.AddSceneListener(zaklad, &hra::KvalitaOvladaniZaklad::ProvedTlacitkoDolu);
    nahoru->onClick.AddSceneListener(zaklad, &hra::KvalitaOvladaniZaklad::ProvedTlacitkoNahoru);
    stupne.slider->onValueChanged.AddSceneListener(k, [](hra::KvalitaOvladani_V2& c, float) { c.ProvedSlider(); });
    rozliseni.slider->onValueChanged.AddSceneListener(k, [](hra::KvalitaOvladani_V2& c, float) { c.ProvedSliderRozliseni(); });
    aa.slider->onValueChanged.AddSceneListener(
        k, [](hra::KvalitaOvladani_V2& c, float) { c.ProvedSliderManualniAntialiasing(); });
}

}  // namespace

// Without the settings panel this logs an error and builds nothing, so the rest of the menu can
// still be put together.
void BuildSettingsAudioQuality(hra::PanelManager* panels, hra::HudbaSpoustec* hudba) {
    eng::GameObject* panel = panels ? panels->NajdiPanelPodleJmena(panel::kNastaveni) : nullptr;
    if (!panel) {
        eng::LogError("<color=red>Panel Nastaveni chybi: zvuk a grafika nemaji ovladani</color>");
        return;
    }
    Hudba(&panel->transform(), hudba);
    Zvuk(&panel->transform());
    Grafika(panel);
}

}  // namespace scenes
