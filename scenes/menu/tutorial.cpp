/*
 * Builds the tutorial panel with its pages for different devices and a separate hint on the
 * "Ingame" panel. BuildStranky fills the manager's platform records with pages that start hidden,
 * and pressing "Arcade" in the main menu starts the tutorial, with the garage set as the panel to
 * leave for. The hint does not go through that manager: it sits in a holder that the panel manager
 * turns on with "Ingame". The panels for the menu, the garage and the run have to be registered
 * beforehand.
 */
#include "scenes/menu/tutorial.h"

#include "_Skripty/GUI/Zobrazeni/GUIZobrazJednou.h"
#include "_Skripty/Tutorial/Pomocne/TutorialPouzivamGamepad.h"
#include "_Skripty/Tutorial/TutorialManager_V2.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using Stranka = hra::TutorialManager_V2::TutorialNastaveni;

constexpr const char* kTutorial = "Tutorial";
constexpr eng::Color kTmava{0.02f, 0.03f, 0.08f, 0.9f};

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// A centred line of text that leaves the pointer alone, so a press on it is not caught by the
// text.
eng::Text* Radek(eng::Transform* rodic, const char* text, const char* jmeno, float y, int pismo = 36) {
    eng::Text* t = DefaultControls::CreateText(rodic, text, jmeno, {1100, 70});
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    Rect(t).SetAnchoredPosition({0, y});
    return t;
}

// A controller drawn from plain shapes: a body with two grips, or a stick with a trigger.
eng::GameObject* Ovladac(eng::Transform* rodic, const char* jmeno, bool gamepad) {
    // The parts are children of this root and are placed relative to it, so the whole picture can
    // be moved or switched off as one object. At y 40 it stands above the page text at -100.
    eng::RectTransform* koren = DefaultControls::CreateRect(jmeno, rodic, {360, 160});
    koren->SetAnchoredPosition({0, 40});
    const eng::Color barva{0.85f, 0.88f, 0.95f, 1};
    auto dil = [&](const char* n, eng::Vector2 kde, eng::Vector2 velikost, eng::Color c) {
        eng::Image* i = DefaultControls::CreateImage(koren, n, velikost);
        i->SetColor(c);
        i->SetRaycastTarget(false);
        Rect(i).SetAnchoredPosition(kde);
    };
    if (gamepad) {
        dil("Body", {0, 0}, {260, 110}, barva);
        dil("Grip Left", {-120, -40}, {70, 90}, barva);
        dil("Grip Right", {120, -40}, {70, 90}, barva);
        dil("Button A", {80, -10}, {26, 26}, {0.2f, 0.8f, 0.3f, 1});
    } else {
        // One loop draws both hands: the sign of x picks the name, so -90 gives "Left Hand" and 90
        // gives "Right Hand". Each trigger is created after its hand and is drawn over it.
        for (float x : {-90.f, 90.f}) {
            dil(x < 0 ? "Left Hand" : "Right Hand", {x, -10}, {60, 140}, barva);
            dil(x < 0 ? "Left Trigger" : "Right Trigger", {x, 50}, {40, 30}, {0.95f, 0.6f, 0.2f, 1});
        }
    }
    return &koren->gameObject();
}

// The returned record points at the page but does not build anything further, so a caller can
// still add pictures under its UI object.
Stranka Strana(eng::Transform* panel, const char* jmeno, const char* navod) {
    eng::RectTransform* strana = DefaultControls::CreateRect(jmeno, panel, {1280, 720});
    DefaultControls::Stretch(*strana);
    Radek(strana, navod, "Page Text", -100);
    Radek(strana, "PRESS TO CONTINUE", "Continue", -220, 28);
    // All pages fill the same area of the panel, so each starts switched off; otherwise they would
    // lie over each other.
    strana->gameObject().SetActive(false);
    Stranka s;
    s.autoVypnuti = {true, 10};
    s.UI = &strana->gameObject();
    return s;
}

void BuildStranky(hra::TutorialManager_V2& tm, eng::GameObject& panel) {
    eng::Transform* p = &panel.transform();
    auto& vr = tm.platformy.VR;
    // The page has to be stored first, because the component and both pictures below are attached
    // to its UI object.
    vr.oculusQuest = Strana(p, "Headset", "TILT THE CONTROLLER TO STEER, PULL THE TRIGGER TO SELECT");
    // The headset page swaps its controller picture when a gamepad takes over.
    auto* obrazek = vr.oculusQuest.UI->AddComponent<hra::TutorialPouzivamGamepad>();
    obrazek->gamepad = Ovladac(&vr.oculusQuest.UI->transform(), "Gamepad Picture", true);
    obrazek->ostatni = Ovladac(&vr.oculusQuest.UI->transform(), "Controller Picture", false);
    // Both pictures stand in the same spot, so one of them must start hidden; the controller is
    // the one shown at first.
    obrazek->gamepad->SetActive(false);
    vr.gamepad = Strana(p, "Gamepad VR", "STEER WITH THE LEFT STICK, PRESS A TO SELECT");
    Ovladac(&vr.gamepad.UI->transform(), "Gamepad Picture", true);
    vr.normalni = Strana(p, "VR", "TURN YOUR HEAD TO STEER, PRESS THE BUTTON TO SELECT");
    tm.platformy.ovladac = Strana(p, "Buttons", "STEER WITH THE ARROWS OR THE STICK");
    tm.platformy.mobil = Strana(p, "Touch", "DRAG THE STICK TO STEER");
    tm.platformy.ostatni = Strana(p, "Other", "STEER LEFT, RIGHT, UP AND DOWN");
}

void BuildTutorial(hra::PanelManager* panels) {
    // The canvas is taken as the parent of the first registered panel, so the list must not be
    // empty. The new panel thereby becomes a sibling of the existing ones.
    eng::Transform* canvas = panels->panely.front().panel->transform().parent();
    Stavitel s{panels, canvas};
    eng::GameObject* panel = s.Panel(kTutorial, "TUTORIAL");
    auto* tm = eng::GameObject::Create("TutorialManager")->AddComponent<hra::TutorialManager_V2>();
    tm->vypnutiInterakci = {true, 2};
    tm->panel.panelManager = panels;
    tm->panel.tutorial = panel;
    // The garage is looked up by name now and not when the tutorial ends, so it must be registered
    // before this call.
    tm->panel.opustTutorial = panels->NajdiPanelPodleJmena(panel::kGaraz);
    BuildStranky(*tm, *panel);
    // The start is added as a listener on an existing button, which is found by its label:
    // renaming "Arcade" in the menu means changing it here too.
    OnClick(PanelButton(panels, panel::kMenu, "Arcade"), tm,
            [](hra::TutorialManager_V2& t) { t.ProvedSpustTutorial(); });
}

// The hint wakes with the first "Ingame" and not with the scene, whose panels all start
// active: its holder is switched on by the panel.
void BuildHint(hra::PanelManager* panels) {
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    // Without the "Ingame" panel there is nothing to attach the hint to, and the tutorial built
    // before it is not affected.
    if (!ingame) return;
    eng::RectTransform* drzak = DefaultControls::CreateRect("Hint Holder", &ingame->transform(), {1280, 720});
    DefaultControls::Stretch(*drzak);
    // The holder is switched off before the hint is added below it, so the hint's component is
    // never active while the scene is being built.
    drzak->gameObject().SetActive(false);
    // The panel's record is found by comparing objects, and the holder joins the list of things
    // shown with that panel. Without this entry the holder would stay off.
    for (hra::PanelManager::Panely& p : panels->panely)
        if (p.panel.get() == ingame) p.zobrazSchovej.zobraz.emplace_back(&drzak->gameObject());
    eng::Image* pozadi = DefaultControls::CreateImage(drzak, "Hint", {1160, 160});
    pozadi->SetColor(kTmava);
    pozadi->SetRaycastTarget(false);
    Rect(pozadi).SetAnchoredPosition({0, 60});
    Radek(&pozadi->transform(), "THE MACHINE FLIES BY ITSELF: STEER LEFT, RIGHT, UP AND DOWN", "Hint Text", 0, 34);
    // The component sits on the dark background, with the text as its child, so both appear and
    // disappear together.
    auto* hint = pozadi->gameObject().AddComponent<hra::GUIZobrazJednou>();
    hint->zapauzuj = true;
}

}  // namespace

// The panel manager must not be null and must already hold its panels; neither builder checks it.
void BuildPruvodce(hra::PanelManager* panels) {
    BuildTutorial(panels);
    BuildHint(panels);
}

}  // namespace scenes
