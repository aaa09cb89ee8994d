/*
 * Builds the menu canvas with its panels and offers the lookups other scene code uses to reach
 * their controls. A builder object carries the manager and the canvas through the build functions;
 * each panel it makes becomes both a UI object and a record in the manager's list. Buttons with a
 * known target switch panels from the start, the rest stay unwired until later code adds a
 * listener. Names tie it all together: captions, animations and lookups share them, so renaming a
 * control affects its users elsewhere.
 */
#include "scenes/menu/panels.h"

#include "_Skripty/VR/GUI/VR_Canvas.h"
#include "_Skripty/Externi/OzmoAnalytics/OzmoAnalyticsTlacitko.h"
#include "_Skripty/Panely/PanelManager.h"
#include "scenes/menu/vr_nastaveni.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/util/log.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/mise.h"
#include "scenes/menu/selfpromo.h"

namespace scenes {

using eng::DefaultControls;
using hra::PanelManager;
using Pauza = PanelManager::Panely::Pauza;

namespace {
constexpr eng::Color kPozadi{0.05f, 0.08f, 0.16f, 0.85f};
constexpr eng::Color kTitulek{1.0f, 0.85f, 0.25f, 1};
}  // namespace

// Records are appended in build order, and that order matters: the front one becomes the manager's
// prvniPanel.
eng::GameObject* Stavitel::Panel(const char* jmeno, const char* titulek, Pauza pauza) {
    eng::Image* image = DefaultControls::CreatePanel(canvas, jmeno);
    image->SetColor(kPozadi);
    // The child's name "Title" is fixed because the animations look it up, whatever the visible
    // text is. An empty caption still creates the child.
    eng::Text* t = DefaultControls::CreateText(&image->transform(), titulek, "Title", {900, 90});
    t->SetFontSize(64);
    t->SetColor(kTitulek);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    auto& rt = static_cast<eng::RectTransform&>(t->transform());
    rt.SetAnchorMin({0.5f, 1});
    rt.SetAnchorMax({0.5f, 1});
    // The title's drop-in animation ends at this same -80, so the two values have to change
    // together.
    rt.SetAnchoredPosition({0, -80});
    PanelManager::Panely zaznam;
    zaznam.panel = &image->gameObject();
    zaznam.pauza = pauza;
    pm->panely.push_back(zaznam);
    return &image->gameObject();
}

// The name is used as the caption too, so lookups by name break when the wording changes.
eng::Button* Stavitel::Tlacitko(eng::GameObject* panel, const char* jmeno, int radek, const char* cil) {
    eng::Button* b = DefaultControls::CreateButton(&panel->transform(), jmeno, jmeno);
    auto& rt = static_cast<eng::RectTransform&>(b->transform());
    rt.SetSizeDelta({360, 70});
    // Rows go down in steps of 95 from y = 120: row 0 is at 120, row 1 at 25, row 3 at -165.
    // Buttons are 70 high, which leaves 25 between them.
    rt.SetAnchoredPosition({0, 120.f - 95.f * radek});
    if (*cil) {
        // The listener keeps its own copy of the name, so it does not depend on the caller's
        // pointer. The panel is looked up at the press, so the target may be built later than the
        // button.
        std::string kam = cil;
        b->onClick.AddSceneListener(pm, [kam](PanelManager& m) { m.ZobrazPanel(kam); });
    }
    // Only row 0 sets the panel's first selection; other rows write back what is already there. A
    // panel whose buttons start at row 1 gets none from here.
    Zaznam(panel).GUIVyber.vyber = radek == 0 ? &b->gameObject() : Zaznam(panel).GUIVyber.vyber.get();
    return b;
}

// Expects a panel made by Panel(). For an object without a record the last record is returned, so
// the list must not be empty.
PanelManager::Panely& Stavitel::Zaznam(eng::GameObject* panel) {
    for (auto& p : pm->panely)
        if (p.panel.get() == panel) return p;
    return pm->panely.back();
}

eng::Text* Stavitel::ScoreText(eng::GameObject* panel, const char* jmeno, float y, const char* text,
                               eng::Vector2 velikost, int pismo) {
    eng::Text* t = DefaultControls::CreateText(&panel->transform(), text, jmeno, velikost);
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    static_cast<eng::RectTransform&>(t->transform()).SetAnchoredPosition({0, y});
    return t;
}

// The button's press is counted by the analytics under the button's name.
void Stavitel::Analytika(eng::Button* b) {
    auto* a = b->gameObject().AddComponent<hra::OzmoAnalyticsTlacitko>();
    b->onClick.AddSceneListener(a, &hra::OzmoAnalyticsTlacitko::Proved);
}

namespace {

void BuildPanels(Stavitel& s) {
    using namespace panel;
    // The menu has to stay the first panel built, because BuildMenuPanels takes the front record
    // as the starting one.
    eng::GameObject* menu = s.Panel(kMenu, "LITATKO", Pauza::Deaktivace);
    // The tutorial leads on to the garage.
    Stavitel::Analytika(s.Tlacitko(menu, "Arcade", 0));
    Stavitel::Analytika(s.Tlacitko(menu, "Missions", 1, kMise));
    Stavitel::Analytika(s.Tlacitko(menu, "Events", 2, kEventy));
    s.Tlacitko(menu, "Settings", 3, kNastaveni);
    s.Tlacitko(menu, "Leaderboards", 4, kLeaderboards);

    // The pages and their views are built with the leaderboards; the buttons sit below them.
    eng::GameObject* zebricky = s.Panel(kLeaderboards, "LEADERBOARDS");
    const char* dole[] = {"Previous table", "Back", "Next table"};
    // The column placement is overridden: the buttons go side by side at x = -380, 0 and 380, each
    // 300 wide with 80 between. The row number still matters, as it makes "Previous table" the
    // first selection.
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = s.Tlacitko(zebricky, dole[i], i, i == 1 ? kMenu : "");
        auto& rt = static_cast<eng::RectTransform&>(b->transform());
        rt.SetSizeDelta({300, 60});
        rt.SetAnchoredPosition({-380.f + 380.f * float(i), -300});
        if (i == 1) s.Zpet(zebricky, b);
    }

    eng::GameObject* garaz = s.Panel(kGaraz, "GARAGE");
    s.Tlacitko(garaz, "Play", 0);
    s.Tlacitko(garaz, "Left", 1);
    s.Tlacitko(garaz, "Right", 2);
    s.Zpet(garaz, s.Tlacitko(garaz, "Back", 3, kMenu));

    // The mission buttons come with the missions.
    eng::GameObject* mise = s.Panel(kMise, "MISSIONS");
    s.Zpet(mise, s.Tlacitko(mise, "Back", 3, kMenu));

    eng::GameObject* eventy = s.Panel(kEventy, "EVENTS");
    s.Tlacitko(eventy, "King of the Hill", 0);
    s.Tlacitko(eventy, "Master of Speed", 1);
    s.Tlacitko(eventy, "Play", 2);
    s.Zpet(eventy, s.Tlacitko(eventy, "Back", 3, kMenu));

    eng::GameObject* ingame = s.Panel(kIngame, "", Pauza::Deaktivace);
    // The background is made transparent so that the run shows through.
    ingame->GetComponent<eng::Image>()->SetColor(eng::Color::clear());
    s.ScoreText(ingame, "Skore", 280);
    eng::Button* pauza = s.Tlacitko(ingame, "Pause", 0, kPauza);
    auto& prt = static_cast<eng::RectTransform&>(pauza->transform());
    prt.SetAnchorMin({1, 1});
    prt.SetAnchorMax({1, 1});
    prt.SetSizeDelta({200, 60});
    // Measured from the top right corner: a 200 by 60 button centred at (-120, -50) keeps a margin
    // of 20 to both edges.
    prt.SetAnchoredPosition({-120, -50});
    s.Zpet(ingame, pauza);

    eng::GameObject* pauzaPanel = s.Panel(kPauza, "PAUSE", Pauza::Aktivace);
    // Its countdown shows the run again.
    s.Zpet(pauzaPanel, s.Tlacitko(pauzaPanel, "Resume", 0));
    s.Tlacitko(pauzaPanel, "Menu", 1);

    BuildNastaveni(s);
    // Takes the menu panel as well, so the menu must exist by now.
    BuildVRNastaveniPanel(s, menu);

    for (const char* konec : {kKonecHry, kKonecHryEvent}) {
        eng::GameObject* p = s.Panel(konec, "GAME OVER");
        s.ScoreText(p, "Skore", 200);
        // The mode's best, written by its best-score keeper at the end of a run.
        s.ScoreText(p, "Best", 110, "", {600, 100}, 36);
        // Row 0 is left free for the texts. "Best" fills y 60 to 160 and the row 1 button ends at
        // 60, so the two just meet; the score sits above, from 160 to 240.
        s.Tlacitko(p, "Play again", 1);
        s.Tlacitko(p, "Menu", 2);
    }
    BuildKonecMise(s);
}

}  // namespace

hra::PanelManager* BuildMenuPanels() {
    eng::Canvas* canvas = DefaultControls::CreateCanvas("Canvas");
    canvas->gameObject().AddComponent<hra::VR_Canvas>();
    if (auto* scaler = canvas->GetComponent<eng::CanvasScaler>()) scaler->SetReferenceResolution({1280, 720});
    DefaultControls::CreateEventSystem();
    eng::GameObject* manager = eng::GameObject::Create("PanelManager");
    auto* pm = manager->AddComponent<PanelManager>();
    Stavitel s{pm, &canvas->transform()};
    BuildPanels(s);
    BuildSelfpromo(s);
    // Read after all builders have run. The list cannot be empty here, since the menu was added
    // first.
    pm->prvniPanel = pm->panely.front().panel;
    return pm;
}

// Returns null without logging when the canvas, the path or the button is missing. It searches the
// live scene, so use PanelChild or PanelButton while the scene is still being built.
eng::Button* MenuButton(const std::string& path) {
    eng::GameObject* canvas = eng::GameObject::Find("Canvas");
    eng::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
    return t ? t->GetComponent<eng::Button>() : nullptr;
}

namespace {
// The first of that name below t, depth first.
eng::Transform* Potomek(eng::Transform& t, std::string_view jmeno) {
    // A child's whole subtree is searched before its next sibling, so of two controls with the
    // same name the one earlier in the tree wins.
    for (eng::Transform* c : t.children()) {
        if (c->name() == jmeno) return c;
        if (eng::Transform* v = Potomek(*c, jmeno)) return v;
    }
    return nullptr;
}
}  // namespace

// For a path such as "Tab/Slider" the direct lookup comes first. If it fails, the first "Tab" at
// any depth is taken and "Slider" is looked up from there; a later "Tab" is not tried. A name
// without a slash is searched for whole.
eng::Transform* PanelChild(hra::PanelManager* panels, const char* panel, const char* child) {
    eng::GameObject* p = panels ? panels->NajdiPanelPodleJmena(panel) : nullptr;
    eng::Transform* t = p ? p->transform().Find(child) : nullptr;
    if (p && !t) {
        const std::string_view cesta = child;
        const std::size_t lomitko = cesta.find('/');
        t = Potomek(p->transform(), cesta.substr(0, lomitko));
        if (t && lomitko != std::string_view::npos) t = t->Find(cesta.substr(lomitko + 1));
    }
    // A null manager and an unknown panel end here too, with the same message as a missing child.
    if (!t) eng::LogErrorf("<color=red>Panel {} nema {}</color>", panel, child);
    return t;
}

eng::Button* PanelButton(hra::PanelManager* panels, const char* panel, const char* child) {
    eng::Transform* t = PanelChild(panels, panel, child);
    eng::Button* b = t ? t->GetComponent<eng::Button>() : nullptr;
    // Logged only when the child exists but has no button; a missing child was already reported by
    // PanelChild.
    if (t && !b) eng::LogErrorf("<color=red>Panel {}: {} neni tlacitko</color>", panel, child);
    return b;
}

}  // namespace scenes
