/*
 * Sets up a simulated headset world in which a test can turn a hand onto a menu control, let
 * frames pass and count the clicks that result. Constructing RigScene resets the global mode, time
 * scale, screen and XR state, then creates the system objects and the menu; the rig comes later,
 * from MakeRig, so a test can first place controls and choose settings. Aim and AimAt need the
 * pointers that MakeRig creates. Clicks flow back through the listeners that Button attaches. The
 * mode and the time scale are static state shared by all tests, so the destructor puts them back.
 */
#pragma once
// A headset rig in front of a world-space menu: the camera at the rig root looking along +z,
// two hand anchors with controller models and pointer origins at the head, a reticle with its
// ring on the right hand, the three followers, and a menu canvas 2 units ahead whose controls
// the hand can be turned onto.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/VR_Nastaveni.h"
#include "_Skripty/VR/GUI/VR_Canvas.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "_Skripty/VR/VR_Kamera.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/render/meshes.h"
#include "engine/render/screen.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "engine/xr/xr.h"
#include "tests/support/test_world.h"

namespace rigtest {

using VR = hra::VR_System::VR;
using Strana = hra::VR_Kamera::StranaOvladaceNastaveni;

// The cast is unchecked: the component must sit on a UI object whose transform really is a
// RectTransform.
inline eng::RectTransform& RectOf(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

// One world with the rig's surroundings; a table of cases makes one per case.
class RigScene {
public:
    static constexpr float kVzdalenostMenu = 2;
    // One menu unit is a hundredth of a world unit, so the 400 by 300 canvas measures 4 by 3 in
    // the world.
    static constexpr float kMeritkoMenu = 0.01f;

    // The test world `tw` is a member and so exists before this body creates its first object. The
    // global state is set first, so that components start under the intended mode.
    RigScene() {
        hra::VR_System::_vr = VR::OculusQuest;
        eng::Time::SetTimeScale(1);
        eng::Screen::SetSize(1280, 720);
        eng::xr::XR::Simulate({});
        system = eng::GameObject::Create("SYSTEM")->AddComponent<hra::VR_System>();
        schema = eng::GameObject::Create("Ovladani")->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        events = eng::DefaultControls::CreateEventSystem();
        BuildMenu();
    }
    // The members are destroyed only after this body, so the world is still there while input
    // shuts down.
    ~RigScene() {
        eng::ShutdownInput();
        hra::VR_System::_vr = VR::Vypnuto;
        eng::Time::SetTimeScale(1);
    }

    void BuildMenu() {
        menu = eng::DefaultControls::CreateCanvas("Menu", eng::RenderMode::WorldSpace);
        eng::RectTransform& rt = RectOf(*menu);
        rt.SetSizeDelta({400, 300});
        rt.SetLocalScale(eng::Vector3(kMeritkoMenu));
        rt.SetPosition({0, 0, kVzdalenostMenu});
        menu->gameObject().AddComponent<hra::VR_Canvas>();
    }
    // A control centred at (x, y) units of the menu's centre.
    template <class T>
    T* Place(T* control, eng::Vector2 centre, eng::Vector2 size = {100, 40}) {
        eng::RectTransform& r = RectOf(*control);
        // Both anchors at the centre make the size delta the control's real size and the anchored
        // position its offset from the menu's centre. A control at (-100, 50) therefore stands at
        // (-1, 0.5, 2) in the world.
        r.SetAnchorMin({0.5f, 0.5f});
        r.SetAnchorMax({0.5f, 0.5f});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        return control;
    }
    eng::Button* Button(const std::string& name, eng::Vector2 centre) {
        eng::Button* b = Place(eng::DefaultControls::CreateButton(&menu->transform(), name, name), centre);
        // The listener keeps a pointer to this scene and its own copy of the name. Two buttons of
        // the same name would share one count.
        b->onClick.AddListener([this, name] { ++clicks[name]; });
        return b;
    }
    // Where a control's centre is in the world.
    eng::Vector3 World(eng::Component& c) { return c.transform().position(); }

    eng::Transform* Anchor(const char* name, eng::Transform* parent) {
        eng::GameObject* a = eng::GameObject::Create(name, parent);
        // The model must stay the anchor's first child, because the hand model test finds it with
        // GetChild(0). Pointers and tracked hands are added after it.
        eng::GameObject* model = eng::GameObject::Create(std::string(name) + " Model", &a->transform());
        model->AddComponent<eng::MeshFilter>()->SetMesh(eng::Meshes::Cube());
        model->AddComponent<eng::MeshRenderer>();
        return &a->transform();
    }
    hra::KopirujTransform_V2* Follower(const char* name, eng::Transform* driver, eng::Transform* driven) {
        // The follower becomes a child of the rig's root, so the root must exist already; it
        // sleeps with the root until MakeRig wakes it.
        auto* k = eng::GameObject::Create(name, &rigRoot->transform())->AddComponent<hra::KopirujTransform_V2>();
        k->ridici.objekt = driver;
        k->rizeny.objekt = driven;
        return k;
    }

    // Builds the rig inactive, lets `configure` change it, then wakes it.
    template <class F>
    hra::VR_Kamera* MakeRig(F configure) {
        rigRoot = eng::GameObject::Create("VR Rig");
        // An inactive root keeps the components from waking while their references are still
        // empty. Activating it at the end starts them all with the wiring complete.
        rigRoot->SetActive(false);
        kamera = eng::GameObject::Create("Kamera", &rigRoot->transform())->AddComponent<eng::Camera>();
        rig = rigRoot->AddComponent<hra::VR_Kamera>();
        rig->kamera = kamera;
        eng::Transform* left = Anchor("LeftHandAnchor", &rigRoot->transform());
        eng::Transform* right = Anchor("RightHandAnchor", &rigRoot->transform());
        rig->oculusRift.leftHandAnchor = left;
        rig->oculusRift.rightHandAnchor = right;
        pointerLeft = &eng::GameObject::Create("Ukazovatko Levy", left)->transform();
        pointerRight = &eng::GameObject::Create("Ukazovatko Pravy", right)->transform();
        rig->reticle.posun.levyOvladac = pointerLeft;
        rig->reticle.posun.pravyOvladac = pointerRight;

        eng::Canvas* reticle = eng::DefaultControls::CreateCanvas("Reticle", eng::RenderMode::WorldSpace);
        // Without keeping the world pose, the canvas takes its place from the local values set
        // below: 100 units at a scale of 0.001 make it 0.1 wide, one unit before the pointer.
        reticle->transform().SetParent(pointerRight, false);
        RectOf(*reticle).SetSizeDelta({100, 100});
        reticle->transform().SetLocalPosition({0, 0, 1});
        reticle->transform().SetLocalScale(eng::Vector3(0.001f));
        eng::Image* progress = eng::DefaultControls::CreateImage(&reticle->transform(), "Progress", {100, 100});
        // The ring lies between the hand and the menu and must not catch the ray meant for a
        // control.
        progress->SetRaycastTarget(false);
        progress->SetType(eng::ImageType::Filled);
        progress->SetFillMethod(eng::FillMethod::Radial360);
        rig->reticle.canvas = &reticle->transform();
        rig->reticle.progress = progress;

        laser = eng::GameObject::Create("Laser", pointerRight);
        rig->oculusRift.laser = laser;
        // Each hand follower has the same anchor as driver and driven object; the tests read only
        // its `aktivni` flag. The gamepad follower is different: it drives the right anchor from
        // the camera.
        rig->kopirujTransform.levyOvladac = Follower("Levy", left, left);
        rig->kopirujTransform.pravyOvladac = Follower("Pravy", right, right);
        rig->kopirujTransform.gamepad = Follower("Gamepad", &kamera->transform(), right);
        // Called after the defaults are wired and before anything wakes, so a test can also take a
        // part away, such as the reticle canvas.
        configure(*rig);
        rigRoot->SetActive(true);
        return rig;
    }
    hra::VR_Kamera* MakeRig() {
        return MakeRig([](hra::VR_Kamera&) {});
    }

    // Turns both hands' pointers onto a world point.
    void Aim(eng::Vector3 target) {
        // Each pointer gets its own direction from where it stands. The target must not coincide
        // with a pointer, since the direction would then have no length.
        for (eng::Transform* p : {pointerLeft, pointerRight})
            p->SetRotation(eng::LookRotation(eng::Normalized(target - p->position())));
    }
    void AimAt(eng::Component& c) { Aim(World(c)); }
    // This changes only the stored preference; the gaze tests call it before MakeRig, so the rig
    // starts with it.
    void ChooseGaze(bool on) { eng::Prefs::SetInt("VRVyberPohledem", on ? 1 : 0); }
    eng::GameObject* Selected() { return events->currentSelectedGameObject(); }
    // A name that was never clicked reads as 0, and so does a misspelt one, so a test expecting no
    // clicks should take care with the name.
    int Clicks(const std::string& name) { return clicks[name]; }

    test::TestWorld tw;
    // These pointers do not own anything: the objects belong to the world. Those from `rigRoot`
    // down to `laser` are null until MakeRig.
    hra::VR_System* system = nullptr;
    hra::KonfigurujJoystickyNastaveni* schema = nullptr;
    eng::EventSystem* events = nullptr;
    eng::Canvas* menu = nullptr;
    eng::GameObject* rigRoot = nullptr;
    hra::VR_Kamera* rig = nullptr;
    eng::Camera* kamera = nullptr;
    eng::Transform* pointerLeft = nullptr;
    eng::Transform* pointerRight = nullptr;
    eng::GameObject* laser = nullptr;
    std::map<std::string, int> clicks;
};

// A new instance is made for each TEST_F, so every such test has its own world, menu and click
// counts. Table tests create a RigScene per row instead.
class Rig : public ::testing::Test, public RigScene {};

}  // namespace rigtest
