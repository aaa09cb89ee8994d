/*
 * Builds the mission choice and the mission result screen, and ties both to the flight game.
 * BuildMise turns the rows of the mission table into a scrolling grid, with one button, one
 * mission component and one level entry per row, all in table order, and puts the level manager,
 * the mission engine and the in-level flow on one shared object. BuildKonecMise makes the result
 * panel; the wiring done by BuildMise later finds its texts, images and buttons by object name, so
 * that panel has to exist first and the names have to agree on both sides.
 */
#include "scenes/menu/mise.h"

#include <string>

#include "_Skripty/GUI/Komponenty/GUILayoutNastaveni.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "_Skripty/GUI/ScrollRect/GUIScrollRectIndikator.h"
#include "_Skripty/GUI/ScrollRect/GUIScrollRectOvladani.h"
#include "_Skripty/Level/LevelManager.h"
#include "_Skripty/Level/LevelManagerVyberPosledni.h"
#include "_Skripty/Level/LevelSpousteniIngame.h"
#include "_Skripty/Level/LevelSpousteni_V2.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/hangar.h"
#include "scenes/menu/mise_data.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using eng::DefaultControls;
using hra::LevelSpousteni_V2;

constexpr eng::Color kZluta{1, 0.85f, 0.25f, 1};
constexpr eng::Color kZelena{0.3f, 0.95f, 0.4f, 1};
// The grid's column constraint, the list's width and the column count given to
// GUIScrollRectOvladani are all taken from here, so that they stay in step.
constexpr int kSloupcu = 4;
constexpr eng::Vector2 kBunka{200, 110};
constexpr eng::Vector2 kMezera{30, 15};
// Two rows show; the third is scrolled to.
constexpr float kVyskaSeznamu = 2 * kBunka.y + kMezera.y;
// The goal kinds' tints of the buttons, in kind order.
constexpr eng::Color kTypy[] = {{0.25f, 0.35f, 0.6f, 1}, {0.5f, 0.35f, 0.2f, 1}, {0.55f, 0.2f, 0.25f, 1},
                                {0.45f, 0.25f, 0.55f, 1}, {0.2f, 0.5f, 0.4f, 1}};
// The modes' colours of the buttons' stripes, Explorer to Defender.
constexpr eng::Color kMody[] = {{0.95f, 0.45f, 0.1f, 1}, {0.85f, 0.1f, 0.12f, 1}, {0.2f, 0.7f, 0.2f, 1},
                                {0.6f, 0.4f, 0.95f, 1}, {0.3f, 0.85f, 0.6f, 1}, {0.7f, 0.9f, 0.3f, 1},
                                {0.3f, 0.6f, 1, 1}};

// The cast is unchecked: c has to be a UI component, whose transform is a RectTransform.
eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

eng::Text* Popisek(eng::Transform* rodic, const char* jmeno, const std::string& text, eng::Vector2 kde, int pismo,
                   eng::Vector2 velikost = {190, 40}) {
    eng::Text* t = DefaultControls::CreateText(rodic, text, jmeno, velikost);
    t->SetFontSize(pismo);
    t->SetAlignment(eng::TextAnchor::MiddleCenter);
    // Pointer hits pass through the label, so a text lying on a button does not swallow its click.
    t->SetRaycastTarget(false);
    Rect(*t).SetAnchoredPosition(kde);
    return t;
}

// One, two and three stars, each shown while its tier is the reached one.
std::vector<hra::LevelSystem::MetyNastaveni> Hvezdy(eng::Transform* rodic, float y, int pismo) {
    std::vector<hra::LevelSystem::MetyNastaveni> mety;
    std::string hvezdy;
    for (int meta = 1; meta <= 3; ++meta) {
        // The string grows by one star per round, so the three texts read one, two and three
        // stars. They share one position and start hidden, as two of them shown together would
        // overlap.
        hvezdy += "\u2605";
        // WireKonecMise looks the result panel's stars up by these names, "Hvezdy 1" to "Hvezdy
        // 3".
        eng::Text* t = Popisek(rodic, ("Hvezdy " + std::to_string(meta)).c_str(), hvezdy, {0, y}, pismo);
        t->SetColor(kZluta);
        t->gameObject().SetActive(false);
        mety.push_back({meta, {&t->gameObject()}});
    }
    return mety;
}

// The lock lies over the button beside it in the grid's cell, so the button's fade leaves it
// clear; the button fills the cell whatever size the layout gives it.
LevelSpousteni_V2* Tlacitko(eng::Transform* seznam, int i) {
    // Names and labels count from 1 while i counts from 0: i = 0 gives "Mission 1" inside "Bunka
    // 1".
    std::string jmeno = "Mission " + std::to_string(i + 1);
    eng::RectTransform* bunka = DefaultControls::CreateRect("Bunka " + std::to_string(i + 1), seznam, kBunka);
    eng::Button* b = DefaultControls::CreateButton(bunka, std::to_string(i + 1), jmeno);
    DefaultControls::Stretch(Rect(*b));
    auto* tlacitko = b->gameObject().AddComponent<LevelSpousteni_V2>();
    eng::Transform* t = &b->transform();
    // Looked up before the score, the stars and the check mark are added, while the button's own
    // label is the only text below it.
    if (auto* cislo = b->GetComponentInChildren<eng::Text>(true)) {
        cislo->SetFontSize(38);
        Rect(*cislo).SetAnchoredPosition({0, 22});
        tlacitko->komponenty.cisloLevelu = cislo;
    }
    tlacitko->komponenty.skore = Popisek(t, "Skore", "", {0, -38}, 22);
    tlacitko->mety = Hvezdy(t, -10, 22);
    eng::Text* splneno = Popisek(t, "Splneno", "\u2714", {75, 32}, 30, {40, 40});
    splneno->SetColor(kZelena);
    tlacitko->status.splneno = &splneno->gameObject();
    eng::Image* zamek = DefaultControls::CreateImage(bunka, "Zamek " + std::to_string(i + 1), {40, 40});
    zamek->SetSprite(IkonaZamku());
    zamek->SetRaycastTarget(false);
    Rect(*zamek).SetAnchoredPosition({0, 10});
    tlacitko->status.zamceno.grafika = &zamek->gameObject();
    // Entries go in by kind number, 0 to 4, each pairing the name from JmenoTypu with the tint at
    // the same index in kTypy. A further kind needs a name, a tint and a higher bound here.
    for (int typ = 0; typ < 5; ++typ)
        tlacitko->typ.push_back({JmenoTypu(hra::MiseNastaveni::Typ(typ)), "", {}, kTypy[typ], {}});
    tlacitko->provadeni.akce = LevelSpousteni_V2::ProvadeniNastaveni::Akce::Nic;
    b->onClick.AddSceneListener(tlacitko, &LevelSpousteni_V2::Proved);
    return tlacitko;
}

// Puts the mission of table row d on the button's own object and links it back to that button. The
// machines and the looks are searched by name in the scene, so both have to be built before this
// runs.
hra::MiseNastaveni* Mise(LevelSpousteni_V2* tlacitko, const MiseData& d, hra::Engine* engine) {
    auto* m = tlacitko->gameObject().AddComponent<hra::MiseNastaveni>();
    m->typ = d.typ;
    m->hodnota = d.hodnota;
    m->enemakCekani = d.enemak;
    m->pastCekani = d.past;
    m->sbiraniCekani = d.sbirani;
    // The machine is the child of litatkaParent that bears the mode's name; without such a child
    // the mission's litatko is null.
    eng::Transform* stroj = engine->komponenty.litatkaParent->Find(hra::Engine::JmenoModu(d.litatko));
    m->litatko = stroj ? stroj->GetComponent<hra::Litatko>() : nullptr;
    // prostredi is written only when an object of that name exists; otherwise it keeps its initial
    // value.
    if (eng::GameObject* vzhled = eng::GameObject::Find(d.vzhled)) m->prostredi = vzhled->GetComponent<hra::ProstrediVzhled>();
    m->levelSpousteni = tlacitko;
    eng::Image* podklad = DefaultControls::CreateImage(&tlacitko->transform(), "Podklad", {200, 8});
    podklad->SetRaycastTarget(false);
    // The stripe is as wide as the cell and lies flush with its lower edge: the cell is 110 high,
    // so its edge is at -55, and a stripe 8 high centred at -51 covers -55 to -47.
    Rect(*podklad).SetAnchoredPosition({0, -51});
    m->podklad = podklad;
    return m;
}

hra::GUIZvetsujHodnotu_V2* Soucet(eng::Transform* panel, const char* jmeno, const char* znak, float x) {
    // The template stands until the level menu's first pass writes the numbers in.
    std::string sablona = std::string(znak) + " */#";
    eng::Text* t = Popisek(panel, jmeno, sablona, {x, -215}, 34, {260, 50});
    t->SetColor(kZluta);
    auto* c = t->gameObject().AddComponent<hra::GUIZvetsujHodnotu_V2>();
    c->maska.textCisla = sablona;
    c->komponenty.text = t;
    return c;
}

// Four columns in a headset and on a landscape screen; a portrait screen narrows the cells.
void Mrizka(eng::RectTransform& obsah, int pocet) {
    using G = eng::GridConstraint;
    auto* grid = obsah.gameObject().AddComponent<eng::GridLayoutGroup>();
    grid->SetCellSize(kBunka);
    grid->SetSpacing(kMezera);
    grid->SetConstraint(G::FixedColumnCount);
    grid->SetConstraintCount(kSloupcu);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    // Division rounded up, so a last row that is not full still counts: 12 missions give 15 / 4 =
    // 3 rows, 13 would give 4.
    const int radku = (pocet + kSloupcu - 1) / kSloupcu;
    // The content gets its full height here, which is what the scroll view can move over. Three
    // rows make 3 * 110 + 2 * 15 = 360 against the 235 visible, leaving 125 to scroll. There has
    // to be at least one mission, as the gaps are counted as rows less one.
    obsah.SetSizeDelta({0, float(radku) * kBunka.y + float(radku - 1) * kMezera.y});
    auto* layout = obsah.gameObject().AddComponent<hra::GUILayoutNastaveni>();
    layout->gridLayout.layout = grid;
    layout->gridLayout.VR = {kBunka, G::FixedColumnCount, kSloupcu};
    layout->gridLayout.landscape = {kBunka, G::FixedColumnCount, kSloupcu};
    // Cells of 150 bring a row down from 890 to 4 * 150 + 3 * 30 = 690; height and column count
    // stay, so the content height set above holds in portrait too.
    layout->gridLayout.portrait = {{150, kBunka.y}, G::FixedColumnCount, kSloupcu};
}

// A button to the right of the list: the list ends at 445 and the button, 150 wide around 540,
// starts at 465. The sign of smer is the direction, positive for up, and the listener keeps its
// own copy of it.
eng::Button* TlacitkoPosunu(eng::Transform* panel, const char* jmeno, float y, hra::GUIScrollRectOvladani* o, float smer) {
    eng::Button* b = DefaultControls::CreateButton(panel, jmeno, jmeno);
    Rect(*b).SetSizeDelta({150, 60});
    Rect(*b).SetAnchoredPosition({540, y});
    b->onClick.AddSceneListener(o, [smer](hra::GUIScrollRectOvladani& c) { c.ProvedPosunTlacitkem(smer); });
    return b;
}

// The mission list scrolls: by its buttons, after the selection with keys and pad, and an arrow
// shows once it stands at its bottom. Its top row keeps the place of the flat grid before it.
eng::Transform* BuildSeznam(eng::Transform* panel, int pocet) {
    eng::ScrollRect* scroll = DefaultControls::CreateScrollView(panel, "Seznam", {kSloupcu * kBunka.x + 3 * kMezera.x, kVyskaSeznamu});
    scroll->GetComponent<eng::Image>()->SetColor(eng::Color::clear());
    scroll->SetHorizontal(false);
    scroll->SetInertia(false);
    // The y is the centre of the view, so half its height is taken off to hold the top edge at
    // 225: 225 - 117.5 = 107.5. A change of kVyskaSeznamu then moves only the lower edge.
    Rect(*scroll).SetAnchoredPosition({0, 225 - kVyskaSeznamu / 2});
    Mrizka(*scroll->content(), pocet);
    auto* o = scroll->gameObject().AddComponent<hra::GUIScrollRectOvladani>();
    o->scrollRect = scroll;
    // Has to equal the columns of the grid, since moving the selection by keys or pad goes by rows
    // of this many buttons.
    o->pocetSloupcuTlacitek = kSloupcu;
    o->omezeni.aktivni = true;
    TlacitkoPosunu(panel, "Scroll up", 170, o, 0.5f);
    TlacitkoPosunu(panel, "Scroll down", 45, o, -0.5f);
    eng::Text* sipka = Popisek(panel, "Hint", "\u25B2 \u25B2 \u25B2", {0, -30}, 30, {300, 40});
    sipka->SetColor(kZluta);
    auto* hint = sipka->gameObject().AddComponent<hra::GUIScrollRectIndikator>();
    hint->scrollRect = scroll;
    return scroll->content();
}

// Fills the mission panel and the level manager together. Cell i, mission i and level entry i all
// come from table row i, so the table's order is the order of play. The panel is used without a
// check and has to be registered with panels beforehand.
void BuildLevelMenu(hra::LevelManager& lm, hra::Engine* engine, hra::PanelManager* panels) {
    eng::GameObject* mise = panels->NajdiPanelPodleJmena(panel::kMise);
    eng::Transform* p = &mise->transform();
    // The qualified name is needed: in this unnamed namespace a plain Mise() finds only the helper
    // with three parameters above, which hides the table's function.
    eng::Transform* seznam = BuildSeznam(p, int(scenes::Mise().size()));
    for (int i = 0; i < int(scenes::Mise().size()); ++i) {
        LevelSpousteni_V2* t = Tlacitko(seznam, i);
        Mise(t, scenes::Mise()[std::size_t(i)], engine);
        lm.level.push_back({"", t});
    }
    lm.splneneLevely.hodnota = {Soucet(p, "Completed", "\u2714", -180)};
    lm.ziskaneMety.hodnota = {Soucet(p, "Stars", "\u2605", 180)};
    // The panel's ready-made "Back" is moved below the totals, which stand at -215.
    if (eng::Transform* zpet = p->Find("Back")) Rect(*zpet->GetComponent<eng::Button>()).SetAnchoredPosition({0, -290});
    mise->AddComponent<hra::LevelManagerVyberPosledni>()->levelManager = &lm;
    lm.doMenu.promenna = hra::LevelManager::DoMenuNastaveni::DoMenuTyp::Nic;
}

// Every mission done: an OK dialog once ever, and the hangar shows it.
void BuildVseSplneno(hra::LevelManager& lm, hra::EngineMise& mise) {
    hra::GUILokalizaceText* text = Tabulka(&lm.transform(), "ALL MISSIONS COMPLETED!");
    lm.levelySplneny.akce = hra::LevelManager::LevelySplneny::VseSplnenoEnum::ZobrazDialog;
    // The text is translated when the event fires and not while building, so the dialog comes in
    // the language chosen by then. The captured lm owns the event, so the reference does not
    // outlast it.
    lm.levelySplneny.metody.AddListener([&lm, text] {
        lm.levelySplneny.dialog = hra::GUILokalizaceText::Preloz(text, "ALL MISSIONS COMPLETED!");
    });
    lm.levelySplneny.metody.AddSceneListener(&mise, &hra::EngineMise::VseDohrano);
}

// Hands the parts of the result panel to the mission engine and the in-level flow. The lookups go
// by the names given in BuildKonecMise; a part that is not found leaves its field empty or unset
// and does not stop the rest.
void WireKonecMise(hra::EngineMise& mise, hra::LevelSpousteniIngame& ingame, hra::PanelManager* panels) {
    auto dite = [panels](const char* jmeno) { return PanelChild(panels, panel::kKonecHryMise, jmeno); };
    auto objekt = [&](const char* jmeno) -> eng::GameObject* {
        eng::Transform* t = dite(jmeno);
        return t ? &t->gameObject() : nullptr;
    };
    auto& k = mise.komponenty;
    k.textComplete = objekt("Mission complete");
    k.textFailed = objekt("Mission failed");
    k.tryAgainTlacitko = objekt("Try again");
    if (eng::Transform* t = dite("Ukol")) k.ukolIkonka = t->GetComponent<eng::Image>();
    if (eng::Transform* t = dite("Progress")) k.progress = t->GetComponent<hra::GUIZvetsujHodnotu_V2>();
    if (eng::Transform* t = dite("Stopky")) k.zbyvaCasStopky = t->GetComponent<eng::Image>();
    if (eng::Transform* t = dite("Zbyva Cas")) k.zbyvaCas = t->GetComponent<eng::Text>();
    // Tiers are added from 1 to 3, each with the one object that shows it, in the same form as the
    // mety of a mission button.
    for (int meta = 1; meta <= 3; ++meta)
        if (eng::GameObject* o = objekt(("Hvezdy " + std::to_string(meta)).c_str())) ingame.mety.push_back({meta, {o}});
    OnClick(PanelButton(panels, panel::kKonecHryMise, "Next mission"), &ingame,
            [](hra::LevelSpousteniIngame& i) { i.DalsiLevel(); });
    OnClick(PanelButton(panels, panel::kKonecHryMise, "Try again"), &ingame, &hra::LevelSpousteniIngame::RestartLevelu);
    OnClick(PanelButton(panels, panel::kKonecHryMise, "Menu"), &ingame, &hra::LevelSpousteniIngame::DoMenu);
}

// "Missions" flies the garage machines away for the mission menu; its "Back" ends the choice.
// The hangar comes and goes with the choice.
void WireMenu(hra::EngineMise& mise, hra::Engine* engine, hra::LevelSpousteniIngame& ingame, hra::PanelManager* panels) {
    eng::GameObject* hangar = BuildHangar(panels);
    // The flag is static, held for the whole class and not by m, so the choice counts as missions
    // wherever it is read. "Back" below clears the same flag and hides the same hangar object.
    OnClick(PanelButton(panels, panel::kMenu, "Missions"), &mise, [hangar](hra::EngineMise& m) {
        hra::EngineMise::SetHrajuMise(true);
        m.ZobrazLitatka(false);
        hangar->SetActive(true);
    });
    OnClick(PanelButton(panels, panel::kMise, "Back"), &mise, [hangar](hra::EngineMise&) {
        hra::EngineMise::SetHrajuMise(false);
        hangar->SetActive(false);
    });
    // Starting a mission runs the ordinary flight: the init event of the in-level flow calls
    // Engine::Play.
    ingame.metody.init.AddSceneListener(engine, &hra::Engine::Play);
    ingame.dalsiPredchoziLevel.akce = hra::LevelSpousteniIngame::DalsiPredchoziLevel::TypSpousteni::StejnaScena;
}

}  // namespace

// Makes the parts only; which of them show is up to EngineMise and LevelSpousteniIngame, which
// receive them in WireKonecMise. Renaming an object here means renaming it there as well.
void BuildKonecMise(Stavitel& s) {
    eng::GameObject* p = s.Panel(panel::kKonecHryMise, "");
    eng::Transform* t = &p->transform();
    Popisek(t, "Mission complete", "Mission complete", {0, 250}, 60, {900, 90})->SetColor(kZelena);
    // Stands on the same spot as "Mission complete", so only one of the two may be active at a
    // time.
    Popisek(t, "Mission failed", "Mission failed", {0, 250}, 60, {900, 90})->SetColor({1, 0.35f, 0.3f, 1});
    eng::Image* stopky = DefaultControls::CreateImage(t, "Stopky", {44, 44});
    stopky->SetSprite(IkonaStopek());
    Rect(*stopky).SetAnchoredPosition({-70, 165});
    Popisek(t, "Zbyva Cas", "0", {40, 165}, 48, {200, 60});
    eng::Image* ukol = DefaultControls::CreateImage(t, "Ukol", {44, 44});
    // The goal icon gets no sprite here, as it depends on the mission's kind. Icon and progress
    // share their height and place with the clock and the time left, so the two pairs are not
    // meant to show together.
    Rect(*ukol).SetAnchoredPosition({-90, 165});
    eng::Text* progress = Popisek(t, "Progress", "", {40, 165}, 48, {240, 60});
    auto* counter = progress->gameObject().AddComponent<hra::GUIZvetsujHodnotu_V2>();
    counter->maska.textCisla = "*/#";
    counter->komponenty.text = progress;
    // The returned list is dropped: WireKonecMise builds its own from the object names.
    Hvezdy(t, 95, 56);
    s.Tlacitko(p, "Next mission", 1);
    s.Tlacitko(p, "Try again", 2);
    s.Tlacitko(p, "Menu", 3);
}

void BuildMise(hra::Engine* engine, hra::PanelManager* panels) {
    // Woken once its levels and missions are listed: the missions collect them at creation.
    eng::GameObject* go = eng::GameObject::Create("Mise");
    go->SetActive(false);
    auto* lm = go->AddComponent<hra::LevelManager>();
    BuildLevelMenu(*lm, engine, panels);
    auto* mise = go->AddComponent<hra::EngineMise>();
    // Colour m belongs to mode number m, so kMody has to keep the order of the modes and hold
    // seven entries.
    for (int m = 0; m < 7; ++m) mise->barvy[std::size_t(m)].barva = kMody[m];
    mise->grafika = IkonyCilu();
    auto* ingame = go->AddComponent<hra::LevelSpousteniIngame>();
    BuildVseSplneno(*lm, *mise);
    WireKonecMise(*mise, *ingame, panels);
    WireMenu(*mise, engine, *ingame, panels);
    BuildKokpitMise(engine);
    go->SetActive(true);
}

}  // namespace scenes
