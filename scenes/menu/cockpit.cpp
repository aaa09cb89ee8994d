#include "scenes/menu/cockpit.h"

#include <array>
#include <string_view>

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineKokpit.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"

namespace scenes {
namespace {

constexpr const char* kSablona = "Kokpit";
constexpr int kIkona = 12;
// The canvas in pixels and its pixel in the units of the machine's cockpit placement.
constexpr eng::Vector2 kPlatno{400, 160};
constexpr float kPixel = 0.0006f;

using Obrazek = std::array<std::string_view, kIkona>;

constexpr Obrazek kHorizontal{"            ", "            ", "   #    #   ", "  ##    ##  ", " ########## ", "############",
                              " ########## ", "  ##    ##  ", "   #    #   ", "            ", "            ", "            "};
constexpr Obrazek kVertikal{"     ##     ", "    ####    ", "   ######   ", "  ########  ", "     ##     ", "     ##     ",
                            "     ##     ", "     ##     ", "  ########  ", "   ######   ", "    ####    ", "     ##     "};
constexpr Obrazek kRychlost{"            ", " #    #     ", " ##   ##    ", " ###  ###   ", " #### ####  ", " ##########",
                            " ##########", " #### ####  ", " ###  ###   ", " ##   ##    ", " #    #     ", "            "};
constexpr Obrazek kLebka{"   ######   ", "  ########  ", " ########## ", " ##  ##  ## ", " #   ##   # ", " ##  ##  ## ",
                         " ########## ", "  ###  ###  ", "   ######   ", "   # ## #   ", "   ######   ", "            "};

// White where the art has a mark, clear elsewhere; the image's colour tints it.
eng::Sprite Ikona(const Obrazek& obrazek) {
    std::array<std::uint8_t, kIkona * kIkona * 4> px{};
    for (int y = 0; y < kIkona; ++y)
        for (int x = 0; x < kIkona; ++x) {
            bool znacka = std::size_t(x) < obrazek[std::size_t(y)].size() && obrazek[std::size_t(y)][std::size_t(x)] == '#';
            std::uint8_t* p = &px[std::size_t(4 * (y * kIkona + x))];
            p[0] = p[1] = p[2] = 255;
            p[3] = znacka ? 255 : 0;
        }
    auto tex = eng::Texture2D::FromPixels(kIkona, kIkona, px.data());
    tex->SetFilterMode(eng::FilterMode::Point);
    return eng::Sprite::Of(tex);
}

eng::RectTransform& Rect(eng::Graphic& g) { return *g.GetComponent<eng::RectTransform>(); }

eng::Image* Obdelnik(eng::Transform* rodic, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost, eng::Color barva) {
    eng::Image* img = eng::DefaultControls::CreateImage(rodic, jmeno, velikost);
    Rect(*img).SetAnchoredPosition(kde);
    img->SetColor(barva);
    img->SetRaycastTarget(false);
    return img;
}

// The panel in the canvas's top left: the icon, the bar of the remaining time under it, and
// the skull that covers the middle of the view.
void PanelPasti(eng::Transform* platno, hra::EngineKokpit::PastNastaveni& p) {
    eng::Image* panel = Obdelnik(platno, "Past", {-110, 30}, {170, 90}, {0.05f, 0.05f, 0.1f, 0.75f});
    eng::Transform* t = &panel->transform();
    p.panel = &panel->gameObject();
    p.ikonka = Obdelnik(t, "Ikonka", {0, 12}, {56, 56}, {1, 0.3f, 0.9f, 1});
    Obdelnik(t, "Progress Pozadi", {0, -30}, {150, 14}, {0.2f, 0.2f, 0.25f, 1});
    eng::Image* progress = Obdelnik(t, "Progress", {0, -30}, {150, 14}, {1, 0.3f, 0.9f, 1});
    progress->SetType(eng::ImageType::Filled);
    progress->SetFillMethod(eng::FillMethod::Horizontal);
    p.progress = progress;
    p.ikonkaHorizontal = Ikona(kHorizontal);
    p.ikonkaVertikal = Ikona(kVertikal);
    p.ikonkaRychlost = Ikona(kRychlost);
    p.ikonkaLebka = Ikona(kLebka);
    p.ikonka->SetSprite(p.ikonkaHorizontal);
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
    eng::GameObject* kokpit = eng::GameObject::CreateAsset(kSablona);
    auto* ek = kokpit->AddComponent<hra::EngineKokpit>();
    eng::RectTransform& r = *eng::DefaultControls::CreateRect("Displej", &kokpit->transform(), kPlatno);
    r.gameObject().SetLayer(5);  // "UI"
    r.gameObject().AddComponent<eng::Canvas>()->SetRenderMode(eng::RenderMode::WorldSpace);
    r.SetLocalScale(eng::Vector3(kPixel));
    // The machine turns the cockpit to face the camera; the canvas reads from the other side.
    r.SetLocalEulerAngles({0, 180, 0});
    PanelPasti(&r, ek->past);
    return kokpit;
}

}  // namespace

void BuildCockpit(hra::Engine* engine) { engine->komponenty.kokpit = &Sablona()->transform(); }

}  // namespace scenes
