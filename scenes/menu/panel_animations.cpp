/*
 * Hangs show animations on panels that already exist, finding each target by name through the
 * panel manager. Titles and the bar under the menu title get an animator with a small controller
 * built here, and a staging component on the panel brings them in by group. Buttons and scores are
 * driven by curves set on a component of their panel, while the arrow and the events title move by
 * themselves. The animators, the arrow and the pulse use unscaled time, so a stopped game clock
 * does not freeze them.
 */
#include "scenes/menu/panel_animations.h"

#include "_Skripty/GUI/Animace/GUIAnimace.h"
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/GUI/Animace/GUIAnimator.h"
#include "engine/anim/animator.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::AnimatedProperty;
using eng::AnimationCurve;
using hra::GUIAnimace;

// The title drops in from above and fades in; the subtitle grows from nothing.
eng::ControllerPtr Prilet(float vyska) {
    // The end height must equal the place where the panel builder puts the title. With -80 the
    // title falls from 80 to -80; another value would leave it displaced after the clip.
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Prilet";
    c->AddState("Prilet", eng::LinearClip("prilet", 0.6f,
                                          {{"", AnimatedProperty::PositionY, vyska + 160, vyska},
                                           {"", AnimatedProperty::Alpha, 0, 1}}));
    return c;
}

// Both axes run from 0 to 1 together, so the bar keeps its proportions while it grows.
eng::ControllerPtr Rust() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Rust";
    c->AddState("Rust", eng::LinearClip("rust", 0.5f,
                                        {{"", AnimatedProperty::ScaleX, 0, 1}, {"", AnimatedProperty::ScaleY, 0, 1}}));
    return c;
}

// A missing target gives null and the controller is simply released, so callers may pass a lookup
// result straight in.
eng::Animator* Animuj(eng::Transform* t, eng::ControllerPtr c) {
    if (!t) return nullptr;
    auto* a = t->gameObject().AddComponent<eng::Animator>();
    a->SetController(std::move(c));
    a->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    return a;
}

// Each button a stage after the one above: it fades in, then slides in from the left.
void MenuButtons(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    auto* a = menu->AddComponent<GUIAnimace>();
    a->popis = "buttons in one after another";
    a->autoProvadeni = GUIAnimace::AutoProvadeni::OnEnable;
    a->cas = 0.1f;
    // The stage times come out as 0.15, 0.20 and 0.25, in the order of the names below. A new
    // button needs only its name in the list.
    float stupen = 0.15f;
    for (const char* jmeno : {"Arcade", "Missions", "Events"}) {
        GUIAnimace::GUINastaveni g;
        g.cas = stupen;
        g.Pridej(PanelChild(panels, panel::kMenu, jmeno));
        a->GUI.push_back(std::move(g));
        stupen += 0.05f;
    }
    // Both curves last 0.6 seconds and end in the resting state: full opacity and x = 0, where the
    // button column stands. A different last key would leave the buttons faint or shifted.
    a->pruhlednost.aktivni = true;
    a->pruhlednost.krivka = AnimationCurve::EaseInOut(0, 0, 0.6f, 1);
    a->pozice.aktivni = true;
    a->pozice.krivky.x = AnimationCurve::EaseInOut(0, -420, 0.6f, 0);
}

void StagedTitles(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    // A bar under the title that grows in after it.
    eng::Image* podpis = eng::DefaultControls::CreateImage(&menu->transform(), "Podpis", {420, 8});
    podpis->SetColor({1.0f, 0.85f, 0.25f, 1});
    podpis->SetRaycastTarget(false);
    auto& prt = static_cast<eng::RectTransform&>(podpis->transform());
    // Anchored to the top like the title, so the two stay together at any canvas height. With
    // centred pivots the title reaches down to -125 and the bar starts at -131, a gap of 6.
    prt.SetAnchorMin({0.5f, 1});
    prt.SetAnchorMax({0.5f, 1});
    prt.SetAnchoredPosition({0, -135});
    eng::Transform* titul = PanelChild(panels, panel::kMenu, "Title");
    Animuj(titul, Prilet(-80));
    Animuj(&podpis->transform(), Rust());
    auto* staged = menu->AddComponent<hra::GUIAnimator>();
    staged->interakciNaKonec.aktivni = true;
    using Skupina = hra::GUIAnimator::GUICasyNastaveni;
    // The title is dereferenced here, so the panel must have its "Title" child; the panel builder
    // gives one to each panel it makes.
    staged->GUICasy = {Skupina::Skupina({&titul->gameObject()}, 0.8f), Skupina::Skupina({&podpis->gameObject()}, 1.3f)};

    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    eng::Transform* garazTitul = PanelChild(panels, panel::kGaraz, "Title");
    Animuj(garazTitul, Prilet(-80));
    auto* garazStaged = garaz->AddComponent<hra::GUIAnimator>();
    garazStaged->interakciNaKonec.aktivni = true;
    garazStaged->GUICasy = {Skupina::Skupina({&garazTitul->gameObject()}, 0.5f, 1.5f)};
}

void HintArrow(hra::PanelManager* panels) {
    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    eng::Text* sipka = eng::DefaultControls::CreateText(&garaz->transform(), "<", "Sipka", {60, 70});
    sipka->SetFontSize(56);
    sipka->SetColor({1.0f, 0.85f, 0.25f, 1});
    sipka->SetAlignment(eng::TextAnchor::MiddleCenter);
    sipka->SetRaycastTarget(false);
    // "Play" is 360 wide around x = 0 and ends at 180; the arrow is 60 wide and starts at 195. The
    // gap of 15 is more than the bob's range of 10, so the arrow stays off the button.
    static_cast<eng::RectTransform&>(sipka->transform()).SetAnchoredPosition({225, 120});
    auto* bob = sipka->gameObject().AddComponent<hra::GUIAnimaceTransform>();
    bob->unscaledTime = true;
    bob->typAnimace = hra::GUIAnimaceTransform::TypAnimace::Horizontalni;
    bob->rozsahAnimace = 10;
}

void Pulses(hra::PanelManager* panels) {
    // A missing title is logged by the lookup and only costs the pulse.
    if (eng::Transform* titul = PanelChild(panels, panel::kEventy, "Title")) {
        auto* pulz = titul->gameObject().AddComponent<hra::GUIAnimaceTransform>();
        pulz->unscaledTime = true;
        pulz->typAnimace = hra::GUIAnimaceTransform::TypAnimace::Scale;
        pulz->rozsahAnimace = 0.06f;
        pulz->rychlostAnimace = 3;
    }
    for (const char* konec : {panel::kKonecHry, panel::kKonecHryMise, panel::kKonecHryEvent}) {
        auto* a = panels->NajdiPanelPodleJmena(konec)->AddComponent<GUIAnimace>();
        a->popis = "the score scales in";
        a->autoProvadeni = GUIAnimace::AutoProvadeni::OnEnable;
        // One group with one member: the curve below scales the score alone, not the whole panel.
        a->GUI.emplace_back();
        a->GUI.back().cas = 0.1f;
        a->GUI.back().Pridej(PanelChild(panels, konec, "Skore"));
        a->velikost.aktivni = true;
        // The score overshoots to 1.25 at 0.35 seconds and settles at 0.55. The last key has to be
        // 1, or the score would stay at the wrong size.
        a->velikost.krivka = AnimationCurve({{0, 0}, {0.35f, 1.25f}, {0.55f, 1}});
    }
}

}  // namespace

// Run once, after the panels are built. A second call would add another bar, another arrow and a
// second set of animation components.
void AnimatePanels(hra::PanelManager* panels) {
    MenuButtons(panels);
    StagedTitles(panels);
    HintArrow(panels);
    Pulses(panels);
}

}  // namespace scenes
