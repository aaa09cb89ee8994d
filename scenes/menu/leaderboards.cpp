/*
 * Fills the leaderboard panel with a page for each mode and ties a deep link to the events button.
 * BuildLeaderboards puts all views on one object and their pages under another; Stranka joins the
 * two by giving a view the texts and avatar parent of its page. A group collects the views, and a
 * listener on the panel makes it load and fill them. Both builders return before creating anything
 * when the panel or button they need is absent.
 */
#include "scenes/menu/leaderboards.h"

#include <string>

#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/GUI/Komponenty/GUIListovani.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/VR/Oculus/OculusDeeplink.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using hra::Engine;
using hra::SkoreManagerTabulka;

constexpr int kRadku = 10;
constexpr int kPismo = 30;
// The height of one text line at that font size, so each avatar sits beside its row.
constexpr float kRadek = 35;
// Top edge of the first row, shared by texts and avatars. Ten rows of 35 take 350 units, so they
// run from 150 down to -200, centred on -25, below the title whose lower edge is at 170.
constexpr float kVrchRadku = 150;

eng::RectTransform& Rect(eng::Component* c) { return static_cast<eng::RectTransform&>(c->transform()); }

// One text holds a whole column, a line per player. The alignment passed in has to be an upper
// one, or a partly filled column would drift away from its avatars.
eng::Text* Sloupec(eng::Transform* stranka, const char* jmeno, float x, float sirka, eng::TextAnchor zarovnani) {
    eng::Text* t = DefaultControls::CreateText(stranka, "", jmeno, {sirka, kRadek * kRadku});
    t->SetFontSize(kPismo);
    t->SetAlignment(zarovnani);
    Rect(t).SetAnchoredPosition({x, kVrchRadku - kRadek * kRadku / 2});
    return t;
}

// The column is centred like the texts. At x -330 and 40 wide it ends at -310, just left of the
// names, which start at -300.
eng::Transform* Avatary(eng::Transform* stranka) {
    eng::RectTransform* rodic = DefaultControls::CreateRect("Avatary", stranka, {40, kRadek * kRadku});
    rodic->SetAnchoredPosition({-330, kVrchRadku - kRadek * kRadku / 2});
    for (int i = 0; i < kRadku; ++i) {
        eng::RectTransform* rt = DefaultControls::CreateRect("Avatar " + std::to_string(i + 1), rodic, {32, 32});
        rt->gameObject().AddComponent<eng::RawImage>();
        // Row centres measured from the parent's centre: the first is 175 - 17.5 = 157.5, the last
        // 175 - 332.5 = -157.5.
        rt->SetAnchoredPosition({0, kRadek * kRadku / 2 - kRadek * (float(i) + 0.5f)});
    }
    return rodic;
}

// One page: the table's title, names with ranks, scores and a column of avatars.
void Stranka(eng::Transform* stranky, SkoreManagerTabulka& view, Engine::Mode mode) {
    const char* jmeno = Engine::JmenoModu(mode);
    eng::RectTransform* stranka = DefaultControls::CreateRect(jmeno, stranky, {1000, 520});
    eng::Text* nazev = DefaultControls::CreateText(stranka, hra::VelkaPismena(jmeno), "Nazev", {600, 60});
    nazev->SetFontSize(44);
    nazev->SetAlignment(eng::TextAnchor::MiddleCenter);
    Rect(nazev).SetAnchoredPosition({0, 200});
    view.vyplneni.jmeno.text = Sloupec(stranka, "Jmena", -50, 500, eng::TextAnchor::UpperLeft);
    view.vyplneni.skore.text = Sloupec(stranka, "Skore", 300, 200, eng::TextAnchor::UpperRight);
    view.vyplneni.avatar.rodic = Avatary(stranka);
}

}  // namespace

void BuildLeaderboards(hra::PanelManager* panels) {
    eng::GameObject* panel = panels ? panels->NajdiPanelPodleJmena(panel::kLeaderboards) : nullptr;
    if (!panel) return;
    // The views live on an object that is active whenever the panel is, whichever page shows.
    eng::GameObject* tabulky = eng::GameObject::Create("Tabulky", &panel->transform());
    auto* skupina = tabulky->AddComponent<hra::SkoreManagerTabulkaSkupina>();
    eng::RectTransform* stranky = DefaultControls::CreateRect("Stranky", &panel->transform(), {1000, 520});
    // The pager shows its last page first: the pages go from the last mode to Explorer.
    for (int m = int(Engine::Mode::MOS); m >= 0; --m) {
        auto* view = tabulky->AddComponent<SkoreManagerTabulka>();
        view->popis = Engine::JmenoModu(Engine::Mode(m));
        // The table index is the mode's number, so the tables have to keep the order of
        // Engine::Mode.
        view->nastaveni.indexTabulky = m;
        view->nacteni.pocetHracu = kRadku;
        // No best is sent from the menu, so nothing to wait for.
        view->nacteni.skorePoslanoCekej = false;
        view->vyplneni.automaticky = false;
        view->vyplneni.pocetHracu = kRadku;
        view->vyplneni.avatar.nenacteny = SkoreManagerTabulka::Nenacteny::Nacitaci;
        Stranka(stranky, *view, Engine::Mode(m));
        skupina->skoreManagerTabulka.emplace_back(view);
    }
    auto* listovani = panel->AddComponent<hra::GUIListovani>();
    listovani->rodicListu = stranky;
    // The steps are crossed on purpose: pages stand in falling mode order, so the next mode is the
    // previous sheet. From Explorer, the last sheet, "Next table" goes back one to mode 1.
    OnClick(PanelButton(panels, panel::kLeaderboards, "Next table"), listovani, &hra::GUIListovani::ProvedPredchoziList);
    OnClick(PanelButton(panels, panel::kLeaderboards, "Previous table"), listovani, &hra::GUIListovani::ProvedDalsiList);
    for (auto& p : panels->panely)
        if (p.panel.get() == panel)
            p.metody.AddSceneListener(skupina, &hra::SkoreManagerTabulkaSkupina::ProvedNacteniVyplneniTabulky);
}

void BuildDeeplink(hra::PanelManager* panels, hra::EngineEvent* event) {
    eng::Button* eventy = PanelButton(panels, panel::kMenu, "Events");
    if (!event || !eventy) return;
    auto* deeplink = eng::GameObject::Create("OculusDeeplink")->AddComponent<hra::OculusDeeplink>();
    hra::OculusDeeplink::DeeplinkNastaveni koth;
    koth.deepLinkMessage = "king_of_the_hill";
    // The listener runs after this function has returned, so it captures its own copy of the
    // reference.
    eng::Ref<eng::Button> tlacitko(eventy);
    koth.splneno.metody.metody.AddSceneListener(event, [tlacitko](hra::EngineEvent& e) { e.EventSkokDoMenu(tlacitko.get()); });
    // The entry is moved away here, so its message and listener must be set before.
    deeplink->deeplink.push_back(std::move(koth));
}

}  // namespace scenes
