/*
 * Unlocks achievements by name from three kinds of source: counters kept in the preferences across
 * runs, the score of the run just ended, and a flag raised by a coroutine that watches the body
 * frame by frame. Start loads the stored trap count and PocetPastiAchievement writes it back, so
 * in between the field holds the current value. The watcher has to be started through
 * NoMoveKontrola, and AchKonecLevelu later turns everything gathered into unlocks and one send to
 * the server.
 */
#include "_Skripty/_Engine/Engine/EngineAchievementy.h"

#include "_Skripty/_Engine/Engine/Engine.h"
#include "_Skripty/_Engine/Litatko/Litatko.h"
#include "engine/store/prefs.h"

namespace hra {
namespace {

constexpr const char* kKlicPasti = "pocetPasti";
constexpr const char* kKlicLitatka = "predchoziLitatka";

// Counts pieces as separators plus one, so a trailing separator adds an empty last piece: "A;B;"
// gives 3.
int PocetCasti(const std::string& text, char oddelovac) {
    int n = 1;
    for (char c : text) n += c == oddelovac;
    return n;
}

}  // namespace

void EngineAchievementy::Awake() {
    celkovyPocetLitatek = 0;
    for (eng::GameObject* go : eng::GameObject::FindGameObjectsWithTag("Player")) celkovyPocetLitatek += go->activeInHierarchy();
}

void EngineAchievementy::Start() {
    am = AchievementyManager_V2::instance;
    if (Engine::instance) engineTr = &Engine::instance->transform();
    pocetPasti = eng::Prefs::GetInt(kKlicPasti, 0);
}

void EngineAchievementy::NoMoveKontrola() {
    // Two watchers running together would both add the frame time to the same counter and reach
    // the limit too early.
    StopRoutine(kontrola_);
    kontrola_ = StartRoutine(NoMove());
}

// Forward flight does not count: 5 s without steering, the wait before the start included.
eng::Routine EngineAchievementy::NoMove() {
    while (true) {
        // Start leaves engineTr empty when no Engine existed yet, so the instance is asked again
        // here. With neither, the frame is skipped and the counter keeps its value.
        eng::Transform* t = engineTr ? engineTr.get() : (Engine::instance ? &Engine::instance->transform() : nullptr);
        if (t) {
            const eng::Vector2 p{t->position().x, t->position().y};
            const eng::Vector2 d = p - predchoziPozice;
            // Compares the squared length, so the limit is a move of 0.00001 units in one frame.
            if (d.x * d.x + d.y * d.y < 1e-10f) {
                noMovePocitadlo += eng::Time::deltaTime();
                // The flag stays up once set: later steering clears the counter but not the
                // result.
                if (noMovePocitadlo >= kNoMoveCas) noMoveSplnen = true;
            } else {
                noMovePocitadlo = 0;
            }
            predchoziPozice = p;
        }
        co_await eng::NextFrame{};
    }
}

void EngineAchievementy::Splnen(const char* nazev) {
    if (AchievementyManager_V2* a = am ? am.get() : AchievementyManager_V2::instance) a->AchievementSplnen(nazev);
}

void EngineAchievementy::AchKonecLevelu() {
    if (destSplnen) Splnen("Reach the rain");
    if (noMoveSplnen) Splnen("No move");
    PocetPastiAchievement();
    ZiskaneBodyAchievement();
    PocetLitatekAchievement();
    // Sent last, so that the unlocks made just above are already with the keeper.
    if (AchievementyManager_V2* a = am ? am.get() : AchievementyManager_V2::instance) a->PosliAchievementyNaServer();
}

void EngineAchievementy::PocetPastiAchievement() {
    eng::Prefs::SetInt(kKlicPasti, pocetPasti);
    if (pocetPasti > 0) Splnen("Get the trap");
    if (pocetPasti > 4) Splnen("Collect 5 traps");
}

void EngineAchievementy::ZiskaneBodyAchievement() {
    const int s = Engine::instance ? Engine::instance->skore : 0;
    constexpr int kPrahy[] = {100, 200, 300, 400, 500, 1000};
    constexpr const char* kNazvy[] = {"100 points", "200 points", "300 points", "400 points", "500 points", "1000 points"};
    // Every threshold reached is reported, not just the highest: a score of 350 unlocks 100, 200
    // and 300.
    for (int i = 0; i < 6; ++i)
        if (s >= kPrahy[i]) Splnen(kNazvy[i]);
    const Litatko* l = Engine::soucasneLitatko.get();
    const std::string stroj = l ? l->gameObject().name() : std::string();
    if (s >= 500 && stroj == "Litatko Quadroptera") Splnen("Earn 500 with quadcopter");
    if (s >= 1000 && stroj == "Litatko Rogalo") Splnen("Earn 1000 with hang-glider");
}

// A machine whose name is contained in the list, even in a longer name, counts as flown.
void EngineAchievementy::PocetLitatekAchievement() {
    const Litatko* l = Engine::soucasneLitatko.get();
    if (!l) return;
    const std::string jmeno = l->gameObject().name();
    std::string predchozi = eng::Prefs::GetString(kKlicLitatka);
    // A machine already listed ends the test here, so the two thresholds below are checked only
    // when a new one is added.
    if (predchozi.find(jmeno) != std::string::npos) return;
    predchozi += jmeno + ";";
    // Each name ends with a semicolon, so the empty last piece is taken off: "A;B;" has 3 pieces
    // and means 2 machines.
    const int pocet = PocetCasti(predchozi, ';') - 1;
    if (pocet > 4) Splnen("Play with 5 planes");
    if (pocet >= celkovyPocetLitatek) Splnen("Play with all planes");
    eng::Prefs::SetString(kKlicLitatka, predchozi);
}

}  // namespace hra
