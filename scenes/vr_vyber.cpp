/*
 * Gives a headset rig its pointing parts and ties the rig's loading cover to a scene's events. The
 * hand anchors are placed first, then each gets a model and a pointer origin that follows it; the
 * laser and the reticle hang under the right pointer, which a second follower can drive from the
 * head. The scene side stores no cover: each handler looks it up through the current rig when it
 * runs, so it also works with a rig kept from an earlier scene.
 */
#include "scenes/vr_vyber.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "_Skripty/Metody/MetodyManager.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/Transform/KopirujTransform_V2.h"
#include "_Skripty/VR/GUI/VR_Loading.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/render/meshes.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

constexpr float kReticleVzdalenost = 1;     // its own distance; the first frame moves it onto the menu
constexpr float kReticleMeritko = 0.0004f;  // 100 units: 4 cm at 1 m
constexpr float kDelkaLaseru = 3;
constexpr float kRychlostRukou = 25;
constexpr float kRukyStranou = 0.2f, kRukyNize = -0.3f, kRukyVpred = 0.15f;
// Over the reticle (which the rig sorts at 32767) by its nearness.
constexpr int kReticleRazeniNad = 32767;
constexpr eng::Color kBarvaLaseru{0.35f, 0.85f, 1, 0.9f};

// Draws a ring whose colour is plain white and whose shape lies in the alpha alone, so the image's
// own colour tints it. The distance r is taken from pixel centres and measured in half-widths: on
// row 32, pixel 0 has r of about 0.984 and stays clear, pixels 1 to 9 are opaque, and pixel 10 at
// about 0.672 is clear again.
eng::Sprite Kruh() {
    constexpr int kVelikost = 64;
    std::array<std::uint8_t, kVelikost * kVelikost * 4> px{};
    for (int y = 0; y < kVelikost; ++y)
        for (int x = 0; x < kVelikost; ++x) {
            float r = std::hypot(float(x) + 0.5f - kVelikost / 2.f, float(y) + 0.5f - kVelikost / 2.f) / (kVelikost / 2.f);
            // Four bytes a pixel, row by row: x = 1, y = 2 starts at byte 4 * (2 * 64 + 1) = 516.
            std::uint8_t* p = &px[std::size_t(4 * (y * kVelikost + x))];
            p[0] = p[1] = p[2] = 255;
            p[3] = r > 0.68f && r < 0.98f ? 255 : 0;
        }
    return eng::Sprite::Of(eng::Texture2D::FromPixels(kVelikost, kVelikost, px.data()));
}

// A low-poly controller: a grip and a ring around the thumb.
void Model(eng::Transform& kotva) {
    // Static, so both hands' parts share one material, made on the first call.
    static const auto kMaterial = std::make_shared<eng::Material>(eng::ShaderKind::Lit, eng::Color{0.18f, 0.18f, 0.2f, 1});
    auto dil = [&](const char* jmeno, eng::Vector3 pozice, eng::Vector3 meritko) {
        eng::GameObject* go = eng::GameObject::Create(jmeno, &kotva);
        go->transform().SetLocalPosition(pozice);
        go->transform().SetLocalScale(meritko);
        go->AddComponent<eng::MeshFilter>()->SetMesh(eng::Meshes::Cube());
        go->AddComponent<eng::MeshRenderer>(kMaterial);
    };
    dil("Ovladac Drzadlo", {0, -0.03f, -0.02f}, {0.035f, 0.09f, 0.045f});
    dil("Ovladac Kruh", {0, 0.015f, 0.01f}, {0.075f, 0.02f, 0.075f});
}

// The pointer origin follows its hand anchor in real time, smoothed.
eng::Transform& Ukazovatko(hra::VR_Kamera& rig, const char* jmeno, eng::Transform* kotva,
                           eng::Ref<hra::KopirujTransform_V2>& nasledovnik) {
    // The pointer hangs under the rig and not under the anchor; as a child of the anchor it would
    // move rigidly with the hand and leave nothing to smooth.
    eng::Transform& u = eng::GameObject::Create(jmeno, &rig.transform())->transform();
    // Starting at the anchor's place spares a glide from the rig's origin, so the anchors must
    // have their rest positions before this runs.
    if (kotva) u.SetLocalPosition(kotva->localPosition());
    auto* k = u.gameObject().AddComponent<hra::KopirujTransform_V2>();
    k->ridici.objekt = kotva;
    k->rizeny.objekt = &u;
    k->lerp = {true, kRychlostRukou};
    // Hands the follower back through the caller's slot in the rig, while the return value is the
    // pointer itself.
    nasledovnik = k;
    return u;
}

void Laser(hra::VR_Kamera& rig, eng::Transform& ukazovatko) {
    eng::GameObject* go = eng::GameObject::Create("Laser", &ukazovatko);
    auto* line = go->AddComponent<eng::LineRenderer>();
    // The two points are relative to the pointer, so the beam turns with it and its positions are
    // set just once.
    line->useWorldSpace = false;
    line->SetPositions({{0, 0, 0}, {0, 0, kDelkaLaseru}});
    line->startWidth = 0.006f;
    line->endWidth = 0.002f;
    line->startColor = kBarvaLaseru;
    // Same colour with zero alpha, so the beam fades out along its length instead of ending in a
    // hard edge.
    line->endColor = {kBarvaLaseru.r, kBarvaLaseru.g, kBarvaLaseru.b, 0};
    line->SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Particle));
    rig.oculusRift.laser = go;
}

// Neither part takes a ray: the reticle is looked through, never at.
void Reticle(hra::VR_Kamera& rig, eng::Transform& ukazovatko) {
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Reticle", eng::RenderMode::WorldSpace);
    eng::Transform& t = canvas->transform();
    // Parented before the size, position and scale are set, so those values count from the
    // pointer.
    t.SetParent(&ukazovatko, false);
    static_cast<eng::RectTransform&>(t).SetSizeDelta({100, 100});
    t.SetLocalPosition({0, 0, kReticleVzdalenost});
    t.SetLocalScale(eng::Vector3(kReticleMeritko));
    eng::Image* tecka = eng::DefaultControls::CreateImage(&t, "Tecka", {14, 14});
    tecka->SetRaycastTarget(false);
    eng::Image* kruh = eng::DefaultControls::CreateImage(&t, "Progress", {100, 100});
    kruh->SetSprite(Kruh());
    kruh->SetColor({0.35f, 0.85f, 1, 1});
    kruh->SetType(eng::ImageType::Filled);
    kruh->SetFillMethod(eng::FillMethod::Radial360);
    // The ring starts empty; the rig keeps the image as its progress and can fill it from there.
    kruh->SetFillAmount(0);
    kruh->SetRaycastTarget(false);
    rig.reticle.canvas = &t;
    rig.reticle.progress = kruh;
}

// A black canvas just before the eyes, drawn over everything; never a ray target, so it takes
// no click.
void Kryt(hra::VR_Kamera& rig) {
    eng::GameObject* go = eng::GameObject::Create("VR_Loading", &rig.transform());
    auto* loading = go->AddComponent<hra::VR_Loading>();
    loading->autoSchovej = {true, 0.2f};
    loading->rychlost = 2;
    // Without a camera there is nothing to hang the canvas on; the VR_Loading component stays,
    // with its canvas unset.
    if (!rig.kamera) return;
    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Loading Cerna", eng::RenderMode::WorldSpace);
    canvas->SetSortingOrder(kReticleRazeniNad);
    eng::Transform& t = canvas->transform();
    t.SetParent(&rig.kamera->transform(), false);
    static_cast<eng::RectTransform&>(t).SetSizeDelta({100, 100});
    t.SetLocalPosition({0, 0, 0.2f});
    // 100 units at 0.02 make a square 2 m wide at 0.2 m, about 79 degrees to each side of the
    // view's centre. The distance must stay beyond the camera's near plane, which the rig template
    // puts at 0.05.
    t.SetLocalScale(eng::Vector3(0.02f));
    eng::Image* cerna = eng::DefaultControls::CreateImage(&t, "Cerna", {100, 100});
    cerna->SetColor(eng::Color::black());
    cerna->SetRaycastTarget(false);
    loading->komponenty.canvas = canvas;
}

// Null when there is no rig or the rig has no cover, so callers check the result before they use
// it.
hra::VR_Loading* KrytRigu() {
    return hra::VR_Kamera::instance ? hra::VR_Kamera::instance->GetComponentInChildren<hra::VR_Loading>(true) : nullptr;
}

}  // namespace

// Needs a rig whose camera and both hand anchors are already set, as the anchors are dereferenced
// without a check. The rest positions come before the pointers, which copy them.
void PridejVyber(hra::VR_Kamera& rig) {
    // Where the hands rest, low beside the head.
    rig.LevaRuka()->SetLocalPosition({-kRukyStranou, kRukyNize, kRukyVpred});
    rig.PravaRuka()->SetLocalPosition({kRukyStranou, kRukyNize, kRukyVpred});
    Model(*rig.LevaRuka());
    Model(*rig.PravaRuka());
    eng::Transform& levy = Ukazovatko(rig, "Ukazovatko Levy", rig.LevaRuka(), rig.kopirujTransform.levyOvladac);
    eng::Transform& pravy = Ukazovatko(rig, "Ukazovatko Pravy", rig.PravaRuka(), rig.kopirujTransform.pravyOvladac);
    rig.reticle.posun.levyOvladac = &levy;
    rig.reticle.posun.pravyOvladac = &pravy;
    rig.reticle.posun.uhel = 0;
    // With a gamepad, the right pointer comes from the head.
    auto* gamepad = eng::GameObject::Create("Gamepad Ukazovatko", &rig.transform())->AddComponent<hra::KopirujTransform_V2>();
    // The right pointer now has two followers, the hand's and this one. The rig holds both, in
    // separate slots, and the pointer object stays the same, so the laser and the reticle need no
    // second copy.
    gamepad->ridici.objekt = rig.KameraTransform();
    gamepad->rizeny.objekt = &pravy;
    rig.kopirujTransform.gamepad = gamepad;
    Laser(rig, pravy);
    Reticle(rig, pravy);
    Kryt(rig);
}

void PridejVRVyberDoSceny(hra::PanelManager* panels) {
    // The scene's first frame: a kept rig's cover fades out (a new rig's cover does so itself).
    auto* poNacteni = eng::GameObject::Create("VR_Loading Schovej")->AddComponent<hra::MetodyManager>();
    poNacteni->autoProvadeni = hra::MetodyManager::AutoProvadeni::Start;
    poNacteni->metoda.AddSceneListener(poNacteni, [](hra::MetodyManager&) {
        if (hra::VR_Loading* kryt = KrytRigu()) kryt->ProvedLoadingSchovej();
    });
    // Two result panels with two buttons each, so up to four click handlers; a button that a panel
    // lacks is skipped.
    for (const char* konec : {panel::kKonecHry, panel::kKonecHryEvent}) {
        for (const char* tlacitko : {"Play again", "Menu"}) {
            eng::Button* b = PanelButton(panels, konec, tlacitko);
            if (!b) continue;
            b->onClick.AddSceneListener(b, [](eng::Button&) {
                if (hra::VR_Loading* kryt = KrytRigu()) kryt->ProvedLoadingZobraz();
            });
        }
        // Looked up apart from the loop above because the delay is for "Play again" alone; "Menu"
        // is left as it is.
        if (eng::Button* znovu = PanelButton(panels, konec, "Play again"))
            znovu->gameObject().AddComponent<hra::VR_SelectableNastaveni>()->cas.odlozeni = 0.5f;
    }
}

}  // namespace scenes
