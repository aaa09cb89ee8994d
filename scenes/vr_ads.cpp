/*
 * Builds the advert scene from a camera, two full canvases and a component that holds the house
 * advert. The advert canvas is made first and switched off, so the scene opens on the loading
 * screen.
 */
#include "scenes/vr_ads.h"

#include "_Skripty/Externi/Reklama/ReklamniAdaptery.h"
#include "engine/render/camera.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scenes {
namespace {

// Returns the canvas object rather than the text, so the caller can switch the whole screen on or
// off at once.
eng::GameObject* Obrazovka(const char* jmeno, const char* text, eng::Color barva) {
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas(jmeno);
    eng::Image* pozadi = eng::DefaultControls::CreatePanel(&canvas->transform(), "Pozadi");
    pozadi->SetColor(barva);
    pozadi->SetRaycastTarget(false);
    eng::Text* t = eng::DefaultControls::CreateText(&pozadi->transform(), text, "Text", {1000, 200});
    t->SetFontSize(72);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    return &canvas->gameObject();
}

}  // namespace

void BuildVRAds() {
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera");
    kamera->SetTag("MainCamera");
    kamera->AddComponent<eng::Camera>();
    eng::GameObject* reklama = Obrazovka("Reklama", "LITATKO\nFly the corridor!", {0.1f, 0.2f, 0.45f, 1});
    reklama->SetActive(false);
    Obrazovka("Canvas VirtualSky", "Loading...", {0, 0, 0, 1});
    auto* domaci = eng::GameObject::Create("DomaciReklama")->AddComponent<hra::DomaciReklama>();
    // The component gets the hidden canvas by reference, so it needs no lookup by name.
    domaci->reklama = reklama;
}

}  // namespace scenes
