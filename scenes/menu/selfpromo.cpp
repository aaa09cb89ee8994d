/*
 * Creates one SelfPromoManager and gives it the objects it works with: a list panel with an icon
 * template, a banner panel with three answers, and buttons on the main menu. BuildSelfpromo makes
 * the manager first, because both panel builders store their objects in its fields and point their
 * buttons at its methods. The menu links come last and need the main menu panel to be registered
 * already. After that, control runs from button clicks into the manager or into the small opener
 * components on the buttons.
 */
#include "scenes/menu/selfpromo.h"

#include "_Skripty/Frameworks/Selfpromo/SelfPromoManager.h"
#include "_Skripty/GUI/Komponenty/GUIOtevriWeb_V2.h"
#include "_Skripty/VR/GUI/VR_SelectableNastaveni.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;

// A store id that names no real application: the store is not ours to point at.
constexpr std::uint64_t kStoreIdHry = 1000000000000001ull;

// Rows count down from the top in steps of 70: rows 0, 1 and 2 stand at y -140, -210 and -280.
// With a height of 56 that leaves a gap of 14 between buttons.
eng::Button* OdkazVRohu(eng::GameObject* menu, const char* jmeno, int radek) {
    eng::Button* b = DefaultControls::CreateButton(&menu->transform(), jmeno, jmeno);
    auto* rt = static_cast<eng::RectTransform*>(&b->transform());
    rt->SetSizeDelta({250, 56});
    rt->SetAnchoredPosition({480, -140.f - 70.f * float(radek)});
    return b;
}

// The menu is used without a check, so its panel has to exist. The first two links carry their own
// opener component on the button; the third calls the manager directly.
void PridejOdkazy(eng::GameObject* menu, hra::SelfPromoManager* promo) {
    eng::Button* store = OdkazVRohu(menu, "More games", 0);
    auto* otevriStore = store->gameObject().AddComponent<hra::GUIOtevriStore>();
    otevriStore->oculusQuest.ID = kStoreIdHry;
    OnClick(store, otevriStore, &hra::GUIOtevriStore::Proved);

    eng::Button* web = OdkazVRohu(menu, "Website", 1);
    auto* otevriWeb = web->gameObject().AddComponent<hra::GUIOtevriWeb_V2>();
    OnClick(web, otevriWeb, &hra::GUIOtevriWeb_V2::Proved);

    OnClick(OdkazVRohu(menu, "Our games", 2), promo, &hra::SelfPromoManager::Proved);
}

// One icon of the list: picture, title and description, the VR badge.
const eng::GameObject* SablonaIkonky() {
    // The template hangs under an asset object of its own and not under the list panel, so it
    // takes no cell in the grid.
    eng::GameObject* sablony = eng::GameObject::CreateAsset("SelfpromoSablony");
    eng::Button* b = DefaultControls::CreateButton(&sablony->transform(), "", "Ikonka");
    // The button's built-in label is switched off in favour of the wider text added below. This
    // has to happen while the built-in one is the sole text among the children, or the search
    // could find the wrong one.
    b->GetComponentInChildren<eng::Text>()->gameObject().SetActive(false);
    b->gameObject().AddComponent<hra::VR_SelectableNastaveni>();
    auto* ikonka = b->gameObject().AddComponent<hra::SelfPromoIkonka>();
    ikonka->tlacitko = b;
    OnClick(b, ikonka, &hra::SelfPromoIkonka::OtevriWeb);
    eng::RectTransform* obrazekRt = DefaultControls::CreateRect("Obrazek", &b->transform(), {96, 96});
    // Both anchors sit at the middle of the left edge, so the picture keeps its distance from that
    // edge whatever the width of the cell. At 96 wide and centred on 58 it covers 10 to 106.
    obrazekRt->SetAnchorMin({0, 0.5f});
    obrazekRt->SetAnchorMax({0, 0.5f});
    obrazekRt->SetAnchoredPosition({58, 0});
    auto* obrazek = obrazekRt->gameObject().AddComponent<eng::RawImage>();
    // The picture, the text and the badge do not catch the pointer, which leaves the whole icon to
    // the button.
    obrazek->SetRaycastTarget(false);
    ikonka->ikonka = obrazek;
    eng::Text* text = DefaultControls::CreateText(&b->transform(), "", "Text", {250, 100});
    text->SetColor({0.1f, 0.1f, 0.1f, 1});
    text->SetRaycastTarget(false);
    static_cast<eng::RectTransform*>(&text->transform())->SetAnchoredPosition({55, 0});
    ikonka->text = text;
    eng::Image* vr = DefaultControls::CreateImage(&b->transform(), "VR", {40, 24});
    vr->SetColor({0.95f, 0.45f, 0.1f, 1});
    vr->SetRaycastTarget(false);
    static_cast<eng::RectTransform*>(&vr->transform())->SetAnchoredPosition({170, 36});
    ikonka->ikonkaVR = &vr->gameObject();
    return &b->gameObject();
}

// Three cells of 360 with two gaps of 10 make 1100, the width of the scroll view. A change to the
// cell size or the spacing changes how many icons fit in a row.
void PanelSeznamu(Stavitel& s, hra::SelfPromoManager& promo) {
    eng::GameObject* seznam = s.Panel(panel::kSelfpromo, "OUR GAMES");
    eng::ScrollRect* scroll = DefaultControls::CreateScrollView(&seznam->transform(), "Seznam", {1100, 440});
    auto* grid = scroll->content()->gameObject().AddComponent<eng::GridLayoutGroup>();
    grid->SetCellSize({360, 120});
    grid->SetSpacing({10, 10});
    // The grid sits on the scroll view's content, so icons have to be placed under this same
    // transform to be laid out and scrolled.
    promo.ikonkyParent = scroll->content();
    promo.ikonkaSablona = SablonaIkonky();
    promo.textLoading = s.ScoreText(seznam, "Loading", 0, "", {900, 80}, 36);
    eng::Button* zpet = s.Tlacitko(seznam, "Back", 4);
    OnClick(zpet, &promo, &hra::SelfPromoManager::ProvedZpet);
    s.Zpet(seznam, zpet);
    promo.panelSelfpromo = seznam;
}

void PanelKampane(Stavitel& s, hra::SelfPromoManager& promo) {
    eng::GameObject* kampan = s.Panel(panel::kKampan, "");
    eng::RectTransform* bannerRt = DefaultControls::CreateRect("Banner", &kampan->transform(), {800, 400});
    bannerRt->SetAnchoredPosition({0, 60});
    promo.kampanObrazek = bannerRt->gameObject().AddComponent<eng::RawImage>();
    const char* odpovedi[] = {"Download", "No thanks", "Later"};
    // This array runs in step with the labels above: the same index gives an answer its text and
    // its method, so both must be reordered together.
    void (hra::SelfPromoManager::*akce[])() = {&hra::SelfPromoManager::ProvedKampan,
                                               &hra::SelfPromoManager::ProvedKampanZpet,
                                               &hra::SelfPromoManager::ProvedKampanPozdeji};
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = s.Tlacitko(kampan, odpovedi[i], 0);
        // The three buttons are built for the same row and then moved side by side: i = 0, 1 and 2
        // give x -380, 0 and 380.
        static_cast<eng::RectTransform*>(&b->transform())->SetAnchoredPosition({-380.f + 380.f * float(i), -260});
        OnClick(b, &promo, akce[i]);
    }
    // The button is looked up by its label, so this text must stay equal to the last answer in the
    // array, and the lookup has to follow the loop that builds it.
    s.Zpet(kampan, PanelButton(s.pm, panel::kKampan, "Later"));
    promo.panelKampan = kampan;
}

}  // namespace

void BuildSelfpromo(Stavitel& s) {
    auto* promo = eng::GameObject::Create("SelfPromoManager")->AddComponent<hra::SelfPromoManager>();
    // The shared references are set before the panels are built, and the scaler comes from the
    // canvas that holds them.
    promo->panelManager = s.pm;
    promo->scaler = s.canvas->GetComponent<eng::CanvasScaler>();
    promo->kampanNasobic = 0.75f;  // the answers stay clear below the banner
    promo->panelZobrazeniKampaneOverride = s.pm->NajdiPanelPodleJmena(panel::kMenu);
    PanelSeznamu(s, *promo);
    PanelKampane(s, *promo);
    PridejOdkazy(s.pm->NajdiPanelPodleJmena(panel::kMenu), promo);
}

}  // namespace scenes
