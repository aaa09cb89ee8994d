#include "scenes/menu/garage.h"

#include <array>
#include <initializer_list>
#include <vector>

#include "_Skripty/GUI/Animace/GUIAnimaceZobrazeni.h"
#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/GUI/Komponenty/GUIOnClickTlacitko_V2.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineArkady.h"
#include "_Skripty/_Engine/Engine/EngineEvent.h"
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/menu/machines.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using hra::Engine;
using hra::EngineGarage;
using Mode = Engine::Mode;

// In the order of the row: every block of a type follows the blocks of the types before it.
constexpr std::array<Mode, 9> kRada{Mode::Explorer,  Mode::Madness, Mode::Destroyer, Mode::Attacker, Mode::Cannoneer,
                                    Mode::Horizon,   Mode::Defender, Mode::KOTH,     Mode::MOS};
constexpr std::array<const char*, 9> kPopisky{"EXPLORER", "MADNESS",  "DESTROYER",        "ATTACKER",       "CANNONEER",
                                              "HORIZON",  "DEFENDER", "KING OF THE HILL", "MASTER OF SPEED"};
constexpr eng::Color kPopisek{1.0f, 0.85f, 0.25f, 1};
constexpr eng::Color kBarPozadi{0.1f, 0.12f, 0.2f, 0.8f};
constexpr eng::Color kBarVypln{0.3f, 0.75f, 1.0f, 1};

// The nine mode machines first, so the first one stays the Explorer and the steps to each
// mode stay as they were; the further Explorer machines after them.
std::vector<eng::Transform*> BuildRow(Engine* engine, EngineGarage* garaz) {
    std::vector<eng::Transform*> stroje;
    eng::Transform* rodic = engine->komponenty.litatkaParent.get();
    for (Mode m : kRada) stroje.push_back(&BuildMachine(m, rodic)->transform());
    for (int i = 0; i < PocetExploreru(); ++i) stroje.push_back(&BuildExplorer(i, rodic)->transform());
    for (std::size_t i = 0; i < stroje.size(); ++i) stroje[i]->SetLocalPosition({float(garaz->rozestupLitatek) * float(i), 0, 0});
    return stroje;
}

const char* Popisek(std::size_t i) { return i < kPopisky.size() ? kPopisky[i] : PopisekExploreru(int(i - kPopisky.size())); }

EngineGarage* BuildTrigger(Engine* engine) {
    eng::GameObject* go = eng::GameObject::Create("Garaz Trigger");
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({3, 3, 3});
    auto* garaz = go->AddComponent<EngineGarage>();
    garaz->collider = box;
    engine->komponenty.garageManager = garaz;
    return garaz;
}

// The names under the machines, read from the camera behind the row; they follow the first
// machine while the row glides.
void BuildLabels(EngineGarage* garaz, const std::vector<eng::Transform*>& stroje) {
    eng::GameObject* rada = eng::GameObject::Create("Garaz Popisky");
    eng::GameObject* offset = eng::GameObject::Create("Offset", &rada->transform());
    offset->transform().SetPosition({0, -1.1f, -1.2f});
    for (std::size_t i = 0; i < stroje.size(); ++i) {
        eng::GameObject* popisek = eng::GameObject::Create(std::string("Popisek ") + Popisek(i), &offset->transform());
        popisek->transform().SetLocalPosition({stroje[i]->localPosition().x, 0, 0});
        auto* text = popisek->AddComponent<eng::TextMesh>();
        text->SetText(Popisek(i));
        text->SetFontSize(28);
        text->SetCharacterSize(0.16f);
        text->SetAnchor(eng::text::Align::MiddleCenter);
        text->SetAlignment(eng::TextAlignment::Center);
        text->SetColor(kPopisek);
    }
    garaz->popisky.offset = &offset->transform();
    garaz->popisky.zdroj = stroje.front();
    hra::GUIAnimaceZobrazeni::GUIPrvkyNastaveni popisky;
    popisky.popis = "popisky";
    popisky.GUI = {offset};
    auto* zobraz = rada->AddComponent<hra::GUIAnimaceZobrazeni>();
    zobraz->GUIPrvky = {popisky};
    zobraz->GUIPrvky[0].zobraz = true;
    zobraz->GUIPrvky[0].zobrazCas = 0.3f;
    auto* schovej = rada->AddComponent<hra::GUIAnimaceZobrazeni>();
    schovej->GUIPrvky = {popisky};
    schovej->GUIPrvky[0].schovej = true;
    garaz->popisky.zobrazeniIN = zobraz;
    garaz->popisky.zobrazeniOUT = schovej;
}

eng::RectTransform& Rect(eng::Component& c) { return static_cast<eng::RectTransform&>(c.transform()); }

eng::Image* BarImage(eng::Transform* rodic, const char* jmeno, eng::Vector2 velikost, eng::Vector2 pozice, eng::Color barva) {
    eng::Image* image = eng::DefaultControls::CreateImage(rodic, jmeno, velikost);
    image->SetColor(barva);
    image->SetRaycastTarget(false);
    Rect(*image).SetAnchoredPosition(pozice);
    return image;
}

// One bar: its row (what is hidden when the machine lacks the property), its name, its
// background and over it the fill that the counter runs up. The fill speed is in the bar's own
// units, so the small ranges get a slow one to count up too.
hra::GUIZvetsujHodnotu* BuildBar(eng::Transform* panel, const char* jmeno, int radek, float maximum,
                                 float rychlost = 100) {
    eng::Image* rada = BarImage(panel, jmeno, {360, 34}, {230, -170.f - 40.f * float(radek)}, eng::Color::clear());
    Rect(*rada).SetAnchorMin({0, 1});
    Rect(*rada).SetAnchorMax({0, 1});
    eng::Text* nazev = eng::DefaultControls::CreateText(&rada->transform(), jmeno, "Label", {130, 34});
    nazev->SetFontSize(24);
    nazev->SetRaycastTarget(false);
    Rect(*nazev).SetAnchoredPosition({-115, 0});
    BarImage(&rada->transform(), "Bar", {220, 18}, {70, 0}, kBarPozadi);
    eng::Image* vypln = BarImage(&rada->transform(), "Fill", {220, 18}, {70, 0}, kBarVypln);
    vypln->SetType(eng::ImageType::Filled);
    vypln->SetFillMethod(eng::FillMethod::Horizontal);
    auto* bar = vypln->gameObject().AddComponent<hra::GUIZvetsujHodnotu>();
    bar->progress = vypln;
    bar->cislo = 0;
    bar->cisloMaximum = maximum;
    bar->rychlostProgressu = rychlost;
    return bar;
}

void BuildBars(EngineGarage* garaz, eng::Transform* panel) {
    // Speed, cooling and turbo are raised to the largest over the row when the garage wakes.
    garaz->zvetsujSpeed = BuildBar(panel, "Speed", 0, 0);
    garaz->zvetsujHandling = BuildBar(panel, "Handling", 1, 50);
    garaz->zvetsujStability = BuildBar(panel, "Stability", 2, 100);
    garaz->zvetsujCooling = BuildBar(panel, "Cooling", 3, 0, 3);
    garaz->zvetsujTurbo = BuildBar(panel, "Turbo", 4, 0, 2);
}

// The panel's own background is the swipe area behind its buttons: a swipe steps the row, a
// tap plays. The tap goes first, so the step's reset does not eat it.
void BuildSwipe(Engine* engine, eng::GameObject* panel) {
    panel->GetComponent<eng::Image>()->SetColor(eng::Color::clear());
    auto* drag = panel->AddComponent<hra::GUIDrag>();
    drag->tapDetekce = true;
    engine->UI.GUIDragVyberLitatka = drag;
    auto& pusteni = panel->AddComponent<eng::EventTrigger>()->Get(eng::EventTriggerType::PointerUp);
    pusteni.AddSceneListener(engine, [](Engine& e, eng::PointerEventData&) { e.PlayNaZmeneLitatka(); });
    pusteni.AddSceneListener(engine, [](Engine& e, eng::PointerEventData&) { e.ZmenaLitatka(); });
}

// Keys and pad buttons that press the button while its panel shows.
void Klavesy(eng::Button* b, std::initializer_list<eng::Key> klavesy, std::initializer_list<eng::GamepadButton> pad) {
    if (!b) return;
    auto* onClick = b->gameObject().AddComponent<hra::GUIOnClickTlacitko_V2>();
    for (eng::Key k : klavesy) onClick->klavesa.AddKey(k);
    for (eng::GamepadButton p : pad) onClick->klavesa.AddGamepadButton(p);
    onClick->tlacitko = b;
}

void Umisti(eng::Button* b, eng::Vector2 pozice, eng::Vector2 velikost) {
    if (!b) return;
    Rect(*b).SetAnchoredPosition(pozice);
    Rect(*b).SetSizeDelta(velikost);
}

void Sousede(eng::Button* b, eng::Button* nahoru, eng::Button* dolu, eng::Button* vlevo, eng::Button* vpravo) {
    if (!b) return;
    eng::Navigation n;
    n.mode = eng::NavigationMode::Explicit;
    n.selectOnUp = nahoru;
    n.selectOnDown = dolu;
    n.selectOnLeft = vlevo;
    n.selectOnRight = vpravo;
    b->SetNavigation(n);
}

// A panel that picks among the machines: two choices left and right, Play, Back.
struct Volba {
    eng::Button* vlevo;
    eng::Button* vpravo;
    eng::Button* play;
    eng::Button* zpet;
};

Volba NajdiVolbu(hra::PanelManager* panels, const char* panel, const char* vlevo, const char* vpravo) {
    return {PanelButton(panels, panel, vlevo), PanelButton(panels, panel, vpravo), PanelButton(panels, panel, "Play"),
            PanelButton(panels, panel, "Back")};
}

// The machine in the trigger stands in the middle of the screen, so the buttons keep around
// it: Play under its label, Back in a corner. Keys and pad move between them by direction,
// and the arrows, shoulders and Return press them directly.
void Usporadej(const Volba& v, eng::Vector2 vpravo, eng::Vector2 velikost) {
    Umisti(v.vlevo, {-vpravo.x, vpravo.y}, velikost);
    Umisti(v.vpravo, vpravo, velikost);
    Umisti(v.play, {0, -270}, {320, 70});
    Umisti(v.zpet, {-520, 290}, {180, 56});
    Sousede(v.play, v.vlevo, nullptr, v.vlevo, v.vpravo);
    Sousede(v.vlevo, v.zpet, v.play, nullptr, v.vpravo);
    Sousede(v.vpravo, v.zpet, v.play, v.vlevo, nullptr);
    Sousede(v.zpet, nullptr, v.vlevo, nullptr, v.vpravo);
    using eng::GamepadButton;
    Klavesy(v.vlevo, {eng::Key::Left}, {GamepadButton::DpadLeft, GamepadButton::LeftShoulder});
    Klavesy(v.vpravo, {eng::Key::Right}, {GamepadButton::DpadRight, GamepadButton::RightShoulder});
    Klavesy(v.play, {eng::Key::Return}, {GamepadButton::South});
}

// "Right" brings the machine on the right into the trigger: the row glides left.
void WireGarage(Engine* engine, hra::PanelManager* panels) {
    using namespace panel;
    Volba v = NajdiVolbu(panels, kGaraz, "Left", "Right");
    Usporadej(v, {200, -60}, {90, 70});
    OnClick(v.vpravo, engine, &Engine::GamepadPosunLevy);
    OnClick(v.vlevo, engine, &Engine::GamepadPosunPravy);
    OnClick(PanelButton(panels, kMenu, "Arcade"), engine, [](Engine& e) { e.ZobrazUkazatele(true); });
    OnClick(v.zpet, engine, [](Engine& e) { e.ZobrazUkazatele(false); });
}

// "Events" opens the events on the first one; each event button ends the other first, so
// the scene start returns to the one chosen last.
void WireEvents(Engine* engine, hra::EngineEvent* event, hra::PanelManager* panels) {
    using namespace panel;
    using hra::EngineEvent;
    Volba v = NajdiVolbu(panels, kEventy, "King of the Hill", "Master of Speed");
    Usporadej(v, {220, 180}, {360, 60});
    eng::Button* eventy = PanelButton(panels, kMenu, "Events");
    OnClick(eventy, event, &EngineEvent::ProvedKOTH);
    OnClick(eventy, engine, [](Engine& e) { e.ZobrazUkazatele(true); });
    OnClick(v.zpet, engine, [](Engine& e) { e.ZobrazUkazatele(false); });
    OnClick(v.vlevo, event, [](EngineEvent& e) {
        e.UkonciEventy();
        e.ProvedKOTH();
    });
    OnClick(v.vpravo, event, [](EngineEvent& e) {
        e.UkonciEventy();
        e.ProvedMoS();
    });
    OnClick(v.play, engine, &Engine::Play);
    OnClick(v.zpet, event, &EngineEvent::UkonciEventy);
    if (eng::GameObject* p = panels ? panels->NajdiPanelPodleJmena(kEventy) : nullptr)
        p->GetComponent<eng::Image>()->SetColor(eng::Color::clear());
}

}  // namespace

void BuildGarage(Engine* engine, hra::EngineEvent* event, hra::PanelManager* panels) {
    EngineGarage* garaz = BuildTrigger(engine);
    std::vector<eng::Transform*> stroje = BuildRow(engine, garaz);
    BuildLabels(garaz, stroje);
    if (eng::GameObject* panel = panels ? panels->NajdiPanelPodleJmena(panel::kGaraz) : nullptr) {
        BuildBars(garaz, &panel->transform());
        BuildSwipe(engine, panel);
    }
    WireGarage(engine, panels);
    WireEvents(engine, event, panels);
}

// Seconds between enemies (at full difficulty), traps and collectibles. The calm Explorer sends
// no enemies (a period of 0), so a player can hold still there; Destroyer rams its enemies and
// Defender lives on them, so they come often there. The looks come with the corridor.
void NastavModyArkad(hra::EngineArkady& arkady) {
    auto periody = [](hra::EngineArkady::ModyNastaveni& m, float enemak, float past, float sbirani) {
        m.enemakCekani = enemak;
        m.pastCekani = past;
        m.sbiraniCekani = sbirani;
    };
    periody(arkady.explorer, 0, 25, 6);
    periody(arkady.madness, 2.5f, 20, 5);
    periody(arkady.destroyer, 1.2f, 20, 6);
    periody(arkady.attacker, 1.5f, 20, 6);
    periody(arkady.cannoneer, 1.5f, 25, 6);
    periody(arkady.horizon, 2.5f, 20, 5);
    periody(arkady.defender, 1.2f, 30, 8);
    periody(arkady.KOTH, 1.5f, 15, 4);
    periody(arkady.MOS, 2.5f, 15, 4);
}

}  // namespace scenes
