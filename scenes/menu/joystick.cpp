/*
 * Builds the touch stick under the run panel and the object whose control-scheme events show or
 * hide it. BuildTouchStick makes the stick inactive, fills in its component's parts and hands it
 * to the aggregator. BuildKonfigurujJoysticky finds that stick again through the panel, so it has
 * to run after it.
 */
#include "scenes/menu/joystick.h"

#include "_Skripty/Joysticky/KonfigurujJoysticky.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickTouch_V2.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystickVizualizace.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

// Links the two builders: one names the object with it, the other looks it up by it.
constexpr const char* kJoystick = "Joystick";

// Raycasts are off so that the pictures drawn over the touch area don't take its touches.
eng::RectTransform* Obrazek(eng::Transform* rodic, const char* jmeno, eng::Vector2 velikost, eng::Color barva,
                            eng::Vector2 kde = {0, 0}) {
    eng::Image* i = eng::DefaultControls::CreateImage(rodic, jmeno, velikost);
    i->SetColor(barva);
    i->SetRaycastTarget(false);
    auto* rt = static_cast<eng::RectTransform*>(&i->transform());
    rt->SetAnchoredPosition(kde);
    return rt;
}

}  // namespace

// The area covers the lower left up to the middle of the screen; the direction buttons, built
// after it, stay on top where they overlap. The base sits clear of them.
void BuildTouchStick(eng::Transform* ingame, hra::OvladaniJoystick* agg) {
    // Invisible, yet it must receive touches, so raycasts are turned back on below. The position
    // is half the size: with a centred pivot the area spans 0 to 560 across and 0 to 400 up from
    // the corner.
    eng::RectTransform* aktivace = Obrazek(ingame, kJoystick, {560, 400}, eng::Color::clear());
    aktivace->SetAnchorMin({0, 0});
    aktivace->SetAnchorMax({0, 0});
    aktivace->SetAnchoredPosition({280, 200});
    aktivace->GetComponent<eng::Image>()->SetRaycastTarget(true);
    eng::GameObject* stick = &aktivace->gameObject();
    stick->SetActive(false);

    // Shared by the base and the steering dot's parent, so that both have the same centre.
    const eng::Vector2 stred{60, 60};
    eng::RectTransform* rozsah = Obrazek(aktivace, "Rozsah", {220, 220}, {1, 1, 1, 0.12f}, stred);
    auto* s = stick->AddComponent<hra::OvladaniJoystickTouch_V2>();
    s->staticky.zmizeni.aktivni = true;
    s->komponenty.aktivace = aktivace;
    s->komponenty.rozsah = rozsah;
    s->komponenty.kruhovy = &Obrazek(rozsah, "Kruhovy", {200, 200}, {1, 1, 1, 0.12f})->gameObject();
    s->komponenty.horizontalni = &Obrazek(rozsah, "Horizontalni", {220, 50}, {1, 1, 1, 0.2f})->gameObject();
    s->komponenty.vertikalni = &Obrazek(rozsah, "Vertikalni", {50, 220}, {1, 1, 1, 0.2f})->gameObject();
    s->komponenty.horizontalni->SetActive(false);
    s->komponenty.vertikalni->SetActive(false);
    s->komponenty.packa = Obrazek(rozsah, "Packa", {90, 90}, {1, 1, 1, 0.6f});
    agg->touch.lerp = s;

    // The steering the machine gets, all sources summed, as a dot over the base.
    eng::RectTransform* vizualizace = Obrazek(aktivace, "Vizualizace", {0, 0}, eng::Color::clear(), stred);
    auto* marker = vizualizace->gameObject().AddComponent<hra::OvladaniJoystickVizualizace>();
    // Half of the base's 220 units; change it together with the size of "Rozsah".
    marker->rozsah = 110;
    marker->ukazatel = Obrazek(vizualizace, "Ukazatel", {24, 24}, {1, 0.85f, 0.25f, 0.9f});
}

// Made last: it saves the look of every button the scene has.
void BuildKonfigurujJoysticky(hra::PanelManager* panels) {
    auto* k = eng::GameObject::Create("KonfigurujJoysticky")->AddComponent<hra::KonfigurujJoysticky>();
    eng::Transform* t = PanelChild(panels, panel::kIngame, kJoystick);
    // Without a stick the configuring object still exists, but gets no listeners from here.
    if (!t) return;
    eng::GameObject* stick = &t->gameObject();
    auto zobraz = [](eng::GameObject& g) { g.SetActive(true); };
    auto schovej = [](eng::GameObject& g) { g.SetActive(false); };
    k->metody.dotyk.AddSceneListener(stick, zobraz);
    for (eng::Event<>* e : {&k->metody.tlacitka, &k->metody.VRKontroler, &k->metody.VRGamepad}) e->AddSceneListener(stick, schovej);
}

}  // namespace scenes
