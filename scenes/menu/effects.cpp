/*
 * Builds three animated objects and hands their animators to the run controller's UI fields. Two
 * are layers of plain rectangles under the canvas, put together by the same small helpers; the
 * third is a gate mesh standing in the world. The canvas has to exist first, since the layers look
 * it up by name.
 */
#include "scenes/menu/effects.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/menu/animations.h"

namespace scenes {
namespace {

eng::GameObject* Vrstva(const char* jmeno) {
    // Without a canvas the layer gets no parent and ends up as a root object of the scene.
    eng::GameObject* canvas = eng::GameObject::Find("Canvas");
    eng::GameObject* go = eng::GameObject::Create(jmeno, canvas ? &canvas->transform() : nullptr);
    return go;
}

// Centred anchors, so the animated local position is the anchored one.
void Pruh(eng::GameObject* rodic, const char* jmeno, eng::Vector2 velikost, eng::Vector2 pozice, eng::Color barva) {
    eng::Image* image = eng::DefaultControls::CreateImage(&rodic->transform(), jmeno, velikost);
    image->SetColor(barva);
    image->SetRaycastTarget(false);
    // A UI image sits on a RectTransform, so the cast from the plain transform holds.
    static_cast<eng::RectTransform&>(image->transform()).SetAnchoredPosition(pozice);
}

eng::Animator* Animator(eng::GameObject* go, eng::ControllerPtr controller) {
    auto* a = go->AddComponent<eng::Animator>();
    a->SetController(std::move(controller));
    // The interface plays while a panel holds the time scale at 0.
    a->SetUpdateMode(eng::AnimatorUpdateMode::UnscaledTime);
    return a;
}

eng::Animator* BuildDarkEdges() {
    eng::GameObject* kraje = Vrstva("Tmave Kraje");
    const eng::Color tma{0.01f, 0.02f, 0.05f, 0.55f};
    // In a layout 1280 wide, a strip of 80 centred at 600 covers 560 to 640, flush with the screen
    // edge.
    Pruh(kraje, "Levy", {80, 720}, {-600, 0}, tma);
    Pruh(kraje, "Pravy", {80, 720}, {600, 0}, tma);
    return Animator(kraje, scenes::DarkEdges());
}

// Hidden until the run controller shows the bars.
eng::Animator* BuildFadeBars() {
    eng::GameObject* pruhy = Vrstva("Zatmivacka");
    // Two halves 360 high, centred at 180 and -180, meet at 0 and together cover 1280 by 720.
    // Changing the height means moving the centres by half as much.
    Pruh(pruhy, "Horni", {1280, 360}, {0, 180}, eng::Color::black());
    Pruh(pruhy, "Dolni", {1280, 360}, {0, -180}, eng::Color::black());
    eng::Animator* a = Animator(pruhy, scenes::FadeBars());
    // The whole object is switched off, its animator with it, so the object must be activated
    // before the bars can play.
    pruhy->SetActive(false);
    return a;
}

// A frame the parked machine looks through; it rises when the run starts.
eng::Animator* BuildGarageGate() {
    eng::GameObject* garaz = eng::GameObject::Create("Garaz Odjezd");
    garaz->transform().SetPosition({0, -1.2f, 6});
    eng::GameObject* brana = eng::GameObject::Create("Brana", &garaz->transform());
    eng::MeshBuilder b;
    const eng::Color kov{0.85f, 0.55f, 0.15f, 1};
    // The posts are 3.2 high and centred at 1.6, so they stand on the origin. The beam is 5.1
    // wide, which is 2 x 2.4 between the post centres plus one post width of 0.3, and it ends
    // flush with their outer sides.
    b.AddBox({-2.4f, 1.6f, 0}, {0.3f, 3.2f, 0.3f}, kov);
    b.AddBox({2.4f, 1.6f, 0}, {0.3f, 3.2f, 0.3f}, kov);
    b.AddBox({0, 3.3f, 0}, {5.1f, 0.3f, 0.3f}, kov);
    brana->AddComponent<eng::MeshFilter>(b.Build("Garaz Brana"));
    brana->AddComponent<eng::MeshRenderer>();
    // Made without the Animator helper, so this one is not switched to unscaled time as the screen
    // layers are.
    auto* a = garaz->AddComponent<eng::Animator>();
    a->SetController(GarageDeparture());
    return a;
}

}  // namespace

void BuildScreenEffects(hra::Engine* engine) {
    engine->UI.animatorTmaveKraje = BuildDarkEdges();
    engine->UI.zatmivackaPruhy = BuildFadeBars();
    engine->UI.animatorGaraz = BuildGarageGate();
}

}  // namespace scenes
