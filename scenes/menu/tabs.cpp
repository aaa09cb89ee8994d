/*
 * Regroups controls that other builders have already placed on a panel, so that they can be shown,
 * hidden or moved as one. Obsah makes a full-size container and moves the named children into it;
 * the settings use one container per tab and the garage uses one for its bars. A SubPanel then
 * switches between the tabs by name, while a SubPanel_ZobrazSchovej slides and fades the bars.
 * Both entry points must run after the controls exist, since a control built later stays outside
 * the containers.
 */
#include "scenes/menu/tabs.h"

#include <initializer_list>
#include <string>

#include "_Skripty/GUI/Komponenty/GUIOnClickTlacitko_V2.h"
#include "_Skripty/Panely/SubPanel.h"
#include "_Skripty/Panely/SubPanel_ZobrazSchovej.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;

// One tab: its name serves as container name, button caption and key for switching. The shift
// brings controls from the right column to the middle: "Music" was built around x 480 and y 70,
// and the "Audio" shift of -480 and -40 brings it to about 0 and 30.
struct Zalozka {
    const char* jmeno;
    eng::Vector2 posun;  // where the tab's controls stand against where they were built
    std::initializer_list<const char*> prvky;
};

// Each control with its label and value texts.
const Zalozka kZalozky[] = {
    {"Controls", {0, 0},
     {"Invert", "Cockpit view", "Tilt", "Tilt horizontal", "Tilt vertical", "Sensitivity", "Sensitivity Label",
      "Sensitivity Value", "Difficulty", "Difficulty Label", "Difficulty Value"}},
    {"Audio", {-480, -40},
     {"Music", "Music Label", "Music Value", "Sound", "Sound Label", "Sound Value", "Mute"}},
    {"Display", {-480, 120},
     {"Kvalita Ovladani", "Graphics", "Graphics Label", "Graphics Value", "Graphics Down", "Graphics Up", "Resolution",
      "Resolution Label", "Resolution Value", "Anti-aliasing", "Anti-aliasing Label", "Anti-aliasing Value"}},
    {"Language", {0, -130},
     {"English", "Czech", "Slovak", "Chinese", "Spanish", "Portuguese", "Japanese", "Russian"}},
};

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// The entry is read during the call and not kept, so a temporary one is fine. A control that is
// missing is logged and skipped, and the tab is still built with the others.
eng::GameObject* Obsah(eng::GameObject* panel, const Zalozka& z) {
    eng::RectTransform* obsah = DefaultControls::CreateRect(z.jmeno, &panel->transform());
    DefaultControls::Stretch(*obsah);
    // The container is stretched first and shifted afterwards, so the shift moves everything
    // inside it by the same amount.
    obsah->SetAnchoredPosition(z.posun);
    for (const char* jmeno : z.prvky) {
        // The search starts at the panel's direct children. Once a control has moved into a
        // container its plain name no longer finds it from the panel, so a name belongs in one
        // tab.
        eng::Transform* prvek = panel->transform().Find(jmeno);
        if (!prvek) {
            eng::LogErrorf("<color=red>Nastaveni: {} chybi, zalozka {} je bez nej</color>", jmeno, z.jmeno);
            continue;
        }
        // With false the control keeps its local position, now counted from the container; this is
        // what makes the tab's shift take effect. "Mute", built at 595 and 0, ends up at 115 and
        // -40.
        prvek->SetParent(obsah, false);
    }
    return &obsah->gameObject();
}

void TlacitkoZalozky(eng::Transform* lista, hra::SubPanel* sub, const char* jmeno, int i) {
    eng::Button* b = DefaultControls::CreateButton(lista, jmeno, jmeno);
    Rect(b).SetSizeDelta({230, 50});
    // Indices 0 to 3 give x -375, -125, 125 and 375, a row centred on the panel with gaps of 20
    // between buttons 230 wide.
    Rect(b).SetAnchoredPosition({-375.f + 250.f * float(i), 205});
    if (auto* t = b->GetComponentInChildren<eng::Text>()) t->SetFontSize(26);
    // The name is copied into the listener, which runs long after this call has returned.
    std::string kam = jmeno;
    b->onClick.AddSceneListener(sub, [kam](hra::SubPanel& s) { s.Proved(kam); });
}

}  // namespace

void BuildSettingsTabs(hra::PanelManager* panels) {
    eng::GameObject* panel = panels ? panels->NajdiPanelPodleJmena(panel::kNastaveni) : nullptr;
    if (!panel) {
        eng::LogError("<color=red>Panel Nastaveni chybi: nema zalozky</color>");
        return;
    }
    auto* sub = panel->AddComponent<hra::SubPanel>();
    // The containers are stored in the order of the table, so its first entry, "Controls", also
    // becomes the first panel below.
    for (const Zalozka& z : kZalozky) sub->subpanel.emplace_back(Obsah(panel, z));
    sub->prvniPanel = sub->subpanel.front();
    // The buttons share the tabs' names; they come after the tabs, so a click on a name finds
    // the button, and "Tabs/Audio" reaches one from the panel.
    eng::RectTransform* lista = DefaultControls::CreateRect("Tabs", &panel->transform());
    DefaultControls::Stretch(*lista);
    // The count is written out and has to match the table: each entry needs its button here, and
    // the spacing of the row is made for four.
    for (int i = 0; i < 4; ++i) TlacitkoZalozky(lista, sub, kZalozky[i].jmeno, i);
}

namespace {

// Anchored to the panel's top left corner like the "Details" button, so the two keep their places
// relative to each other when the panel changes size.
eng::Text* Napoveda(eng::Transform* panel) {
    eng::Text* t = DefaultControls::CreateText(panel, "TAB: DETAILS", "Details Hint", {360, 34});
    t->SetFontSize(22);
    t->SetColor({1, 0.85f, 0.25f, 1});
    t->SetRaycastTarget(false);
    Rect(t).SetAnchorMin({0, 1});
    Rect(t).SetAnchorMax({0, 1});
    Rect(t).SetAnchoredPosition({230, -170});
    // The bars show first.
    t->gameObject().SetActive(false);
    return t;
}

}  // namespace

void BuildGarageDetails(hra::PanelManager* panels) {
    eng::GameObject* garaz = panels ? panels->NajdiPanelPodleJmena(panel::kGaraz) : nullptr;
    if (!garaz) {
        eng::LogError("<color=red>Panel Garaz chybi: nema detaily</color>");
        return;
    }
    // The bars are gathered without a shift, so they stay where they were built and merely gain a
    // common parent that can slide.
    eng::GameObject* bary = Obsah(garaz, {"Bars", {0, 0}, {"Speed", "Handling", "Stability", "Cooling", "Turbo"}});
    // A new child would be drawn over its older siblings; as the second child the container stays
    // behind those that follow it.
    bary->transform().SetSiblingIndex(1);
    eng::Button* detaily = DefaultControls::CreateButton(&garaz->transform(), "Details", "Details");
    Rect(detaily).SetAnchorMin({0, 1});
    Rect(detaily).SetAnchorMax({0, 1});
    Rect(detaily).SetSizeDelta({160, 40});
    Rect(detaily).SetAnchoredPosition({330, -128});
    if (auto* t = detaily->GetComponentInChildren<eng::Text>()) t->SetFontSize(22);
    // The Tab key is tied to the button itself, so key and click go through the same listener.
    auto* klavesa = detaily->gameObject().AddComponent<hra::GUIOnClickTlacitko_V2>();
    klavesa->klavesa.AddKey(eng::Key::Tab);
    klavesa->tlacitko = detaily;

    auto* zs = garaz->AddComponent<hra::SubPanel_ZobrazSchovej>();
    zs->pocatecni = hra::SubPanel_ZobrazSchovej::PocatecniStav::Zobrazeny;
    hra::SubPanel_ZobrazSchovej::PanelNastaveni p;
    p.popis = "Bars";
    p.panel = bary;
    p.viditelnost = {true, 0, {true, 4}};
    // The two places of the slide are the built position and one 420 to the left of it.
    p.posun = {true, 6, {{0, 0, 0}, {-420, 0, 0}}};
    p.pomocne.aktivni = true;
    p.pomocne.schovej = {&Napoveda(&garaz->transform())->gameObject()};
    zs->panel.push_back(std::move(p));
    detaily->onClick.AddSceneListener(zs, [](hra::SubPanel_ZobrazSchovej& z) { z.Proved(); });
}

}  // namespace scenes
