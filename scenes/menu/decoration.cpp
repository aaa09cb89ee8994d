/*
 * Scatters random props over the menu scene: five crates in the world and five faint squares on
 * the menu panel. Both halves follow one pattern: a loop builds the objects, gives them
 * randomising components set to run at Awake, and collects them in a list. That list then goes to
 * a picker on the parent object, which settles which of them are there. The crates also share a
 * parent component that varies their shader values. The menu panel must exist before
 * BuildDecoration runs, because the squares become its children.
 */
#include "scenes/menu/decoration.h"

#include <array>
#include <string>

#include "_Skripty/Nahodne/NahodnaBarva.h"
#include "_Skripty/Nahodne/NahodnaTransformace_V2.h"
#include "_Skripty/Nahodne/NahodnaZobrazeni.h"
#include "_Skripty/Nahodne/NahodnyMaterialParametr_V2.h"
#include "_Skripty/Panely/PanelManager.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using Auto = hra::NahodnaTransformace_V2::AutoProvadeni;

// Two small stripe patterns the props' shader value "_Texture" picks from.
eng::TexturePtr Pruhy(std::uint8_t svetla) {
    // The image is 4 by 4 pixels with four bytes each, so i / 4 is the row. With svetla 200,
    // pixels 0 to 3 get 40, pixels 4 to 7 get 200, and so on, which makes horizontal stripes.
    std::array<std::uint8_t, 4 * 4 * 4> px{};
    for (int i = 0; i < 16; ++i) {
        std::uint8_t v = (i / 4) % 2 ? svetla : 40;
        px[std::size_t(i) * 4 + 0] = px[std::size_t(i) * 4 + 1] = px[std::size_t(i) * 4 + 2] = v;
        px[std::size_t(i) * 4 + 3] = 255;
    }
    return eng::Texture2D::FromPixels(4, 4, px.data());
}

void GarageProps() {
    eng::GameObject* koren = eng::GameObject::Create("Garaz Dekorace");
    // One place per crate: the loop below runs to 5 and indexes this array, so a sixth crate needs
    // a sixth place.
    const eng::Vector3 mista[] = {{-3.4f, -1.9f, -2.5f}, {3.4f, -1.9f, -3}, {-3.2f, -1.9f, -6}, {3.2f, -1.9f, -6.5f}, {-1.8f, -1.9f, 3.5f}};
    eng::MeshBuilder b;
    // The box is 0.8 high and centred at 0.4, so its origin lies on its bottom face. Random turns
    // and sizes therefore leave the crate standing at the height it was placed at.
    b.AddBox({0, 0.4f, 0}, {0.8f, 0.8f, 0.8f});
    eng::MeshPtr bedna = b.Build("Bedna");
    auto* zobrazeni = koren->AddComponent<hra::NahodnaZobrazeniPocet>();
    zobrazeni->autoProvadeni = hra::NahodnaZobrazeniPocet::AutoProvadeni::Awake;
    // Filled crate by crate in the loop and moved into the picker after it, once the list is
    // complete.
    hra::NahodnaZobrazeniPocet::Objekty dve{"2 of 5 crates", hra::ZobrazSchovej::Zobraz, 2, {}};
    const std::vector<eng::Color> barvy{{0.85f, 0.35f, 0.2f, 1}, {0.3f, 0.6f, 0.9f, 1}, {0.9f, 0.8f, 0.3f, 1}, {0.4f, 0.8f, 0.4f, 1}};
    auto* parametry = koren->AddComponent<hra::NahodnyMaterialParametr_V2>();
    parametry->popis = "shader values of the crates";
    hra::NahodnyMaterialParametr_V2::HodnotaVector4 offset;
    offset.x = offset.y = {0, 1};
    parametry->hodnotaVector4 = {offset};
    parametry->hodnotaFloat = {{"_Rotace", {0, 360}}};
    parametry->hodnotaColor = {{"_BaseColor", {eng::Color::white(), {0.9f, 0.9f, 1, 1}}}};
    parametry->hodnotaTexture = {{"_Texture", {Pruhy(200), Pruhy(140)}}};
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Bedna " + std::to_string(i), &koren->transform());
        go->transform().SetPosition(mista[i]);
        go->AddComponent<eng::MeshFilter>(bedna);
        auto* r = go->AddComponent<eng::MeshRenderer>();
        auto* t = go->AddComponent<hra::NahodnaTransformace_V2>();
        t->autoProvadeni = Auto::Awake;
        // The two ends of the range differ in y alone, so a crate turns about its upright axis and
        // does not tip over.
        t->rotace = {true, false, {0, 0, 0}, {0, 360, 0}};
        // With a box of 0.8 this gives crates from 0.56 to 1.04 high.
        t->velikost = {true, false, 0.7f, 1.3f};
        // A crate of its own colour, drawn once per crate.
        hra::NahodnaBarva::MaterialBarva vlastni;
        vlastni.barva = barvy;
        vlastni.meshRenderer = {{0, r}};
        go->AddComponent<hra::NahodnaBarva>()->materialBarva.push_back(std::move(vlastni));
        // The shader values come from a single component on the parent, which reaches the crates
        // through this list. The colour component above sits on the crate itself, so a new crate
        // needs both steps.
        parametry->renderer.emplace_back(r);
        dve.objekt.emplace_back(go);
    }
    zobrazeni->objekty.push_back(std::move(dve));
}

// Faint squares behind the menu's buttons: placed, turned, sized and three of five shown.
void MenuSquares(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    // A rectangle, so the squares in it are laid out and drawn as the panel's other items.
    eng::GameObject* vrstva = &eng::DefaultControls::CreateRect("Dekorace", &menu->transform())->gameObject();
    // Siblings draw in order, so the layer comes right after the panel's first child and before
    // the later ones. A higher index would put the squares over some of the panel's items.
    vrstva->transform().SetSiblingIndex(1);
    auto* zobrazeni = vrstva->AddComponent<hra::NahodnaZobrazeniPocet>();
    zobrazeni->autoProvadeni = hra::NahodnaZobrazeniPocet::AutoProvadeni::Awake;
    hra::NahodnaZobrazeniPocet::Objekty tri{"3 of 5 squares", hra::ZobrazSchovej::Zobraz, 3, {}};
    for (int i = 0; i < 5; ++i) {
        eng::Image* ctverec = eng::DefaultControls::CreateImage(&vrstva->transform(), "Ctverec " + std::to_string(i), {70, 70});
        ctverec->SetColor({0.3f, 0.55f, 1.0f, 0.25f});
        // The squares take no presses, so one that lands near a button cannot swallow a click.
        ctverec->SetRaycastTarget(false);
        auto* misto = ctverec->gameObject().AddComponent<hra::NahodnaTransformace>();
        misto->autoProvadeni = hra::NahodnaTransformace::AutoProvadeni::Awake;
        misto->pozice.typ = hra::NahodnaTransformace::TypPozice::UI;
        misto->pozice.aktivni = true;
        // Even squares go left and odd ones right. Square 0 gets x between -300 and -560, square 1
        // between 300 and 560, so no square is centred in the middle band. On the left side
        // "minimum" is the end nearer the centre.
        float strana = i % 2 ? 1.f : -1.f;
        misto->pozice.minimum = {strana * 300, -260, 0};
        misto->pozice.maximum = {strana * 560, 240, 0};
        // The first component only places the square; this second one turns and sizes it. A
        // quarter turn is range enough, as a square looks the same after 90 degrees. The side of
        // 70 ends between 35 and 112.
        auto* otoceni = ctverec->gameObject().AddComponent<hra::NahodnaTransformace_V2>();
        otoceni->autoProvadeni = Auto::Awake;
        otoceni->rotace = {true, false, {0, 0, 0}, {0, 0, 90}};
        otoceni->velikost = {true, false, 0.5f, 1.6f};
        tri.objekt.emplace_back(&ctverec->gameObject());
    }
    zobrazeni->objekty.push_back(std::move(tri));
}

}  // namespace

void BuildDecoration(hra::PanelManager* panels) {
    GarageProps();
    MenuSquares(panels);
}

}  // namespace scenes
