/*
 * Polls the engine every frame and rewrites the cockpit texts, while a small state machine climbs
 * the sorted score list of EngineSkore. Arkady compares the score with the current rung's maximum;
 * on reaching it, NastavTextKokpitu builds the message for that rung and then NastavDalsiMetu
 * loads the next. indexSoucasnehoSkore is already one past the rung being chased, so the message
 * must be built before the index advances. zobrazJednou marks a rung as reported until the next
 * one is loaded.
 */
#include "_Skripty/_Engine/Engine/EngineKokpit.h"

#include <array>
#include <vector>

#include "_Skripty/Externi/Herni Sluzby/HerniSluzbyManager.h"
#include "_Skripty/Managery/AchievementyManager_V2.h"
#include "_Skripty/VR/VR_System.h"
#include "_Skripty/_Engine/Engine/ChovaniKamery.h"
#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Engine/EngineMise.h"
#include "_Skripty/_Engine/Engine/EngineProstrediCustom.h"
#include "_Skripty/_Engine/Engine/EngineSkore.h"
#include "_Skripty/_Engine/Engine/EngineZvuky.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/util/log.h"

namespace hra {
namespace {

// Indexed by the number of Engine::mode, so the order must follow the enum. KOTH and MOS, numbers
// 7 and 8, have no entry. The strings are keys for AchievementSplnen and must keep their exact
// spelling.
constexpr std::array<const char*, 7> kBestWeek = {"Best Week Explorer", "Best Week Madness", "Best Week Destroyer",
                                                  "Best Week Attacker", "Best Week Canoner",  "Best Week Horizon",
                                                  "Best Week Defender"};

// The member pointer lets a caller name a table without checking that EngineSkore exists; without
// it the table is null. The result may refer to en, which is a temporary when a literal is passed,
// so copy it within the same expression.
const std::string& Preloz(eng::Ref<GUILokalizaceText> EngineSkore::Lokalizace::*tabulka, const std::string& en) {
    const EngineSkore* s = EngineSkore::instance;
    return GUILokalizaceText::Preloz(s ? (s->lokalizace.*tabulka).get() : nullptr, en);
}

const std::string& PrelozEngine(eng::Ref<GUILokalizaceText> Engine::Lokalizace::*tabulka, const std::string& en) {
    const Engine* e = Engine::instance;
    return GUILokalizaceText::Preloz(e ? (e->lokalizace.*tabulka).get() : nullptr, en);
}

// Searching backwards from position 0 can match only at the very start. An empty zacatek matches
// any text.
bool ZacinaNa(const std::string& text, const std::string& zacatek) { return text.rfind(zacatek, 0) == 0; }

// The run's score is compared only at full difficulty in the generated world.
bool RunSrovnatelny() {
    // Without an Engine the difficulty counts as reduced, so the run is not compared; without
    // EngineProstrediCustom the world counts as generated.
    const bool snizena = !Engine::instance || Engine::instance->ObtiznostSnizena();
    const bool custom = EngineProstrediCustom::instance && EngineProstrediCustom::instance->aktivni;
    return !snizena && !custom;
}

void OdemkniNejlepsiTyden() {
    const int mode = int(Engine::mode);
    if (mode < 0 || mode >= int(kBestWeek.size()) || !AchievementyManager_V2::instance) return;
    AchievementyManager_V2::instance->AchievementSplnen(kBestWeek[mode]);
}

}  // namespace

void EngineKokpit::Awake() {
    instance = this;
    tr = &transform();
    if (arkady.textPadlrekord) arkady.textPadlrekord->SetText("");
    PastKonec();
    indexSoucasnehoSkore = 0;
}

void EngineKokpit::Start() {
    if (vlastnosti.progress) vlastnosti.progress->gameObject().SetActive(false);
}

void EngineKokpit::Update() {
    SchovaniPauza();
    Ostatni();
    Arkady();
}

void EngineKokpit::PastKonec() {
    if (past.panel) past.panel->SetActive(false);
    if (past.lebka) past.lebka->SetActive(false);
    if (past.progress) past.progress->SetFillAmount(0);
}

// Showing enables every canvas and renderer found, even one that was disabled on its own before
// the hiding.
void EngineKokpit::Zobrazeni(bool zobraz) {
    for (eng::Canvas* c : gameObject().GetComponentsInChildren<eng::Canvas>()) c->SetEnabled(zobraz);
    for (eng::Renderer* r : gameObject().GetComponentsInChildren<eng::Renderer>()) r->SetEnabled(zobraz);
}

void EngineKokpit::NastavDalsiMetu() {
    const EngineSkore* skore = EngineSkore::instance;
    if (!skore) return;
    const auto& l = skore->TrizenySeznamSkore();
    const int i = indexSoucasnehoSkore;
    GUIZvetsujHodnotu* zbyva = arkady.zbyvaskore.get();
    // An empty list ends here at once. After the last rung zobrazJednou keeps the true value set
    // by Arkady, so nothing more is reported.
    if (i >= int(l.size())) {
        if (zbyva && zbyva->progress) zbyva->progress->SetEnabled(false);
        if (arkady.souper) arkady.souper->SetEnabled(false);
        if (arkady.avatar) arkady.avatar->SetEnabled(false);
        eng::Log("Posledni meta");
        return;
    }
    if (zbyva) {
        // The bar spans one rung: with scores 100 and 250, index 1 makes it run from 100 to 250.
        // The first rung keeps the minimum the bar already has.
        if (i > 0) zbyva->cisloMinimum = float(l[i - 1].skore);
        zbyva->cisloMaximum = float(l[i].skore);
    }
    if (arkady.souper) arkady.souper->SetText(BezTagu(l[i].jmeno));
    if (arkady.avatar) {
        // A rung without an avatar hides the picture, so the previous opponent's does not stay
        // beside the new name.
        arkady.avatar->gameObject().SetActive(l[i].avatar != nullptr);
        if (l[i].avatar) arkady.avatar->SetTexture(l[i].avatar);
    }
    zobrazJednou = false;
    indexSoucasnehoSkore = i + 1;
}

// l[i - 1] is the rung just reached. With n = 3, i = 3 gives the best message and i = 2 the one
// for l[1]. EngineSkore::instance must exist; NastavTextKokpitu checks it.
std::string EngineKokpit::ZpravaRekordu(int n, int i) const {
    const auto& l = EngineSkore::instance->TrizenySeznamSkore();
    const std::string hrac = JmenoHraceVelkymi();
    const bool oculus = VR_System::MamOculus();
    // A list with a single rung never gives the best message; it falls through to the overcome
    // messages.
    if (n > 1 && i == n) {
        const bool znovu = ZacinaNa(l[i - 1].jmeno, hrac);
        if (oculus || VR_System::MamNoloSonic())
            return znovu ? Preloz(&EngineSkore::Lokalizace::bestAgain, "BEST AGAIN!") : Preloz(&EngineSkore::Lokalizace::best, "BEST!");
        return znovu ? "BEST THIS WEEK AGAIN!" : "BEST THIS WEEK!";
    }
    // Covers index 0, before any rung was loaded, and an index past the list; the empty result
    // leaves the shown text alone.
    if (i - 1 < 0 || i - 1 > n - 1) return {};
    const std::string& jmeno = l[i - 1].jmeno;
    // The exact match must be tested first, since a name equal to the player's would also pass the
    // prefix test below.
    if (jmeno == hrac) {
        return oculus ? Preloz(&EngineSkore::Lokalizace::yourScoreWasOvercomed, "YOUR SCORE WAS OVERCOMED")
                      : PrelozEngine(&Engine::Lokalizace::overcomedSkoreWeek, "YOUR WEEK SCORE WAS OVERCOMED");
    }
    if (ZacinaNa(jmeno, hrac)) return PrelozEngine(&Engine::Lokalizace::overcomedSkore, "YOUR CURRENT SCORE WAS OVERCOMED");
    return BezTagu(jmeno) +
           (oculus ? Preloz(&EngineSkore::Lokalizace::sScoreOvercomed, "'s SCORE OVERCOMED") : std::string("'s WEEK SCORE OVERCOMED"));
}

void EngineKokpit::NastavTextKokpitu() {
    if (!EngineSkore::instance) return;
    if (EngineZvuky::instance) EngineZvuky::instance->ProvedOneShot(EngineZvuky::instance->meta);
    const int n = int(EngineSkore::instance->TrizenySeznamSkore().size());
    const int i = indexSoucasnehoSkore;
    const std::string zprava = ZpravaRekordu(n, i);
    if (n > 1 && i == n) OdemkniNejlepsiTyden();
    if (!zprava.empty() && arkady.textPadlrekord) arkady.textPadlrekord->SetText(zprava);
    // Two blink routines would toggle the same object against each other, so the old one is
    // stopped first.
    StopRoutine(blikani_);
    blikani_ = StartRoutine(BlikaniRekordu());
    // Comes last because it advances the index that the message and the achievement were judged
    // by.
    NastavDalsiMetu();
}

// Scaled time: the blink pauses with the game.
eng::Routine EngineKokpit::BlikaniRekordu() {
    eng::GameObject* text = arkady.textPadlrekord ? &arkady.textPadlrekord->gameObject() : nullptr;
    if (!text) co_return;
    text->SetActive(true);
    // Ten toggles of 0.2 s take 2 s; the text is switched on before and after them, so the message
    // stays visible.
    for (int k = 0; k < 10; ++k) {
        co_await eng::WaitSeconds(0.2f);
        text->SetActive(!text->activeSelf());
    }
    text->SetActive(true);
}

void EngineKokpit::SchovaniPauza() {
    if (!ChovaniKamery::kameraKabina) return;
    const float meritko = eng::Time::timeScale();
    // Only exactly 0 and 1 change the state, so slow motion such as 0.5 neither hides nor shows
    // the display. The pauza flag limits the walk through the children to one per change.
    if (meritko == 0 && !pauza) {
        pauza = true;
        Zobrazeni(false);
    } else if (meritko == 1 && pauza) {
        pauza = false;
        Zobrazeni(true);
    }
}

void EngineKokpit::Ostatni() {
    if (!vlastnosti.rychlost) return;
    const Litatko* l = Engine::soucasneLitatko.get();
    const float let = l ? l->RychlostLetu() : 0;
    // Undoes the world scale and follows the time scale: a flight speed of 60 with nasobicVelikost
    // 0.5 shows 120, or 60 at half time. -1 stands for no machine or no forward speed and gives an
    // empty text.
    const int rychlost = let > 0 ? int(let / Engine::nasobicVelikost * eng::Time::timeScale()) : -1;
    if (rychlost == zobrazenaRychlost_) return;
    zobrazenaRychlost_ = rychlost;
    vlastnosti.rychlost->SetText(rychlost < 0 ? std::string() : std::to_string(rychlost));
}

void EngineKokpit::Arkady() {
    Engine* e = Engine::instance;
    if (!e || !e->startHry || EngineMise::hrajuMise) return;
    GUIZvetsujHodnotu* zbyva = arkady.zbyvaskore.get();
    if (zbyva) zbyva->cislo = float(e->skore);
    if (arkady.skore && e->skore != zobrazeneSkore_) {
        zobrazeneSkore_ = e->skore;
        arkady.skore->SetText(std::to_string(e->skore));
    }
    if (zobrazJednou || !zbyva) return;
    // A maximum of 0 or less is not treated as a rung. One rung is handled per frame: a score of
    // 300 over rungs 100 and 250 reports the second on the next frame.
    if (zbyva->cislo >= zbyva->cisloMaximum && zbyva->cisloMaximum > 0 && RunSrovnatelny()) {
        // Must be set before the call, because NastavDalsiMetu clears it; the other way round the
        // ladder would stop after one rung.
        zobrazJednou = true;
        NastavTextKokpitu();
    }
}

}  // namespace hra
