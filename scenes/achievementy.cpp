/*
 * Assembles the achievement keeper: a manager object that gets the names, a source with the unlock
 * sound and a banner for the notice. The banner is built separately, and the manager holds only a
 * pointer to its panel. Everything is wired while the manager is inactive, and activating it is
 * the last step. The dialog canvas is looked up during the build, so it has to exist by then to
 * become the banner's parent.
 */
#include "scenes/achievementy.h"

#include <array>

#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/VR/GUI/VR_PredKamerou.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/ve_scene.h"

namespace scenes {
namespace {

// The size has to equal the number of names. A larger one would compile and leave null pointers at
// the end, which the loop below would hand on as names.
constexpr std::array<const char*, 21> kNazvy{
    "Reach the rain",     "No move",           "Get the trap",       "Collect 5 traps",          "100 points",
    "200 points",         "300 points",        "400 points",         "500 points",               "1000 points",
    "Earn 500 with quadcopter", "Earn 1000 with hang-glider", "Play with 5 planes", "Play with all planes",
    "Best Week Explorer", "Best Week Madness", "Best Week Destroyer", "Best Week Attacker", "Best Week Canoner",
    "Best Week Horizon",  "Best Week Defender"};

// A banner across the top of the dialog canvas with the achievement's name; in a headset it
// stands before the player's eyes.
eng::Transform* Sablona() {
    eng::GameObject* sablony = eng::GameObject::CreateAsset("AchievementSablony");
    sablony->SetLayer(5);  // "UI"
    eng::Image* panel = eng::DefaultControls::CreateImage(&sablony->transform(), "Achievement Popup", {520, 90});
    panel->SetColor({0.08f, 0.1f, 0.18f, 0.92f});
    panel->SetRaycastTarget(false);
    auto* rt = panel->rectTransform();
    // Both anchors are the same point, top centre, so the banner keeps its 520 by 90 size on a
    // canvas of any width and hangs 70 units below the edge.
    rt->SetAnchorMin({0.5f, 1});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetAnchoredPosition({0, -70});
    eng::Text* nadpis = eng::DefaultControls::CreateText(&panel->transform(), "", "Nazev", {500, 50});
    nadpis->SetFontSize(30);
    nadpis->SetAlignment(eng::TextAnchor::MiddleCenter);
    nadpis->SetColor({1, 0.85f, 0.25f, 1});
    nadpis->SetRaycastTarget(false);
    nadpis->rectTransform()->SetAnchoredPosition({0, -12});
    eng::Text* titulek = eng::DefaultControls::CreateText(&panel->transform(), "ACHIEVEMENT UNLOCKED", "Titulek", {500, 26});
    titulek->SetFontSize(18);
    titulek->SetAlignment(eng::TextAnchor::MiddleCenter);
    titulek->SetRaycastTarget(false);
    // With centred pivots the title spans 13 to 39 and the name -37 to 13, so the two lines meet
    // without overlapping inside the panel's -45 to 45.
    titulek->rectTransform()->SetAnchoredPosition({0, 26});
    panel->gameObject().AddComponent<hra::VR_PredKamerou>();
    return &panel->transform();
}

}  // namespace

void BuildAchievementy() {
    eng::GameObject* go = eng::GameObject::Create("AchievementyManager_V2");
    // Wakes once its list is set, so it loads the stored states of them all.
    go->SetActive(false);
    auto* am = go->AddComponent<hra::AchievementyManager_V2>();
    for (const char* nazev : kNazvy) am->achievement.emplace_back(nazev);
    auto* zdroj = go->AddComponent<eng::AudioSource>();
    zdroj->SetPlayOnAwake(false);
    am->oznameni.zvuk = {eng::Clips::Load("mise_splnena"), zdroj};
    am->oznameni.panel.VR = true;
    am->oznameni.panel.instancovanyPanel = Sablona();
    // Without a dialog manager the parent keeps its default.
    if (hra::DialogManager* dialogy = VeScene<hra::DialogManager>()) am->oznameni.panel.parent = &dialogy->transform();
    go->SetActive(true);
}

}  // namespace scenes
