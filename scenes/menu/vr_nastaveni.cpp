/*
 * Builds the "VR SETTINGS" panel and the main menu button that opens it. A single component on the
 * panel holds the controls and receives their events: three steering schemes that exclude each
 * other, an independent gaze switch and a pair of buttons for the pitch. The panel manager handles
 * the way in and back by panel name. Once the panel is complete it is passed on to two further
 * builders.
 */
#include "scenes/menu/vr_nastaveni.h"

#include "_Skripty/VR/Ovladani/VR_OvladaniKontrolerNastaveni.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle_group.h"
#include "scenes/menu/vr_zobrazeni.h"

namespace scenes {
namespace {

using Nastaveni = hra::VR_OvladaniKontrolerNastaveni;

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

eng::Toggle* Prepinac(eng::GameObject* panel, const char* jmeno, float y) {
    eng::Toggle* t = eng::DefaultControls::CreateToggle(&panel->transform(), jmeno, jmeno);
    Rect(t).SetSizeDelta({360, 44});
    Rect(t).SetAnchoredPosition({0, y});
    // The caption is a child named "Label"; if there is none, the toggle is still usable with its
    // size and position set.
    if (eng::Transform* popisek = t->transform().Find("Label")) popisek->GetComponent<eng::Text>()->SetFontSize(28);
    return t;
}

// A scheme's toggle acts when it turns on; its group turns the others off.
eng::Toggle* Schema(eng::GameObject* panel, const char* jmeno, float y, eng::ToggleGroup* skupina, Nastaveni* n,
                    void (Nastaveni::*proved)()) {
    eng::Toggle* t = Prepinac(panel, jmeno, y);
    t->SetGroup(skupina);
    // Changing the scheme raises two events, one from the toggle going off and one from the toggle
    // going on. The check lets just the second through, so a switch from tilt to thumbstick calls
    // ProvedThumbstick and nothing for tilt.
    t->onValueChanged.AddSceneListener(n, [proved](Nastaveni& c, bool on) {
        if (on) (c.*proved)();
    });
    return t;
}

// The name doubles as the visible caption, so changing one changes the other.
eng::Button* Tlacitko(eng::GameObject* panel, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost) {
    eng::Button* b = eng::DefaultControls::CreateButton(&panel->transform(), jmeno, jmeno);
    Rect(b).SetSizeDelta(velikost);
    Rect(b).SetAnchoredPosition(kde);
    return b;
}

}  // namespace

void BuildVRNastaveniPanel(Stavitel& s, eng::GameObject* menu) {
    eng::Button* otevri = Tlacitko(menu, kVRNastaveni, {-470, -290}, {300, 60});
    // The panel does not exist yet at this point. That is fine because the name is looked up on
    // the click. The listener is given the panel manager itself, so it does not depend on the
    // builder object living on.
    otevri->onClick.AddSceneListener(s.pm, [](hra::PanelManager& m) { m.ZobrazPanel(kVRNastaveni); });
    eng::GameObject* panel = s.Panel(kVRNastaveni, "VR SETTINGS");
    auto* n = panel->AddComponent<Nastaveni>();
    // The group sits on the same panel and joins the three scheme toggles; a new scheme must be
    // put in it too, or it could be on together with another.
    auto* skupina = panel->AddComponent<eng::ToggleGroup>();
    n->deaktivace = Schema(panel, "Steering off", 180, skupina, n, &Nastaveni::ProvedDeaktivaci);
    n->naklonVertikalni = Schema(panel, "Steering tilt", 125, skupina, n, &Nastaveni::ProvedNaklonVertikalni);
    n->thumbstick = Schema(panel, "Steering thumbstick", 70, skupina, n, &Nastaveni::ProvedThumbstick);
    n->vyberPohledem = Prepinac(panel, "Gaze select", 0);
    // This toggle is outside the group and reports both directions: the handler runs when it turns
    // off as well as on, and gets no value passed.
    n->vyberPohledem->onValueChanged.AddSceneListener(n, [](Nastaveni& c, bool) { c.ProvedVyberPohledem(); });
    eng::Text* pitch = eng::DefaultControls::CreateText(&panel->transform(), "-30", "Pitch", {160, 60});
    pitch->SetFontSize(40);
    pitch->SetAlignment(eng::TextAnchor::MiddleCenter);
    Rect(pitch).SetAnchoredPosition({0, -90});
    n->naklonVertikalniOffset = pitch;
    // The two buttons share one method and differ in the sign of the step, -1 for down and 1 for
    // up.
    OnClick(Tlacitko(panel, "Pitch down", {-220, -90}, {220, 60}), n, [](Nastaveni& c) { c.ProvedNaklonVertikalniOffset(-1); });
    OnClick(Tlacitko(panel, "Pitch up", {220, -90}, {220, 60}), n, [](Nastaveni& c) { c.ProvedNaklonVertikalniOffset(1); });
    eng::Button* zpet = Tlacitko(panel, "Back", {0, -260}, {360, 70});
    zpet->onClick.AddSceneListener(s.pm, [](hra::PanelManager& m) { m.ZobrazPanel(panel::kMenu); });
    s.Zpet(panel, zpet);
    // The panel's record is available once s.Panel has registered it, and the selection needs the
    // first toggle to be built.
    s.Zaznam(panel).GUIVyber.vyber = &n->deaktivace->gameObject();
    BuildZobrazeniVR(panel);
    BuildPrislusenstvi(s, menu);
}

}  // namespace scenes
