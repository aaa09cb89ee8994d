/*
 * Adds the smaller features around a finished menu: a quit question, panel sounds, tips, a
 * screenshot button, rating and sharing, a badge, a sliding background and the crash explosion.
 * The builders do not depend on one another. A typical one looks up its panel or scene object,
 * makes widgets with the helpers at the top, adds a manager component and connects the clicks to
 * it. If the panel or object it looks for is absent, it leaves its feature out. The panels, the
 * camera rig and the shooting object must therefore be in the scene beforehand.
 */
#include "scenes/menu/extras.h"

#include <memory>
#include <string>

#include "_Skripty/Frameworks/Vypnuti/VypnutiManager.h"
#include "_Skripty/Gameobject/AutoDestroy.h"
#include "_Skripty/Gameobject/NastavGameobject.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Managery/OtravnyManager.h"
#include "_Skripty/Managery/ParalaxManager.h"
#include "_Skripty/Managery/ProvedJednouManager.h"
#include "_Skripty/Managery/ScreenshotManager.h"
#include "_Skripty/Managery/SdileniManager.h"
#include "_Skripty/Managery/TipManager.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/EngineStrileni.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/meshes.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/panels.h"
#include "scenes/ve_scene.h"

namespace scenes {
namespace {

using eng::DefaultControls;

// Meant for UI components only, whose transform is a RectTransform. The cast is unchecked, so a
// component of a world object must not be passed.
eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

eng::Text* Napis(eng::Transform* rodic, const char* text, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost) {
    eng::Text* t = DefaultControls::CreateText(rodic, text, jmeno, velikost);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    t->SetRaycastTarget(false);
    Rect(t).SetAnchoredPosition(kde);
    return t;
}

eng::Button* Tlacitko(eng::Transform* rodic, const char* jmeno, eng::Vector2 kde, eng::Vector2 velikost) {
    // The name is used twice, as the object's name and as the label on the button, so renaming the
    // object changes what the player reads.
    eng::Button* b = DefaultControls::CreateButton(rodic, jmeno, jmeno);
    Rect(b).SetSizeDelta(velikost);
    Rect(b).SetAnchoredPosition(kde);
    return b;
}

// The label is a child of the button; true finds it even while the button or its panel is
// inactive.
eng::Text* Popisek(eng::Button* b) { return b->GetComponentInChildren<eng::Text>(true); }

// The question covers the menu, so only its two buttons take a press.
void BuildQuit(hra::PanelManager* panels) {
    eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu);
    if (!menu) return;
    eng::Image* dialog = DefaultControls::CreatePanel(&menu->transform(), "Quit Dialog");
    dialog->SetColor({0, 0, 0, 0.7f});
    // The buttons below are children of this box and placed from its centre: at -180 and 180 with
    // a width of 300, they leave a gap of 60 between them and 50 to either edge.
    eng::Image* okno = DefaultControls::CreateImage(&dialog->transform(), "Box", {760, 380});
    okno->SetColor({0.08f, 0.12f, 0.24f, 1});
    eng::Text* otazka = Napis(&okno->transform(), "QUIT THE GAME?", "Question", {0, 80}, {700, 90});
    eng::Button* ted = Tlacitko(&okno->transform(), "Quit now", {-180, -80}, {300, 80});
    eng::Button* zrusit = Tlacitko(&okno->transform(), "Cancel", {180, -80}, {300, 80});
    auto* vm = menu->AddComponent<hra::VypnutiManager>();
    vm->fontBarva = {1, 0.85f, 0.25f, 1};
    vm->dialog = &dialog->gameObject();
    vm->buttonZrusit = &zrusit->gameObject();
    vm->buttonky = {ted, zrusit};
    vm->texty = {otazka, Popisek(ted), Popisek(zrusit)};
    // "Quit now" gets no click listener here; it is named to the manager through this list
    // instead. "Cancel" and "Quit" are connected directly below.
    vm->vypnutiOkamzite = {ted};
    zrusit->onClick.AddSceneListener(vm, &hra::VypnutiManager::ZrusVypnuti);
    eng::Button* quit = Tlacitko(&menu->transform(), "Quit", {-520, 290}, {180, 56});
    quit->onClick.AddSceneListener(vm, &hra::VypnutiManager::ProvedVypnutiDialog);
}

// Every panel switch, and a tab's from its second, clicks.
void PanelSound(hra::PanelManager* panels) {
    // The source lives on the panel manager's own object, so it keeps playing when a single panel
    // is switched off.
    auto* zdroj = panels->gameObject().AddComponent<eng::AudioSource>();
    zdroj->SetPlayOnAwake(false);
    panels->audio.source = zdroj;
    panels->audio.highlight = eng::Clips::Load("klik");
}

hra::TipManager::TipNastaveni Tip(eng::Transform* tabulky, const char* text, bool jenVR) {
    hra::TipManager::TipNastaveni t;
    // One flag fills the first two limits, so a tip is either bound by both or by neither; the
    // third is off for all tips made here.
    t.omezeni = {jenVR, jenVR, false};
    t.tip = text;
    // The same words go into the tip and into its table, so both must be changed together, which
    // passing them once ensures.
    t.lokalizace = Tabulka(tabulky, text);
    return t;
}

void BuildTips(hra::PanelManager* panels) {
    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    if (!garaz) return;
    // Along the top, right of "Back", clear of the bars and the machine.
    eng::Image* box = DefaultControls::CreateImage(&garaz->transform(), "Tip", {840, 50});
    box->SetColor({0.05f, 0.08f, 0.16f, 0.85f});
    box->SetRaycastTarget(false);
    // A box 840 wide centred at 190 reaches from -230 to 610. That stays inside the half width of
    // 640 and leaves the left end of the row free.
    Rect(box).SetAnchoredPosition({190, 290});
    eng::Text* text = Napis(&box->transform(), "", "Tip Text", {0, 0}, {820, 46});
    text->SetFontSize(24);
    eng::GameObject* go = eng::GameObject::Create("TipManager");
    auto* tipy = go->AddComponent<hra::TipManager>();
    tipy->panelZobrazeniTipu = garaz;
    // The text is created empty because the manager is given both the box and the text to fill and
    // show.
    tipy->komponenty = {&box->gameObject(), text};
    tipy->tip = {Tip(&go->transform(), "POINT AND PULL THE TRIGGER TO PICK A MACHINE", true),
                 Tip(&go->transform(), "SWIPE OR USE THE ARROWS TO CHOOSE A MACHINE", false)};
}

// The shot leaves the pause panel out; it comes back only when the run is still paused.
void BuildScreenshot(hra::PanelManager* panels) {
    eng::GameObject* pauza = panels->NajdiPanelPodleJmena(panel::kPauza);
    if (!pauza) return;
    eng::Button* b = Tlacitko(&pauza->transform(), "Screenshot", {0, -70}, {360, 70});
    auto* sm = eng::GameObject::Create("ScreenshotManager")->AddComponent<hra::ScreenshotManager>();
    // The listeners run long after this function has returned, so they capture a Ref by value. It
    // tells them whether the panel still exists, which a plain pointer could not.
    eng::Ref<eng::GameObject> panel(pauza);
    sm->metody.predScreenshotem.AddSceneListener(sm, [panel](hra::ScreenshotManager&) {
        if (panel) panel->SetActive(false);
    });
    sm->metody.poScreenshotu.AddSceneListener(sm, [panel](hra::ScreenshotManager&) {
        // The panel manager is asked again after the shot instead of trusting the state before it.
        // If the run was resumed in the meantime, the current panel is another one and the pause
        // panel stays hidden; with no manager or no current panel nothing is shown either.
        hra::PanelManager* pm = hra::PanelManager::instance;
        hra::PanelManager::Panely* soucasny = pm ? pm->SoucasnyPanel() : nullptr;
        if (panel && soucasny && soucasny->panel.get() == panel.get()) panel->SetActive(true);
    });
    b->onClick.AddSceneListener(sm, &hra::ScreenshotManager::Proved);
}

void BuildRateAndShare(hra::PanelManager* panels) {
    eng::GameObject* go = eng::GameObject::Create("OtravnyManager");
    auto* om = go->AddComponent<hra::OtravnyManager>();
    // The list holds one kind of prompt, so rating is the only one this manager is set up with.
    om->typPanelu = {hra::OtravnyManager::TypPanelu::Rate};
    om->panelManager = panels;
    om->levelManager = VeScene<hra::LevelManager>();
    auto* sdileni = eng::GameObject::Create("SdileniManager")->AddComponent<hra::SdileniManager>();
    eng::Transform* t = &sdileni->transform();
    // Filled by position, so the order must follow the struct's fields; the first two share the
    // same words but get a table each.
    sdileni->lokalizace = {Tabulka(t, "Try this game!"), Tabulka(t, "Try this game!"), Tabulka(t, "Beat my record!")};
}

void BuildNewBadge(hra::PanelManager* panels) {
    eng::Button* mise = PanelButton(panels, panel::kMenu, "Missions");
    if (!mise) return;
    eng::Image* odznak = DefaultControls::CreateImage(&mise->transform(), "New", {76, 34});
    odznak->SetColor({0.9f, 0.2f, 0.2f, 1});
    odznak->SetRaycastTarget(false);
    // Both anchors sit in the button's top right corner, so the badge keeps its place there and
    // its size even if the button is resized.
    Rect(odznak).SetAnchorMin({1, 1});
    Rect(odznak).SetAnchorMax({1, 1});
    Rect(odznak).SetAnchoredPosition({-10, -4});
    Napis(&odznak->transform(), "NEW", "Label", {0, 0}, {76, 34})->SetFontSize(20);
    // Hidden from the start, so the badge appears only if the manager below shows it.
    odznak->gameObject().SetActive(false);
    auto* jednou = eng::GameObject::Create("Novinka Mise")->AddComponent<hra::ProvedJednouManager>();
    jednou->popis = "the NEW badge on Missions, once";
    jednou->zobraz = {&odznak->gameObject()};
}

// Two far rows of dim blocks that slide against the camera's turn, there only while the main
// menu shows: a run flies toward them.
void BuildParallax(hra::PanelManager* panels) {
    hra::ChovaniKamery* rig = VeScene<hra::ChovaniKamery>();
    // The path is searched from the rig's own transform. A missing rig and a missing camera end
    // the same way, with the error below and no background.
    eng::Transform* kamera = rig ? rig->transform().Find("Offset/Main Camera") : nullptr;
    if (!kamera) {
        eng::LogError("<color=red>Paralaxa: ve scene neni Main Camera</color>");
        return;
    }
    eng::GameObject* pozadi = eng::GameObject::Create("Menu Pozadi");
    // The component sits on the menu panel and holds the background as its object, which ties the
    // two together. Without a menu panel the background is still built, but nothing switches it.
    if (eng::GameObject* menu = panels->NajdiPanelPodleJmena(panel::kMenu))
        menu->AddComponent<hra::SynchronizujGameobject>()->objekt = {pozadi};
    auto* paralaxa = pozadi->AddComponent<hra::ParalaxManager>();
    paralaxa->ridici = kamera;
    eng::MeshBuilder b;
    b.AddBox({0, 0, 0}, {6, 14, 2});
    eng::MeshPtr sloup = b.Build("Pozadi Sloup");
    // All ten blocks share this one material and the one mesh, so a change to either shows on
    // every block.
    auto material = std::make_shared<eng::Material>(eng::ShaderKind::Lit, eng::Color{0.12f, 0.16f, 0.3f, 1});
    for (int vrstva = 0; vrstva < 2; ++vrstva) {
        eng::GameObject* go = eng::GameObject::Create("Pozadi Vrstva " + std::to_string(vrstva + 1), &pozadi->transform());
        go->transform().SetPosition({0, 2, 140.f + 40.f * float(vrstva)});
        for (int i = 0; i < 5; ++i) {
            eng::GameObject* s = eng::GameObject::Create("Sloup " + std::to_string(i), &go->transform());
            // Row 0 has blocks at x -60, -30, 0, 30 and 60. Row 1 is shifted by half a gap to -45,
            // -15, 15, 45 and 75, so its blocks show between those in front.
            s->transform().SetLocalPosition({-60.f + 30.f * float(i) + 15.f * float(vrstva), 0, 0});
            s->AddComponent<eng::MeshFilter>(sloup);
            s->AddComponent<eng::MeshRenderer>()->SetSharedMaterial(material);
        }
        hra::ParalaxManager::PlochaNastaveni p;
        p.popis = go->name();
        // The row at 140 gets twice the factor of the row at 180: what is nearer slides more, and
        // that gives the depth.
        p.nasobicPosun = vrstva == 0 ? 0.5f : 0.25f;
        p.plocha = &go->transform();
        paralaxa->plocha.push_back(std::move(p));
    }
}

constexpr const char* kVybuchLitatka = "Vybuch Litatka";

// Kept with the assets, so every load of the scene finds the one made first.
eng::GameObject* VybuchLitatka() {
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kVybuchLitatka) return koren;
    eng::GameObject* vybuch = eng::GameObject::CreateAsset(kVybuchLitatka);
    auto* ps = vybuch->AddComponent<eng::ParticleSystem>();
    ps->looping = false;
    ps->duration = 1;
    ps->startLifetime = 1.2f;
    ps->startSpeed = 8;
    ps->startSize = 1.6f;
    ps->startColor = {1, 0.5f, 0.15f, 1};
    ps->shape = eng::ParticleShape::Sphere;
    ps->emissionRate = 0;
    // The burst and the cap are both 40, so the whole explosion leaves at once and none of it is
    // dropped; change them together.
    ps->bursts = {{0, 40}};
    ps->maxParticles = 40;
    ps->SetSharedMaterial(std::make_shared<eng::Material>(eng::ShaderKind::Additive));
    // Three seconds outlast the 1.2 s a particle lives, so the object is not removed while any of
    // them is still visible.
    vybuch->AddComponent<hra::AutoDestroy>()->cas = 3;
    return vybuch;
}

void BuildCrashExplosion() {
    // The template is made only when there is a shooting object to hold it; without one nothing is
    // built and the crash has no explosion assigned.
    if (auto* strileni = VeScene<hra::EngineStrileni>()) strileni->vybuch.player = VybuchLitatka();
}

}  // namespace

void BuildMenuExtras(hra::PanelManager* panels) {
    // The one check for all builders below, which use the panel manager without testing it again.
    // The crash explosion does not need it but is skipped as well.
    if (!panels) return;
    PanelSound(panels);
    BuildQuit(panels);
    BuildTips(panels);
    BuildScreenshot(panels);
    BuildRateAndShare(panels);
    BuildNewBadge(panels);
    BuildParallax(panels);
    BuildCrashExplosion();
}

}  // namespace scenes
