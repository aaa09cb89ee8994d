/*
 * Builds the mission side of the scene: the icons, the mission readout on the cockpit's display
 * and the hangar with its doors and its panel. Icons are drawn as text patterns and turned into
 * sprites by Ikona when asked for. BuildKokpitMise finds or creates the display, then hangs the
 * task, its progress and the star texts on it. BuildHangar makes the model and the panel, stores
 * them in the Hangar component and switches the object on only when missions are played. Readouts
 * start hidden and are left for the components that hold them to show.
 */
#include "scenes/menu/hangar.h"

#include <array>
#include <string_view>

#include "_Skripty/VR/GUI/VR_Canvas.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "_Skripty/_Engine/Engine/Hangar.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "scenes/menu/icons.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;

// Each icon is twelve rows of twelve characters, the top row first, with # for a drawn cell and a
// space for an empty one. A changed picture has to keep that shape, blank edges included.
constexpr Obrazek kZamek{"            ", "    ####    ", "   #    #   ", "   #    #   ", "   #    #   ", "  ########  ",
                         "  ########  ", "  ###  ###  ", "  ###  ###  ", "  ########  ", "  ########  ", "            "};
constexpr Obrazek kStopky{"    ####    ", "     ##     ", "   ######   ", "  #      #  ", " #    #   # ", " #    #   # ",
                          " #   ##   # ", " #        # ", " #        # ", "  #      #  ", "   ######   ", "            "};
constexpr Obrazek kBody{"            ", "     ##     ", "     ##     ", "    ####    ", "############", " ########## ",
                        "  ########  ", "  ###  ###  ", "  ##    ##  ", " ##      ## ", "            ", "            "};
constexpr Obrazek kObjekty{"            ", " ###   #### ", " ###   #### ", " ###   #### ", "            ", "    ###     ",
                           " #  ###  ## ", "    ###  ## ", "            ", " ####  ###  ", " ####  ###  ", "            "};
constexpr Obrazek kEnemak{"            ", "   ######   ", "  ########  ", " ##  ##  ## ", " ##  ##  ## ", " ########## ",
                          " ########## ", " # #  # # # ", " #  ##  # # ", "            ", "            ", "            "};
constexpr Obrazek kPast{"     ##     ", "     ##     ", "    #  #    ", "    #  #    ", "   #    #   ", "   # ## #   ",
                        "  #  ##  #  ", "  #      #  ", " #   ##   # ", " #   ##   # ", "############", "            "};
constexpr Obrazek kSbirani{"            ", "    ####    ", "  ##    ##  ", "  #  ##  #  ", " #  #  #  # ", " #  #  #  # ",
                           " #  #  #  # ", " #  #  #  # ", "  #  ##  #  ", "  ##    ##  ", "    ####    ", "            "};

// The one mode icon: BuildHangar gives it to all seven modes.
constexpr Obrazek kLetadlo{"     ##     ", "     ##     ", "     ##     ", "    ####    ", "  ########  ", "############",
                           "     ##     ", "     ##     ", "     ##     ", "    ####    ", "   ######   ", "            "};

// The cast is unchecked, so pass only components of UI objects, which carry a RectTransform; the
// boxes made by Dil do not qualify.
eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

// Makes a flat coloured image that ignores the pointer, so it cannot take presses from the
// controls around it.
eng::Image* Obrazek2D(eng::Transform* rodic, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost, eng::Color barva) {
    eng::Image* img = DefaultControls::CreateImage(rodic, jmeno, velikost);
    Rect(*img).SetAnchoredPosition(kde);
    img->SetColor(barva);
    img->SetRaycastTarget(false);
    return img;
}

// The text starts empty and centred; the caller or the component that keeps the pointer fills it
// in. Like the images, it lets the pointer through.
eng::Text* Text2D(eng::Transform* rodic, const char* jmeno, eng::Vector2 kde, int pismo, eng::Vector2 velikost = {160, 50}) {
    eng::Text* t = DefaultControls::CreateText(rodic, "", jmeno, velikost);
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    Rect(*t).SetAnchoredPosition(kde);
    return t;
}

// The cockpit template of the scene, or a new one: a world-space canvas before the camera.
eng::Transform* Displej(hra::Engine* engine) {
    // Both the cockpit and its "Displej" child have to exist to be reused. A cockpit without that
    // child is replaced as a whole by the new one below.
    if (eng::Transform* kokpit = engine->komponenty.kokpit.get())
        if (eng::Transform* d = kokpit->Find("Displej")) return d;
    eng::GameObject* kokpit = eng::GameObject::CreateAsset("Kokpit");
    kokpit->AddComponent<hra::EngineKokpit>();
    eng::RectTransform& r = *DefaultControls::CreateRect("Displej", &kokpit->transform(), {400, 160});
    r.gameObject().SetLayer(5);  // "UI"
    r.gameObject().AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    r.gameObject().AddComponent<hra::VR_Canvas>();
    // Canvas units become metres here: 400 by 160 at 0.0006 is about 24 by 10 centimetres, small
    // enough to hang just before the eye. Sizes and positions on the display are in the unscaled
    // units.
    r.SetLocalScale(eng::Vector3(0.0006f));
    // The machine turns the cockpit to face the camera; the canvas reads from the other side.
    r.SetLocalEulerAngles({0, 180, 0});
    // Must be set before returning, because BuildKokpitMise reads the cockpit back from the engine
    // to get its EngineKokpit.
    engine->komponenty.kokpit = &kokpit->transform();
    return &r;
}

// The hangar's doors slide apart on "Otevri".
eng::ControllerPtr Dvere() {
    // The clips address the doors by the names "Dvere L" and "Dvere P" that Model gives them, so a
    // rename has to be made in both places. The closed positions of 1.3 to either side repeat
    // Model's as well.
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "Hangar";
    c->AddParameter("Otevri", eng::AnimatorParameterType::Trigger);
    c->AddState("Zavreno", eng::LinearClip("Zavreno", 0.1f, {{"Dvere L", eng::AnimatedProperty::PositionX, -1.3f, -1.3f},
                                                             {"Dvere P", eng::AnimatedProperty::PositionX, 1.3f, 1.3f}}));
    // Each door is 2.6 wide and slides 2.7 in 1.2 s. The left one goes from covering -2.6 to 0 to
    // covering -5.3 to -2.7, which clears the whole opening between the walls' inner faces at 2.6
    // to either side.
    c->AddState("Otevri", eng::LinearClip("Otevri", 1.2f, {{"Dvere L", eng::AnimatedProperty::PositionX, -1.3f, -4},
                                                           {"Dvere P", eng::AnimatedProperty::PositionX, 1.3f, 4}}));
    c->anyState.push_back({"Otevri", {{eng::ConditionMode::If, "Otevri", 0}}});
    return c;
}

// The mesh is centred on the part's own origin and placed by its transform, which lets an
// animation move a part by its position alone.
eng::GameObject* Dil(eng::Transform* rodic, const char* jmeno, eng::Vector3 kde, eng::Vector3 velikost, eng::Color barva) {
    eng::GameObject* go = eng::GameObject::Create(jmeno, rodic);
    go->transform().SetLocalPosition(kde);
    eng::MeshBuilder b;
    b.AddBox({0, 0, 0}, velikost, barva);
    go->AddComponent<eng::MeshFilter>(b.Build(jmeno));
    go->AddComponent<eng::MeshRenderer>();
    return go;
}

// Walls and a roof around the parked machine and two doors before it; no colliders, so the
// flight goes through whatever is left of it.
eng::GameObject* Model(hra::Hangar& hangar) {
    constexpr eng::Color kStena{0.32f, 0.34f, 0.38f, 1};
    constexpr eng::Color kDvere{0.75f, 0.6f, 0.2f, 1};
    eng::GameObject* model = eng::GameObject::Create("Hangar Model", &hangar.transform());
    eng::Transform* m = &model->transform();
    // The parts fit together by numbers: the walls reach from -1 up to 2.2, where the roof's
    // underside lies, and their outer faces are 5.6 apart, as wide as the roof. All are 6 deep
    // around z 0.5, so the front edge is at 3.5, where the doors stand.
    Dil(m, "Stena L", {-2.7f, 0.6f, 0.5f}, {0.2f, 3.2f, 6}, kStena);
    Dil(m, "Stena P", {2.7f, 0.6f, 0.5f}, {0.2f, 3.2f, 6}, kStena);
    Dil(m, "Strecha", {0, 2.3f, 0.5f}, {5.6f, 0.2f, 6}, kStena);
    Dil(m, "Podlaha", {0, -1.1f, 0.5f}, {5.6f, 0.1f, 6}, kStena);
    Dil(m, "Dvere L", {-1.3f, 0.6f, 3.5f}, {2.6f, 3.2f, 0.15f}, kDvere);
    Dil(m, "Dvere P", {1.3f, 0.6f, 3.5f}, {2.6f, 3.2f, 0.15f}, kDvere);
    // The animator sits on the model, the parent of both doors, so the clips find them by their
    // plain names.
    auto* animator = model->AddComponent<eng::Animator>();
    animator->SetController(Dvere());
    hangar.animator = animator;
    // Starts hidden; BuildHangar lists the model in the zobraz of every mode's entry.
    model->SetActive(false);
    return model;
}

// Adds the hangar's readout to the run's panel: the task icon on the left, the level in the
// middle, the mode icon on the right. Without that panel the hangar's fields for them stay unset.
// The manager itself must not be null.
void Panel(hra::Hangar& hangar, hra::PanelManager* panels) {
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    if (!ingame) return;
    eng::Image* panel = Obrazek2D(&ingame->transform(), "Hangar Panel", {0, 200}, {360, 90}, {0.05f, 0.08f, 0.16f, 0.8f});
    eng::Transform* p = &panel->transform();
    hangar.panel = &panel->gameObject();
    hangar.mise.ukol = Obrazek2D(p, "Ukol", {-120, 0}, {60, 60}, {1, 0.85f, 0.25f, 1});
    hangar.mise.level = Text2D(p, "Level", {0, 0}, 44);
    hangar.modIkonka = Obrazek2D(p, "Mod", {120, 0}, {60, 60}, eng::Color::white());
    // Sits below the panel, whose lower edge is at -45, but is its child, so hiding the panel
    // hides the stars too.
    eng::Text* dohrano = Text2D(p, "Dohrano", {0, -60}, 36);
    dohrano->SetText("\u2605\u2605\u2605");
    dohrano->SetColor({1, 0.85f, 0.25f, 1});
    dohrano->gameObject().SetActive(false);
    hangar.dohrano = &dohrano->gameObject();
    // Follows the steering; within its ring the controller counts as centred.
    eng::Image* stredni = Obrazek2D(&ingame->transform(), "Zarovnani", {0, 0}, {16, 16}, {1, 1, 1, 0.6f});
    // The marker is a child of the run's panel and not of the hangar's, so it is shown and hidden
    // independently of hangar.panel.
    stredni->gameObject().SetActive(false);
    hangar.zarovani.stredni = &Rect(*stredni);
}

}  // namespace

eng::Sprite IkonaZamku() { return Ikona(kZamek); }
eng::Sprite IkonaStopek() { return Ikona(kStopky); }

// The sprites are matched to the fields of Grafika by position alone, and this order is not the
// one the pictures are declared in above. A swapped pair would still compile and show the wrong
// icon.
hra::EngineMise::Grafika IkonyCilu() { return {Ikona(kBody), Ikona(kEnemak), Ikona(kObjekty), Ikona(kPast), Ikona(kSbirani)}; }

// Call it once for a cockpit: a display that is already there is reused, so a second call would
// add a second panel and a second LevelMety. A cockpit supplied by the scene needs an EngineKokpit
// on its root, as it is used here unchecked.
void BuildKokpitMise(hra::Engine* engine) {
    eng::Transform* d = Displej(engine);
    auto* ek = engine->komponenty.kokpit->GetComponent<hra::EngineKokpit>();
    eng::Image* panel = Obrazek2D(d, "Mise", {110, 30}, {170, 90}, {0.05f, 0.05f, 0.1f, 0.75f});
    eng::Transform* p = &panel->transform();
    ek->mise.panel = &panel->gameObject();
    ek->mise.grafika = Obrazek2D(p, "Ikonka", {-50, 12}, {50, 50}, {1, 0.85f, 0.25f, 1});
    ek->mise.ukol = Text2D(p, "Ukol", {30, 12}, 36, {100, 50});
    // The background goes in before the fill of the same size and place, because later siblings
    // are drawn on top.
    Obrazek2D(p, "Progress Pozadi", {0, -30}, {150, 14}, {0.2f, 0.2f, 0.25f, 1});
    eng::Image* fill = Obrazek2D(p, "Progress", {0, -30}, {150, 14}, {1, 0.85f, 0.25f, 1});
    fill->SetType(eng::ImageType::Filled);
    fill->SetFillMethod(eng::FillMethod::Horizontal);
    auto* progress = panel->gameObject().AddComponent<hra::GUIZvetsujHodnotu>();
    progress->progress = fill;
    ek->mise.progress = progress;
    panel->gameObject().SetActive(false);
    // The component and the star texts belong to the display and not to the mission panel, so they
    // do not depend on that panel being shown.
    auto* mety = d->gameObject().AddComponent<hra::LevelMety>();
    std::string hvezdy;
    // The string grows by one star per pass, so goal 2 gets two stars and goal 3 three. All three
    // texts share one spot just under the mission panel and would overlap if shown together, so
    // each is paired with its own goal number and starts hidden.
    for (int meta = 1; meta <= 3; ++meta) {
        hvezdy += "\u2605";
        eng::Text* t = Text2D(d, ("Hvezdy " + std::to_string(meta)).c_str(), {110, -40}, 30);
        t->SetText(hvezdy);
        t->SetColor({1, 0.85f, 0.25f, 1});
        t->gameObject().SetActive(false);
        mety->mety.push_back({meta, {&t->gameObject()}});
    }
    ek->ostatni.levelMety = mety;
}

eng::GameObject* BuildHangar(hra::PanelManager* panels) {
    eng::GameObject* go = eng::GameObject::Create("Hangar");
    // Kept inactive while it is put together, so the Hangar component does not start running with
    // its animator, panel and mode list still empty.
    go->SetActive(false);
    auto* hangar = go->AddComponent<hra::Hangar>();
    eng::GameObject* model = Model(*hangar);
    Panel(*hangar, panels);
    eng::Sprite letadlo = Ikona(kLetadlo);
    // Values 0 to 6 are cast straight to Engine::Mode, so this count has to follow the enum if its
    // modes are added or reordered. The entries differ only in mode and name; they share one icon
    // and one model.
    for (int m = 0; m < 7; ++m) {
        hra::Hangar::SchopnostiNastaveni s;
        s.mod = hra::Engine::Mode(m);
        s.popis = hra::Engine::JmenoModu(s.mod);
        s.modIkonka = letadlo;
        s.zobraz = {model};
        hangar->schopnosti.push_back(s);
    }
    // Outside missions there is no hangar to wait in before the start.
    go->SetActive(hra::EngineMise::hrajuMise);
    return go;
}

}  // namespace scenes
