/*
 * Adds behaviour that depends on the headset, the input device, the store or the game state to
 * panels built beforehand. BuildPrizpusobeni finds the panels by name and attaches components,
 * which then act by themselves as the objects wake, show, hide or get pressed. Where a component
 * may act as soon as it is enabled, its object is put to sleep until all fields are set.
 * BuildPortZasobnik stands apart: it needs no panels and only creates the holder of the badge
 * texture.
 */
#include "scenes/menu/prizpusobeni.h"

#include <string>

#include "_Skripty/GUI/Komponenty/GUIHighlight.h"
#include "_Skripty/GUI/Komponenty/GUIOkraje.h"
#include "_Skripty/GUI/Komponenty/GUITajneTlacitko.h"
#include "_Skripty/GUI/Komponenty/GUITransform_V2.h"
#include "_Skripty/GUI/Komponenty/GUIZmenaOrientace.h"
#include "_Skripty/GUI/Text/GUIKopirujText.h"
#include "_Skripty/GUI/Text/GUIOdpocet.h"
#include "_Skripty/GUI/Zobrazeni/GUIZobrazSchovej_V2.h"
#include "_Skripty/Port/PortOvladac.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "scenes/menu/panels.h"
#include "scenes/menu/vr_nastaveni.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using hra::GUIZobrazSchovej_V2;
using P = GUIZobrazSchovej_V2::Podminky;
using Auto = GUIZobrazSchovej_V2::AutoProvadeni;

constexpr eng::Color kZluta{1.0f, 0.85f, 0.25f, 1};

// The cast is unchecked, so the component must sit on a UI object.
eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

eng::Text* Napis(eng::GameObject* panel, const char* jmeno, const char* text, eng::Vector2 kde, int pismo,
                 eng::Vector2 velikost) {
    eng::Text* t = DefaultControls::CreateText(&panel->transform(), text, jmeno, velikost);
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Labels do not catch the pointer, so one that overlaps a button does not block its press.
    t->SetRaycastTarget(false);
    Rect(*t).SetAnchoredPosition(kde);
    return t;
}

// A rule on `go` (asleep while it is set up, so a rule applied at creation sees its lists):
// met, `objekt` shows; not met, it hides.
GUIZobrazSchovej_V2* Pravidlo(eng::GameObject* go, eng::GameObject* objekt, Auto kdy,
                              std::vector<GUIZobrazSchovej_V2::PodminkyKombinace> podminky) {
    // The earlier state is remembered rather than forcing the object awake. An object that came in
    // asleep stays asleep, and the caller can set more fields before waking it.
    const bool aktivni = go->activeSelf();
    go->SetActive(false);
    auto* z = go->AddComponent<GUIZobrazSchovej_V2>();
    z->autoProvadeni = kdy;
    z->podminky = std::move(podminky);
    z->splneno.zobraz = {objekt};
    z->nesplneno.schovej = {objekt};
    go->SetActive(aktivni);
    return z;
}

void Pravidla(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    // The rule gets an object of its own, because on the button it would switch off its own
    // carrier. If the button is missing, no rule is made.
    if (eng::Button* vr = PanelButton(panels, panel::kMenu, kVRNastaveni))
        Pravidlo(eng::GameObject::Create("Pravidlo VR settings"), &vr->gameObject(), Auto::Start, {{"VR", {{false, P::VR}}}});

    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    eng::Text* klavesy = Napis(garaz, "Key hint", "\u2190 \u2192 CHOOSE \u00B7 RETURN PLAY", {0, -328}, 24, {700, 40});
    klavesy->SetColor(kZluta);
    // The true flag negates a condition: the first entry asks for key control and no VR, the
    // second for a gamepad. The rule sits on the garage and runs on enable, so the hint is decided
    // anew each time the garage shows.
    Pravidlo(garaz, &klavesy->gameObject(), Auto::OnEnable,
             {{"keys outside VR", {{false, P::TlacitkoveOvladani}, {true, P::VR}}}, {"gamepad", {{false, P::Gamepad}}}});

    eng::Text* mise = Napis(menu, "Try the missions", "TRY THE MISSIONS TOO", {0, 188}, 26, {600, 40});
    mise->SetColor(kZluta);
    mise->gameObject().SetActive(false);
    eng::GameObject* tip = eng::GameObject::Create("Tip Mise");
    // Put to sleep before the rule is added, so that Pravidlo leaves it asleep. The rule runs at
    // Awake, and pocetNacteni must be set by then; waking the object earlier would apply the rule
    // without it.
    tip->SetActive(false);
    auto* z = Pravidlo(tip, &mise->gameObject(), Auto::Awake, {});
    z->pocetNacteni = {true, 3};
    tip->SetActive(true);
}

// In the headset the run's panel hangs before the eyes, where its top corners are hard to see:
// the score and "Pause" move in.
void VRIngame(hra::PanelManager* panels) {
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    eng::Transform* skore = PanelChild(panels, panel::kIngame, "Skore");
    eng::Transform* pauza = PanelChild(panels, panel::kIngame, "Pause");
    if (!skore || !pauza) return;
    // Makes an empty rectangle that marks the headset position. Size and anchors are copied from
    // the source, so the shift is measured from the same point: the score goes from y = 280 to
    // 120, and "Pause" from (-120, -50) to (-270, -140).
    auto misto = [ingame](const char* jmeno, eng::Transform* zdroj, eng::Vector2 posun) {
        auto& z = static_cast<eng::RectTransform&>(*zdroj);
        eng::RectTransform* cil = DefaultControls::CreateRect(jmeno, &ingame->transform(), z.sizeDelta());
        cil->SetAnchorMin(z.anchorMin());
        cil->SetAnchorMax(z.anchorMax());
        cil->SetAnchoredPosition(z.anchoredPosition() + posun);
        return cil;
    };
    // Below the cockpit's trap panel, which stands under the flat place.
    eng::RectTransform* vrSkore = misto("VR Skore", skore, {0, -160});
    eng::RectTransform* vrPauza = misto("VR Pause", pauza, {-150, -90});
    // One component moves both controls, with VR as its condition, so the flat layout stays as
    // built outside the headset.
    auto* t = ingame->AddComponent<hra::GUITransform_V2>();
    t->autoProvadeni = hra::GUITransform_V2::AutoProvadeni::Start;
    t->podminky.aktivni = true;
    t->podminky.VR = true;
    t->dvojice = {{"score", &static_cast<eng::RectTransform&>(*skore), vrSkore, true},
                  {"pause", &static_cast<eng::RectTransform&>(*pauza), vrPauza, true}};
}

void Okraje(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    menu->AddComponent<hra::GUIOkraje>()->rectTransform = &static_cast<eng::RectTransform&>(menu->transform());
    // The canvas is reached as the menu's parent, so the menu must remain its direct child.
    eng::Transform* canvas = menu->transform().parent();
    auto* orientace = canvas->gameObject().AddComponent<hra::GUIZmenaOrientace>();
    // In canvas scaler terms 0 follows the width and 1 the height. Against the 1280 by 720
    // reference, a landscape screen 1440 high scales by 2 whatever its width.
    orientace->portrait.match = 0;
    orientace->landscape.match = 1;
}

// Every channel has its port; the headset store's shows the store's badge on the menu.
void Porty(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    eng::GameObject* odznak = &DefaultControls::CreateRect("Badge", &menu->transform(), {96, 48})->gameObject();
    auto* raw = odznak->AddComponent<eng::RawImage>();
    raw->SetRaycastTarget(false);
    Rect(*raw).SetAnchoredPosition({-560, 300});
    // Hidden from the start; of the ports below only the oculus one is given this image.
    odznak->SetActive(false);
    eng::GameObject* go = eng::GameObject::Create("PortOvladac");
    // The ports are created as children of this sleeping object, so none of them wakes before the
    // owner's fields and the badge image are assigned.
    go->SetActive(false);
    auto port = [go](const char* jmeno) {
        return eng::GameObject::Create(jmeno, &go->transform())->AddComponent<hra::PortManager>();
    };
    auto* o = go->AddComponent<hra::PortOvladac>();
    o->droselPortManager = port("drosel");
    o->viveportPortManager = port("viveport");
    o->mavrunPortManager = port("mavrun");
    o->pelkoManager = port("pelko");
    o->zorvikManager = port("zorvik");
    o->oculus = port("oculus");
    o->oculus->popis = "the headset store's badge on the menu";
    o->oculus->rawImage = {raw};
    go->SetActive(true);
}

// A result panel selects "Play again" half a second after it shows, for keys and pads.
void VyberPlayAgain(hra::PanelManager* panels) {
    // On these panels the buttons start at row 1, so the panel builder gave them no first
    // selection. The mission result panel is not handled here.
    for (const char* konec : {panel::kKonecHry, panel::kKonecHryEvent}) {
        eng::Button* b = PanelButton(panels, konec, "Play again");
        if (!b) continue;
        eng::GameObject& go = b->gameObject();
        const bool aktivni = go.activeSelf();
        // The button sleeps while the component is added, so the delay and the flag are in place
        // when it is first enabled. Its earlier state is then restored.
        go.SetActive(false);
        auto* h = go.AddComponent<hra::GUIHighlight>();
        h->highlightSoucasnemuObjektu = true;
        h->cekani = 0.5f;
        go.SetActive(aktivni);
    }
}

// Lays an invisible button over the menu title, at the same anchor and the same -80 offset. It is
// created after the title, so it lies on top and takes the presses.
void TajneTlacitko(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    eng::Button* logo = DefaultControls::CreateButton(&menu->transform(), "", "Logo");
    // Only the colour is cleared. The image itself has to stay, as it is what the pointer hits.
    logo->GetComponent<eng::Image>()->SetColor(eng::Color::clear());
    Rect(*logo).SetAnchorMin({0.5f, 1});
    Rect(*logo).SetAnchorMax({0.5f, 1});
    Rect(*logo).SetSizeDelta({420, 90});
    Rect(*logo).SetAnchoredPosition({0, -80});
    auto* t = logo->gameObject().AddComponent<hra::GUITajneTlacitko>();
    t->dialog.aktivni = true;
    logo->onClick.AddSceneListener(t, &hra::GUITajneTlacitko::Proved);
}

// Writes the current machine's name into the garage's own text, for its copies to show.
class JmenoStroje : public eng::Component {
public:
    eng::Ref<eng::Text> text;
    void Update() override {
        const hra::Litatko* l = hra::Engine::soucasneLitatko.get();
        // The names are compared first, so the text is set only when the machine changes. With no
        // current machine the last name stays.
        if (text && l && text->text() != l->gameObject().name()) text->SetText(l->gameObject().name());
    }
};

void PodtitulekGaraze(hra::PanelManager* panels) {
    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    eng::Text* jmeno = Napis(garaz, "Stroj", "", {0, 0}, 30, {400, 40});
    jmeno->gameObject().SetActive(false);
    // The writer sits on the garage and not on the text: the text is inactive, and an inactive
    // object gets no Update. The name is therefore refreshed only while the garage is shown.
    garaz->AddComponent<JmenoStroje>()->text = jmeno;
    eng::Text* podtitulek = Napis(garaz, "Podtitulek", "", {0, 228}, 30, {400, 40});
    // Asleep until source, target and update mode are set, so the copier does not start with empty
    // references.
    podtitulek->gameObject().SetActive(false);
    auto* k = podtitulek->gameObject().AddComponent<hra::GUIKopirujText>();
    k->aktualizaceTextu = hra::GUIKopirujText::AktualizaceTextu::KazdySnimek;
    k->zdrojovyText = jmeno;
    k->cilovyText = podtitulek;
    podtitulek->gameObject().SetActive(true);
}

// "Resume" counts three seconds down on the still paused panel before the run goes on. A
// countdown cut off by leaving the panel another way leaves no number for the next pause.
void OdpocetPokracovani(hra::PanelManager* panels) {
    eng::GameObject* pauza = panels->NajdiPanelPodleJmena(panel::kPauza);
    eng::Button* pokracuj = PanelButton(panels, panel::kPauza, "Resume");
    if (!pauza || !pokracuj) return;
    eng::Text* cislo = Napis(pauza, "Odpocet", "3", {0, 200}, 72, {160, 80});
    cislo->SetColor(kZluta);
    cislo->gameObject().SetActive(false);
    auto* odpocet = pauza->AddComponent<hra::GUIOdpocet>();
    odpocet->text = cislo;
    // "Resume" was built without a target panel, so this listener is what returns to the run, once
    // the countdown is done. Giving the button a target as well would skip the wait.
    odpocet->metody.AddSceneListener(panels, [](hra::PanelManager& m) { m.ZobrazPanel(panel::kIngame); });
    pokracuj->onClick.AddSceneListener(odpocet, [](hra::GUIOdpocet& o) { o.Proved(0); });
    // The rule has no conditions and sits on the pause panel itself, so it hides the number on
    // every way out, the finished countdown included.
    auto* uklid = pauza->AddComponent<GUIZobrazSchovej_V2>();
    uklid->autoProvadeni = Auto::OnDisable;
    uklid->splneno.schovej = {&cislo->gameObject()};
}

}  // namespace

// A null manager skips everything. The panels and their buttons must exist already; the steps do
// not use each other's objects, so their order is free. Run it once, as a second call would double
// the components and listeners.
void BuildPrizpusobeni(hra::PanelManager* panels) {
    if (!panels) return;
    Pravidla(panels);
    VRIngame(panels);
    Okraje(panels);
    Porty(panels);
    VyberPlayAgain(panels);
    TajneTlacitko(panels);
    PodtitulekGaraze(panels);
    OdpocetPokracovani(panels);
}

void BuildPortZasobnik() {
    auto* z = eng::GameObject::Create("PortZasobnik")->AddComponent<hra::PortZasobnik>();
    z->popis = "partner and store assets of the ports";
    // A blue badge with a white frame and a yellow bar across.
    auto odznak = std::make_shared<eng::Texture2D>(48, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 48; ++x) {
            // The frame is two pixels wide: columns 0, 1, 46 and 47, rows 0, 1, 22 and 23.
            const bool ram = x < 2 || y < 2 || x >= 46 || y >= 22;
            const bool pruh = y >= 10 && y < 14;
            // The frame is tested first, so it runs unbroken past the ends of the bar: pixel (0,
            // 11) is white, (24, 11) yellow and (24, 5) blue.
            odznak->SetPixel(x, y, ram ? eng::Color{1, 1, 1, 1} : pruh ? kZluta : eng::Color{0.15f, 0.35f, 0.85f, 1});
        }
    // The pixels set above take effect only with this call, so it has to follow the loop.
    odznak->Apply();
    z->texture = {odznak};
}

}  // namespace scenes
