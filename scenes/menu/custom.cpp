/*
 * Builds the panel where the player puts a track together, and the menu button that opens it. Six
 * slots step through a shared list of segment templates, and a look with six entries stands ready
 * for the choice. EngineProstrediCustom ties the slots, the look, the toggle and the two captions
 * together; its object stays inactive until all of them are connected. The panel manager must
 * already hold the menu panel.
 */
#include "scenes/menu/custom.h"

#include <string>

#include "_Skripty/GUI/Komponenty/GUIToggleNastaveni_V2.h"
#include "_Skripty/_Engine/Blok/ProstrediVzhled.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/menu/corridor.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using hra::EngineProstrediCustom;

constexpr const char* kCustom = "Custom track";
constexpr int kSlotu = 6;
// Slots are 170 wide, which leaves a gap of 20 between neighbours.
constexpr float kRozestup = 190;
constexpr eng::Color kSlot{0.1f, 0.14f, 0.26f, 1};
constexpr eng::Color kKrizek{0.9f, 0.25f, 0.2f, 1};

// Valid only for UI components, whose transform really is a RectTransform; the cast does not check
// it.
eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

eng::Text* Napis(eng::Transform* rodic, const char* text, const char* jmeno, eng::Vector2 kde, int pismo) {
    eng::Text* t = DefaultControls::CreateText(rodic, text, jmeno, {1100, 60});
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    Rect(t).SetAnchoredPosition(kde);
    return t;
}

// Two red bars across the empty preview.
eng::GameObject* Krizek(eng::Transform* rodic, const std::string& jmeno) {
    // A bar 170 long and 16 thick turned by 45 degrees reaches about 132 each way, so the cross
    // stays within the 150 square.
    eng::RectTransform* krizek = DefaultControls::CreateRect(jmeno, rodic, {150, 150});
    for (float uhel : {45.f, -45.f}) {
        eng::Image* pruh = DefaultControls::CreateImage(krizek, "Bar", {170, 16});
        pruh->SetColor(kKrizek);
        pruh->SetRaycastTarget(false);
        pruh->transform().SetLocalEulerAngles({0, 0, uhel});
    }
    return &krizek->gameObject();
}

eng::Button* Sipka(eng::Transform* rodic, const std::string& jmeno, const char* sipka, float x) {
    eng::Button* b = DefaultControls::CreateButton(rodic, sipka, jmeno);
    Rect(b).SetSizeDelta({80, 56});
    Rect(b).SetAnchoredPosition({x, -120});
    return b;
}

hra::CustomBlokPanel* Slot(eng::Transform* panel, int i) {
    const std::string jmeno = "Slot " + std::to_string(i + 1);
    eng::Image* pozadi = DefaultControls::CreateImage(panel, jmeno, {170, 250});
    pozadi->SetColor(kSlot);
    // Centres the row on the panel: slot 0 lands at 190 * (0 - 2.5) = -475 and slot 5 at 475.
    Rect(pozadi).SetAnchoredPosition({kRozestup * (float(i) - (kSlotu - 1) / 2.f), 30});
    auto* slot = pozadi->gameObject().AddComponent<hra::CustomBlokPanel>();
    // The index counts from 0, while the object's name counts from 1.
    slot->indexPozice = i;
    eng::RawImage* nahled = DefaultControls::CreateRect(jmeno + " preview", &pozadi->transform(), {150, 150})
                                ->gameObject()
                                .AddComponent<eng::RawImage>();
    nahled->SetRaycastTarget(false);
    Rect(nahled).SetAnchoredPosition({0, 30});
    slot->nahled = nahled;
    // As a child of the preview, the cross is drawn over it and moves with it.
    slot->krizek = Krizek(&nahled->transform(), jmeno + " cross");
    // The arrows are 80 wide and sit at -42 and 42, so 4 units stay free between them. They call
    // the same method with opposite steps.
    OnClick(Sipka(&pozadi->transform(), jmeno + " previous", "\u2190", -42), slot,
            [](hra::CustomBlokPanel& s) { s.NastavBlok(-1); });
    OnClick(Sipka(&pozadi->transform(), jmeno + " next", "\u2192", 42), slot,
            [](hra::CustomBlokPanel& s) { s.NastavBlok(1); });
    return slot;
}

// The player's look: one entry per slot, offsets and night as the calm modes have them.
hra::ProstrediVzhled* Vzhled() {
    auto* vzhled = eng::GameObject::Create("Vzhled Custom")->AddComponent<hra::ProstrediVzhled>();
    vzhled->noc = 0.25f;
    vzhled->barvy = {true, {0.95f, 0.7f, 0.35f, 1}, {0.95f, 0.7f, 0.35f, 1}};
    vzhled->offset.aktivni = true;
    // Gives every slot its entry from the start, so a slot's index is valid before anything is
    // chosen.
    vzhled->prostredi.resize(kSlotu);
    return vzhled;
}

void Prepinac(EngineProstrediCustom& custom, eng::Transform* panel) {
    eng::Toggle* t = DefaultControls::CreateToggle(panel, "Custom track on", "Custom track on");
    Rect(t).SetAnchoredPosition({0, -170});
    Rect(t).SetSizeDelta({360, 50});
    if (eng::Text* popisek = t->GetComponentInChildren<eng::Text>(true)) popisek->SetColor(eng::Color::white());
    auto* nastaveni = t->gameObject().AddComponent<hra::GUIToggleNastaveni_V2>();
    nastaveni->klic = "CustomTrackOn";
    // Off by default, so the custom track is something the player has to turn on.
    nastaveni->defaultni.aktivni = false;
    nastaveni->komponenty.toggle = t;
    // The settings component is registered ahead of the track controller, which refers to it
    // through toggleAktivni; keep this order so the setting is handled before the controller
    // reacts.
    t->onValueChanged.AddSceneListener(nastaveni, [](hra::GUIToggleNastaveni_V2& c, bool) { c.Proved(); });
    t->onValueChanged.AddSceneListener(&custom, [](EngineProstrediCustom& c, bool) { c.NastavAktivituToggle(); });
    custom.toggleAktivni = nastaveni;
}

}  // namespace

void BuildCustom(hra::PanelManager* panels) {
    // The canvas is taken from the first panel's parent, so the manager's list must not be empty.
    eng::Transform* canvas = panels->panely.front().panel->transform().parent();
    Stavitel s{panels, canvas};
    eng::GameObject* panel = s.Panel(kCustom, "CUSTOM TRACK");
    eng::GameObject* go = eng::GameObject::Create("EngineProstrediCustom");
    // Deactivated before the component is added, so that it does not wake up with its fields still
    // unset; the last line of this function activates it.
    go->SetActive(false);
    auto* custom = go->AddComponent<EngineProstrediCustom>();
    custom->prostredi = Vzhled();
    // Index 0 is the empty choice, so the templates start at 1: the list has 11 entries for 10
    // segments.
    custom->bloky.emplace_back(nullptr);
    for (hra::Blok* b : VolitelneSegmenty()) custom->bloky.emplace_back(&b->transform());
    for (int i = 0; i < kSlotu; ++i) custom->tlacitka.emplace_back(Slot(&panel->transform(), i));
    custom->customizedPanel = panel;
    s.Zaznam(panel).metody.AddSceneListener(custom, &EngineProstrediCustom::ZobrazPopisek);
    // The warning and the hint occupy the same spot, so only one of them may be visible at a time.
    custom->customizedVarovani =
        &Napis(&panel->transform(), "CUSTOM TRACK ON: RESULTS ARE NOT COMPARED", "Custom track warning", {0, 210}, 30)
             ->gameObject();
    custom->customizedPopisek =
        &Napis(&panel->transform(), "CHOOSE A SEGMENT FOR EACH SLOT", "Custom track hint", {0, 210}, 30)->gameObject();
    Prepinac(*custom, &panel->transform());
    eng::Button* zpet = s.Tlacitko(panel, "Back", 0, panel::kMenu);
    // Replaces the place that the builder gave the button, as is done for the opening button
    // below.
    Rect(zpet).SetAnchoredPosition({0, -260});
    s.Zpet(panel, zpet);

    // The menu panel has to be built before this call, since a button is added to it right away.
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    eng::Button* otevri = s.Tlacitko(menu, kCustom, 5, kCustom);
    // The free middle of the menu's left edge.
    Rect(otevri).SetAnchoredPosition({-470, 60});
    Rect(otevri).SetSizeDelta({300, 60});
    // Comes last, when the slots, look, captions and toggle are all in place.
    go->SetActive(true);
}

}  // namespace scenes
