/*
 * Builds the cockpit display as a template and hands its transform to the engine. Sablona first
 * searches the world's asset roots by name, so the template is built once and later calls reuse
 * it. Its world-space canvas holds the trap panel and the skull, and PanelPasti stores each part
 * that changes later in the EngineKokpit settings.
 */
#include "scenes/menu/cockpit.h"

#include <array>
#include <string_view>

#include "_Skripty/VR/GUI/VR_Canvas.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "scenes/menu/icons.h"

namespace scenes {
namespace {

// Both the template's name and the key by which Sablona finds it, so no other asset root may carry
// it.
constexpr const char* kSablona = "Kokpit";
// The canvas in pixels and its pixel in the units of the machine's cockpit placement.
constexpr eng::Vector2 kPlatno{400, 160};
// At this scale the 400 by 160 canvas measures 0.24 by 0.096 units.
constexpr float kPixel = 0.0006f;

// The icons are typed as rows of text, which Ikona turns into sprites.
constexpr Obrazek kHorizontal{"            ", "            ", "   #    #   ", "  ##    ##  ", " ########## ", "############",
                              " ########## ", "  ##    ##  ", "   #    #   ", "            ", "            ", "            "};
constexpr Obrazek kVertikal{"     ##     ", "    ####    ", "   ######   ", "  ########  ", "     ##     ", "     ##     ",
                            "     ##     ", "     ##     ", "  ########  ", "   ######   ", "    ####    ", "     ##     "};
constexpr Obrazek kRychlost{"            ", " #    #     ", " ##   ##    ", " ###  ###   ", " #### ####  ", " ##########",
                            " ##########", " #### ####  ", " ###  ###   ", " ##   ##    ", " #    #     ", "            "};
constexpr Obrazek kLebka{"   ######   ", "  ########  ", " ########## ", " ##  ##  ## ", " #   ##   # ", " ##  ##  ## ",
                         " ########## ", "  ###  ###  ", "   ######   ", "   # ## #   ", "   ######   ", "            "};

// The graphic must have a RectTransform, as the result is dereferenced at once.
eng::RectTransform& Rect(eng::Graphic& g) { return *g.GetComponent<eng::RectTransform>(); }

eng::Image* Obdelnik(eng::Transform* rodic, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost, eng::Color barva) {
    eng::Image* img = eng::DefaultControls::CreateImage(rodic, jmeno, velikost);
    Rect(*img).SetAnchoredPosition(kde);
    img->SetColor(barva);
    // The display only shows things, so its images stay out of pointer hits.
    img->SetRaycastTarget(false);
    return img;
}

// The panel in the canvas's top left: the icon, the bar of the remaining time under it, and
// the skull that covers the middle of the view.
void PanelPasti(eng::Transform* platno, hra::EngineKokpit::PastNastaveni& p) {
    // Measured from the canvas's centre, the panel spans x from -195 to -25 and y from -15 to 75,
    // inside the canvas's limits of 200 and 80 either way.
    eng::Image* panel = Obdelnik(platno, "Past", {-110, 30}, {170, 90}, {0.05f, 0.05f, 0.1f, 0.75f});
    eng::Transform* t = &panel->transform();
    p.panel = &panel->gameObject();
    p.ikonka = Obdelnik(t, "Ikonka", {0, 12}, {56, 56}, {1, 0.3f, 0.9f, 1});
    Obdelnik(t, "Progress Pozadi", {0, -30}, {150, 14}, {0.2f, 0.2f, 0.25f, 1});
    // It has the place and size of the background and is created after it, so it draws on top; the
    // filled type lets the fill amount shorten it and bare the background.
    eng::Image* progress = Obdelnik(t, "Progress", {0, -30}, {150, 14}, {1, 0.3f, 0.9f, 1});
    progress->SetType(eng::ImageType::Filled);
    progress->SetFillMethod(eng::FillMethod::Horizontal);
    p.progress = progress;
    p.ikonkaHorizontal = Ikona(kHorizontal);
    p.ikonkaVertikal = Ikona(kVertikal);
    p.ikonkaRychlost = Ikona(kRychlost);
    p.ikonkaLebka = Ikona(kLebka);
    // Only a starting picture; the other sprites wait in the settings for a change of effect.
    p.ikonka->SetSprite(p.ikonkaHorizontal);
    // The skull hangs from the canvas, not from the panel, so hiding the panel leaves it alone.
    // Its extra parent can be shifted without touching the skull's own position.
    eng::RectTransform* offset = eng::DefaultControls::CreateRect("Lebka Offset", platno, {120, 120});
    offset->SetAnchoredPosition({90, 30});
    p.lebkaOffset = offset;
    eng::Image* lebka = Obdelnik(offset, "Lebka", {0, 0}, {110, 110}, {0.95f, 0.95f, 0.9f, 0.9f});
    lebka->SetSprite(p.ikonkaLebka);
    p.lebka = &lebka->gameObject();
}

eng::GameObject* Sablona() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kSablona) return koren;
    // It has to be created as an asset, because the search above looks only through the asset
    // roots.
    eng::GameObject* kokpit = eng::GameObject::CreateAsset(kSablona);
    auto* ek = kokpit->AddComponent<hra::EngineKokpit>();
    eng::RectTransform& r = *eng::DefaultControls::CreateRect("Displej", &kokpit->transform(), kPlatno);
    r.gameObject().SetLayer(5);  // "UI"
    r.gameObject().AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    r.gameObject().AddComponent<hra::VR_Canvas>();
    r.SetLocalScale(eng::Vector3(kPixel));
    // The machine turns the cockpit to face the camera; the canvas reads from the other side.
    r.SetLocalEulerAngles({0, 180, 0});
    PanelPasti(&r, ek->past);
    return kokpit;
}

}  // namespace

// The engine must not be null; it receives the shared template itself, not a copy.
void BuildCockpit(hra::Engine* engine) { engine->komponenty.kokpit = &Sablona()->transform(); }

}  // namespace scenes
