/*
 * Adds the score displays to panels that already exist and hands their texts and objects to
 * EngineSkore, Engine and small label components, which fill them later. The panels must therefore
 * be built first. Most steps look their panel or child up by name and quietly do nothing when it
 * is absent, so a renamed panel loses its display without an error. The rows themselves come from
 * one loader per mode, set up here separately from the texts that show them.
 */
#include "scenes/menu/zebricek.h"

#include <string>

#include "_Skripty/Externi/Herni Sluzby/SkoreManagerTabulka.h"
#include "_Skripty/GUI/Animace/GUIAnimaceTransform.h"
#include "_Skripty/Panely/PanelManager.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "engine/core/world.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/lokalizace.h"
#include "scenes/menu/panels.h"

namespace scenes {
namespace {

using hra::Engine;
using hra::EngineSkore;

// The component must sit on a UI object: the result is dereferenced without a test.
eng::RectTransform& Rect(eng::Component& c) { return *c.GetComponent<eng::RectTransform>(); }

eng::Text* Sloupec(eng::Transform* rodic, const char* jmeno, float x, eng::TextAnchor zarovnani) {
    eng::Text* t = eng::DefaultControls::CreateText(rodic, "", jmeno, {260, 330});
    t->SetFontSize(24);
    t->SetAlignment(zarovnani);
    // The text does not catch the pointer, so it cannot block a button beneath it.
    t->SetRaycastTarget(false);
    Rect(*t).SetAnchoredPosition({x, -20});
    return t;
}

// Ten lines of ranked names and their scores at the panel's right side.
void TopSeznam(hra::PanelManager* panels, const char* panel, eng::Ref<eng::Text>& jmena, eng::Ref<eng::Text>& skore) {
    eng::GameObject* p = panels->NajdiPanelPodleJmena(panel);
    // Without the panel both references stay as they were, so their reader must allow for empty
    // ones.
    if (!p) return;
    eng::RectTransform* seznam = eng::DefaultControls::CreateRect("Top", &p->transform(), {400, 360});
    seznam->SetAnchoredPosition({420, 0});
    jmena = Sloupec(seznam, "Top Jmena", -60, eng::TextAnchor::UpperLeft);
    skore = Sloupec(seznam, "Top Skore", 130, eng::TextAnchor::UpperRight);
}

// The rows of every mode's table, loaded once per process; the ladder, the top lists and the
// result's best players read them.
void NacteniRadku() {
    eng::GameObject* go = eng::GameObject::Create("Zebricek Nacteni");
    // The end is inclusive and relies on MOS having the highest number; a mode added after it
    // would get no loader.
    for (int m = 0; m <= int(Engine::Mode::MOS); ++m) {
        auto* view = go->AddComponent<hra::SkoreManagerTabulka>();
        view->popis = Engine::JmenoModu(Engine::Mode(m));
        // The table's index is the mode's own number, so reordering the modes would point each
        // loader at another table.
        view->nastaveni.indexTabulky = m;
        view->nacteni.automaticky = true;
        view->nacteni.vynutNacteni = false;
        view->nacteni.skorePoslanoCekej = false;
        // These loaders only fetch rows and have no texts to fill.
        view->vyplneni.automaticky = false;
    }
}

// One table per phrase, all under a single parent object.
void Lokalizace(EngineSkore& s) {
    eng::Transform* rodic = &eng::GameObject::Create("Lokalizace Skore")->transform();
    s.lokalizace.bestAgain = Tabulka(rodic, "BEST AGAIN!");
    s.lokalizace.best = Tabulka(rodic, "BEST!");
    s.lokalizace.yourScoreWasOvercomed = Tabulka(rodic, "YOUR SCORE WAS OVERCOMED");
    s.lokalizace.sScoreOvercomed = Tabulka(rodic, "'s SCORE OVERCOMED");
    s.lokalizace.bestPlayers = Tabulka(rodic, "BEST PLAYERS");
}

// The result's text takes the best players above the score, so it gets the panel's left side.
void VysledekVlevo(hra::PanelManager* panels, const char* panel) {
    eng::Transform* t = PanelChild(panels, panel, "Skore");
    // A panel without this text is left as it is.
    if (!t) return;
    auto& rt = static_cast<eng::RectTransform&>(*t);
    rt.SetSizeDelta({460, 560});
    rt.SetAnchoredPosition({-380, -20});
}

// A new best lights the flames under the score and sets the record label pulsing.
void NovyRekord(Engine* engine, EngineSkore& s, hra::PanelManager* panels) {
    // The flames and the pulse are set up one after the other; a missing panel skips both, a
    // missing label only the pulse.
    eng::GameObject* konec = panels->NajdiPanelPodleJmena(panel::kKonecHry);
    if (!konec) return;
    eng::Image* trysky = eng::DefaultControls::CreateImage(&konec->transform(), "Trysky", {420, 16});
    trysky->SetColor({1, 0.55f, 0.1f, 0.9f});
    trysky->SetRaycastTarget(false);
    // Level with the lower edge of the result's text: that box is 560 high around y -20, so it
    // ends at -300, at the same x of -380.
    Rect(*trysky).SetAnchoredPosition({-380, -300});
    // Hidden from the start, and reached afterwards through the reference stored below.
    trysky->gameObject().SetActive(false);
    s.ostatni.trysky = &trysky->gameObject();
    eng::Transform* best = PanelChild(panels, panel::kKonecHry, "Best");
    if (!best) return;
    auto* pulz = best->gameObject().AddComponent<hra::GUIAnimaceTransform>();
    // Idle until a record switches it on.
    pulz->aktivni = false;
    // Keeps the pulse running at its own pace when the game's time is slowed or stopped.
    pulz->unscaledTime = true;
    pulz->typAnimace = hra::GUIAnimaceTransform::TypAnimace::Scale;
    pulz->rychlostAnimace = 5;
    pulz->rozsahAnimace = 0.08f;
    // Appended to the list, so a second build would add a second animation.
    engine->UI.animacePadlRekord.push_back(pulz);
}

// Under each event's button its stored best, from the event's keeper.
void NejlepsiEventu(Engine* engine, hra::PanelManager* panels) {
    struct Event {
        const char* tlacitko;
        hra::NejlepsiSkoreManager_V2* nsm;
    } eventy[] = {{"King of the Hill", engine->NSM.koth.get()}, {"Master of Speed", engine->NSM.mos.get()}};
    for (const Event& e : eventy) {
        eng::Transform* b = PanelChild(panels, panel::kEventy, e.tlacitko);
        if (!b) continue;
        // Made a sibling of the button, not its child, so both positions are measured in the same
        // parent. At a fifth, the box of 1600 by 120 covers 320 by 24 and the font of 100 looks
        // like 20.
        eng::Text* t = eng::DefaultControls::CreateText(b->parent(), "", std::string(e.tlacitko) + " Best", {1600, 120});
        t->SetFontSize(100);
        t->SetAlignment(eng::TextAnchor::MiddleLeft);
        t->SetRaycastTarget(false);
        eng::RectTransform& rt = Rect(*t);
        // The label's own size tag is large; the label is drawn at a fifth.
        rt.SetLocalScale(eng::Vector3(0.2f));
        // Measured from the button: with a drawn width of 320, the label spans 180 to 500 to the
        // right of the button's centre.
        rt.SetAnchoredPosition(static_cast<eng::RectTransform&>(*b).anchoredPosition() + eng::Vector2{340, 0});
        auto* popis = t->gameObject().AddComponent<hra::TextNSMPopis>();
        popis->nsm = e.nsm;
        popis->text = t;
    }
}

}  // namespace

void BuildZebricek(Engine* engine, EngineSkore* s, hra::PanelManager* panels) {
    Lokalizace(*s);
    TopSeznam(panels, panel::kGaraz, s->arkady.jmeno, s->arkady.skore);
    TopSeznam(panels, panel::kEventy, s->eventy.jmeno, s->eventy.skore);
    eng::GameObject* garaz = panels->NajdiPanelPodleJmena(panel::kGaraz);
    // Finds the garage's own entry by comparing objects, and hangs the refill of the top list on
    // it. The mode is read when the listener runs, so the list follows the mode chosen at that
    // time, not the one at build.
    for (auto& p : panels->panely)
        if (garaz && p.panel.get() == garaz)
            p.metody.AddSceneListener(s, [](EngineSkore& skore) { skore.VratTopSeznam(int(Engine::mode)); });
    NacteniRadku();
    for (const char* p : {panel::kKonecHry, panel::kKonecHryEvent}) VysledekVlevo(panels, p);
    NovyRekord(engine, *s, panels);
    NejlepsiEventu(engine, panels);
}

}  // namespace scenes
