/*
 * Adds steering by tilt and the tracked cube to the menu scene. BuildNaklon makes the gyro source,
 * hands it to the joystick that sums the inputs and gives it two controls on existing panels, a
 * toggle in the settings and a button on the run's panel. BuildMergeCube sets up the manager, the
 * target below it and a pause panel of its own. Both expect the panels to be built already, and a
 * missing settings or run panel only costs its control.
 */
#include "scenes/menu/naklon.h"

#include "_Skripty/Ovladani/Gyro/OvladaniGyro.h"
#include "_Skripty/Ovladani/Gyro/OvladaniGyroToggle.h"
#include "_Skripty/Ovladani/Joysticky/OvladaniJoystick.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/MergeCube/MergeCubeManager.h"
#include "_Skripty/VR/MergeCube/MergeCubeNastaveni.h"
#include "engine/render/renderer.h"
#include "engine/render/meshes.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/xr/image_tracker.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// Below the settings' steering toggles, in their column.
void TiltSteeringToggle(hra::PanelManager* panels, hra::OvladaniGyro* gyro) {
    eng::GameObject* nastaveni = panels->NajdiPanelPodleJmena(panel::kNastaveni);
    if (!nastaveni) return;
    eng::Toggle* t = eng::DefaultControls::CreateToggle(&nastaveni->transform(), "Tilt steering", "Tilt steering");
    Rect(t).SetSizeDelta({340, 40});
    // Row 5 of the settings' toggle column, 50 - 56 * 5 = -230, right under the rows 0 to 4 that
    // BuildNastaveni fills. A further toggle there would need another row.
    Rect(t).SetAnchoredPosition({-400, 50.f - 56.f * 5});
    if (eng::Transform* popisek = t->transform().Find("Label")) popisek->GetComponent<eng::Text>()->SetFontSize(26);
    auto* prepinac = t->gameObject().AddComponent<hra::OvladaniGyroToggle>();
    prepinac->toggle = t;
    prepinac->ovladaniGyro = gyro;
    // The new value is not passed on: Proved takes no argument, and the component has the toggle
    // itself from the line above.
    t->onValueChanged.AddSceneListener(prepinac, [](hra::OvladaniGyroToggle& c, bool) { c.Proved(); });
}

// Returns null when there is no run panel; the gyro's gyroOffsetTlacitko is then null as well.
eng::GameObject* RecentreButton(hra::PanelManager* panels, hra::OvladaniGyro* gyro) {
    eng::GameObject* ingame = panels->NajdiPanelPodleJmena(panel::kIngame);
    if (!ingame) return nullptr;
    eng::Button* b = eng::DefaultControls::CreateButton(&ingame->transform(), "Recentre", "Recentre");
    // Both anchors sit in the upper right corner, so the button keeps its distance from it at any
    // screen size: its centre is 120 to the left and 125 down.
    Rect(b).SetAnchorMin({1, 1});
    Rect(b).SetAnchorMax({1, 1});
    Rect(b).SetSizeDelta({200, 60});
    Rect(b).SetAnchoredPosition({-120, -125});
    b->onClick.AddSceneListener(gyro, [](hra::OvladaniGyro& g) { g.NastavGyroOffset(); });
    return &b->gameObject();
}

// A small cube standing on the target while it is seen; kept with the templates.
eng::GameObject* ZnackaNalezeni() {
    constexpr const char* kJmeno = "Nalezeno";
    // An earlier marker is reused, found by name among the asset roots, so building the menu again
    // does not add a second one.
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kJmeno) return koren;
    eng::GameObject* znacka = eng::GameObject::CreateAsset(kJmeno);
    znacka->transform().SetLocalScale(eng::Vector3(0.1f));
    znacka->AddComponent<eng::MeshFilter>(eng::Meshes::Cube());
    znacka->AddComponent<eng::MeshRenderer>();
    return znacka;
}

}  // namespace

void BuildGyroSystem() { eng::GameObject::Create("OvladaniGyroSystem")->AddComponent<hra::OvladaniGyroSystem>(); }

// Yaw steers sideways and pitch up and down.
void BuildNaklon(hra::PanelManager* panels, hra::OvladaniJoystick* agg) {
    eng::GameObject* objekt = eng::GameObject::Create("OvladaniGyro");
    auto* gyro = objekt->AddComponent<hra::OvladaniGyro>();
    gyro->nactiAktivaci = true;
    // The turned object is a child of the gyro's own, so the sensor's rotation stays apart from
    // the parent's.
    gyro->gyroObjekt = &eng::GameObject::Create("gyroObjekt", &objekt->transform())->transform();
    gyro->gyroOffsetTlacitko = RecentreButton(panels, gyro);
    agg->gyroscope.ovladaniGyro = gyro;
    agg->gyroscope.vlivy.vstupX.vysledekX = true;
    agg->gyroscope.vlivy.vstupY.vysledekY = true;
    TiltSteeringToggle(panels, gyro);
}

// The run moves the manager forward; the tracker sets the target's pose below it.
void BuildMergeCube(hra::PanelManager* panels) {
    eng::GameObject* objekt = eng::GameObject::Create("MergeCubeManager");
    auto* m = objekt->AddComponent<hra::MergeCubeManager>();
    eng::GameObject* cil = eng::GameObject::Create("MultiTarget", &objekt->transform());
    auto* target = cil->AddComponent<eng::xr::ImageTarget>();
    target->trackingChanged.AddSceneListener(m, &hra::MergeCubeManager::IsTracking);
    m->multiTarget.multiTarget = &cil->transform();
    // The static Instance is overwritten at each build and so points to the target of the scene
    // built last.
    hra::MergeCubeManager::MultiTargetNastaveni::Instance = &cil->transform();

    m->nalezeniZtraceni.objekty = {ZnackaNalezeni()};

    eng::GameObject* nastaveni = eng::GameObject::Create("MergeCubeNastaveni");
    nastaveni->AddComponent<hra::MergeCubeNastaveni>();

    // The canvas is taken as the parent of the first panel, so the list of panels must not be
    // empty here.
    Stavitel s{panels, panels->panely.front().panel->transform().parent()};
    eng::GameObject* pauza = s.Panel(kPauzaMergeCube, "SHOW THE CUBE TO THE CAMERA", Stavitel::Pauza::Aktivace);
    // Starts hidden, as the cube is asked for only once the manager's pause calls for it.
    pauza->SetActive(false);
}

}  // namespace scenes
