/*
 * Builds the canvas for dialogs, its manager and the two window templates the manager holds.
 * DialogOknoSablona makes the plain message window, and PridejOK extends such a window with a
 * button and moves its text up. The templates hang below an asset object and not below the canvas,
 * so they are not part of what the canvas draws. DialogOknoSablona is also open to other builders
 * that need windows of the same look.
 */
#include "scenes/init_dialogs.h"

#include "_Skripty/VR/GUI/VR_Canvas.h"
#include "_Skripty/Frameworks/Dialog/DialogManager.h"
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/lokalizace.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using hra::DialogOkno;

// Sorting order of the dialog canvas, which has to stay above that of the menus.
constexpr int kNadMenu = 100;
constexpr int kVrstvaUI = 5;
constexpr eng::Vector2 kOkno{900, 300};
constexpr eng::Vector2 kTlacitkoOK{240, 80};
constexpr float kOkraj = 30;
constexpr eng::Color kPozadi{0.06f, 0.09f, 0.2f, 1};
constexpr eng::Color kText{1, 1, 1, 1};
constexpr eng::Color kTlacitko{1.0f, 0.85f, 0.25f, 1};

}  // namespace

DialogOkno* DialogOknoSablona(eng::Transform* sablony, const char* jmeno) {
    eng::Image* panel = DefaultControls::CreateImage(sablony, jmeno, kOkno);
    panel->SetColor(kPozadi);
    auto* okno = panel->gameObject().AddComponent<DialogOkno>();
    okno->rectTransform = panel->rectTransform();
    eng::Text* text = DefaultControls::CreateText(&panel->transform(), "", "Text");
    text->SetColor(kText);
    text->SetFontSize(40);
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    // The text covers nearly the whole panel, so it is kept from catching the pointer.
    text->SetRaycastTarget(false);
    DefaultControls::Stretch(*text->rectTransform(), kOkraj);
    okno->dialogText = text;
    return okno;
}

namespace {

// The OK button along the bottom edge, named "OK" so that scripts can click it; the message
// keeps the space above it.
void PridejOK(DialogOkno& okno) {
    okno.okDialog = true;
    eng::Button* ok = DefaultControls::CreateButton(&okno.transform(), "OK", "OK");
    ok->GetComponent<eng::Image>()->SetColor(kTlacitko);
    // Anchors and pivot all sit at the middle of the bottom edge, so the button keeps its 240 by
    // 80 size and stands 30 above that edge, whatever the window's width.
    eng::RectTransform& rt = *eng::RectOf(*ok);
    rt.SetAnchorMin({0.5f, 0});
    rt.SetAnchorMax({0.5f, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta(kTlacitkoOK);
    rt.SetAnchoredPosition({0, kOkraj});
    eng::Text* popisek = ok->GetComponentInChildren<eng::Text>(true);
    popisek->SetFontSize(40);
    // Each window made from the template shows it in the language of its time.
    if (hra::GUILokalizaceText* tabulka = PridejTabulku(popisek->gameObject(), "OK")) {
        // Runs only when PridejTabulku gives a table; otherwise the label keeps the plain "OK" it
        // was created with.
        tabulka->text = popisek;
        tabulka->autoProved = true;
    }
    okno.dialogOKText = popisek;
    okno.dialogOKButton = &ok->gameObject();
    // Raises the lower edge of the text to 30 * 2 + 80 = 140. The button's top is at 30 + 80 =
    // 110, which leaves a gap of 30 between them. The left margin stays at 30.
    okno.dialogText->rectTransform()->SetOffsetMin({kOkraj, kOkraj * 2 + kTlacitkoOK.y});
    // The window is given as the listener's target and comes back as the argument, so the handler
    // captures nothing.
    ok->onClick.AddSceneListener(&okno, [](DialogOkno& o) { o.SchovejOkno(); });
}

}  // namespace

hra::DialogManager* BuildDialogManager() {
    eng::Canvas* canvas = DefaultControls::CreateCanvas("DialogManager");
    canvas->SetSortingOrder(kNadMenu);
    auto* scaler = canvas->GetComponent<eng::CanvasScaler>();
    scaler->SetUiScaleMode(eng::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    // A match of 1 scales by height alone: on a screen 1440 high, twice the reference 720, the
    // windows double in size at any width.
    scaler->SetMatchWidthOrHeight(1);
    // In a headset the dialog canvas is a world-space panel hit through the rig's camera.
    canvas->gameObject().AddComponent<hra::VR_Canvas>();
    auto* manager = canvas->gameObject().AddComponent<hra::DialogManager>();
    manager->canvas = canvas;

    eng::GameObject* sablony = eng::GameObject::CreateAsset("DialogSablony");
    sablony->SetLayer(kVrstvaUI);
    manager->dialogOkno = &DialogOknoSablona(&sablony->transform(), "DialogOkno")->gameObject();
    DialogOkno* ok = DialogOknoSablona(&sablony->transform(), "DialogOKOkno");
    PridejOK(*ok);
    manager->dialogOKOkno = &ok->gameObject();
    return manager;
}

}  // namespace scenes
