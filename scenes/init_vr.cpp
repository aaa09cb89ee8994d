/*
 * Builds the scene in which the player chooses how to play: a camera, a language manager, a canvas
 * and a panel with one button for each entry of kMoznosti. A click calls that entry's method on
 * the VR_Menu component, which also receives the loading panel, its warnings and its orientation
 * windows. The language manager is created first but stays inactive until the texts under the
 * canvas have been prepared, so the activation has to remain the last step.
 */
#include "scenes/init_vr.h"

#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Menu/VR_Menu.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/init_dialogs.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using Volba = void (hra::VR_Menu::*)();

// Pairs a button's label with the VR_Menu method it runs, so a new choice needs only a new row in
// the table.
struct Moznost {
    const char* jmeno;
    Volba proved;
};

constexpr Moznost kMoznosti[] = {
    {"No VR", &hra::VR_Menu::ProvedVypnutiVR},
    {"Google viewer", &hra::VR_Menu::ProvedGoogleVRTlacitkove},
    {"Google viewer without button", &hra::VR_Menu::ProvedGoogleVRBezTlacitek},
    {"Own viewer", &hra::VR_Menu::ProvedKvortaVRTlacitkove},
    {"Own viewer without button", &hra::VR_Menu::ProvedKvortaVRBezTlacitek},
    {"Pimax portal", &hra::VR_Menu::ProvedPimaxPortalVR},
    {"AR cube", &hra::VR_Menu::ProvedMergeCube},
};

// Returns the manager on an inactive object; the caller has to activate it once the texts are
// ready.
hra::GUILokalizaceManager* Jazyk() {
    eng::GameObject* go = eng::GameObject::Create("GUILokalizaceManager");
    go->SetActive(false);
    auto* jazyk = go->AddComponent<hra::GUILokalizaceManager>();
    jazyk->systemovyJazyk = Jazyky();
    return jazyk;
}

// The orientation messages in windows of their own, kept with the templates.
void VlastniOkna(hra::VR_Menu& menu) {
    constexpr const char* kSablony = "InitVR Okna";
    eng::GameObject* sablony = nullptr;
    // Assets outlive a scene, so windows left by an earlier build are looked up by name and used
    // again. Only when none are found is the set created.
    for (eng::GameObject* koren : eng::World::Current().scenes().assets().roots)
        if (koren->name() == kSablony) sablony = koren;
    if (!sablony) {
        sablony = eng::GameObject::CreateAsset(kSablony);
        sablony->SetLayer(5);
        for (const char* jmeno : {"Potrebuji Landscape", "Potrebuji Landscape Opacny"}) {
            hra::DialogOkno* okno = DialogOknoSablona(&sablony->transform(), jmeno);
            okno->GetComponent<eng::Image>()->SetColor({0.35f, 0.08f, 0.08f, 1});
        }
    }
    // The windows are taken by position, so the order of the names in the loop above decides which
    // is which: child 0 is "Potrebuji Landscape" and child 1 the opposite one.
    menu.vlastniDialog.potrebujiLandscape = sablony->transform().GetChild(0);
    menu.vlastniDialog.potrebujiLandscapeOpacny = sablony->transform().GetChild(1);
}

void Varovani(hra::VR_Menu& menu) {
    menu.varovani.GoogleVR.aktivniAndroid = true;
    menu.varovani.GoogleVR.android = "Put the phone into the viewer, screen to the lenses.";
    menu.varovani.GoogleVR.casZobrazeni = 4;
    menu.varovani.MergeCube.aktivniAndroid = true;
    menu.varovani.MergeCube.android = "Hold the cube before the camera.";
    menu.varovani.MergeCube.casZobrazeni = 4;
}

}  // namespace

void BuildInitVR() {
    eng::GameObject* kamera = eng::GameObject::Create("Main Camera");
    kamera->SetTag("MainCamera");
    kamera->AddComponent<eng::Camera>();
    hra::GUILokalizaceManager* jazyk = Jazyk();

    eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
    if (auto* scaler = canvas->GetComponent<eng::CanvasScaler>()) scaler->SetReferenceResolution({1280, 720});
    eng::DefaultControls::CreateEventSystem();
    auto* pm = eng::GameObject::Create("PanelManager")->AddComponent<hra::PanelManager>();
    Stavitel s{pm, &canvas->transform()};
    eng::GameObject* volba = s.Panel(kVRMenu, "HOW DO YOU PLAY?");
    auto* menu = volba->AddComponent<hra::VR_Menu>();
    // Starts at -1 because it is raised before use, which puts the first button in row 0.
    int radek = -1;
    for (const Moznost& m : kMoznosti) {
        eng::Button* b = s.Tlacitko(volba, m.jmeno, 0);
        auto& rt = static_cast<eng::RectTransform&>(b->transform());
        rt.SetSizeDelta({440, 58});
        // Rows are 68 apart, the button height of 58 and a gap of 10. The first sits at 190, the
        // second at 122 and the seventh at 190 - 6 * 68 = -218.
        rt.SetAnchoredPosition({0, 190.f - 68.f * float(++radek)});
        // The method pointer is copied into the handler, which receives the menu as its argument.
        b->onClick.AddSceneListener(menu, [proved = m.proved](hra::VR_Menu& c) { (c.*proved)(); });
    }
    eng::GameObject* nacitani = s.Panel("Loading", "LOADING...");
    menu->loadingPanel = nacitani;
    pm->prvniPanel = volba;
    VlastniOkna(*menu);
    Varovani(*menu);
    // Has to follow the creation of both panels and all the buttons, since it works on what is
    // under the canvas at this moment.
    LokalizujTexty(canvas->transform(), *jazyk);
    jazyk->gameObject().SetActive(true);
}

}  // namespace scenes
