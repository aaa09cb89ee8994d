// The adapting interface: every visibility rule of the real menu scene applied once, as at its
// load, and one menu frame with the mission list following the selection, its end hint, a copy
// every frame and a running countdown, against the same frame without those components.
// Reports CPU time and checks that a steady frame makes no heap allocation.
#include <benchmark/benchmark.h>

#include "bench/support/allocation_counter.h"
#include "bench/support/game_world.h"

#include "_Skripty/GUI/ScrollRect/GUIScrollRectIndikator.h"
#include "_Skripty/GUI/ScrollRect/GUIScrollRectOvladani.h"
#include "_Skripty/GUI/Text/GUIKopirujText.h"
#include "_Skripty/GUI/Text/GUIOdpocet.h"
#include "_Skripty/GUI/Zobrazeni/GUIZobrazSchovej_V2.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "engine/ui/ui.h"

namespace {

bool Start(eng::World& world) { return bench::StartGameInMenu(world); }

void BM_MenuRulesAtLoad(benchmark::State& state) {
    eng::World* world = bench::SharedMenu<Start>();
    if (!world) {
        state.SkipWithError("the menu did not start");
        return;
    }
    std::vector<hra::GUIZobrazSchovej_V2*> pravidla = eng::FindObjectsOfType<hra::GUIZobrazSchovej_V2>(true);
    for (auto _ : state)
        for (hra::GUIZobrazSchovej_V2* p : pravidla) benchmark::DoNotOptimize(p->Proved());
    state.counters["rules"] = double(pravidla.size());
    if (pravidla.empty()) state.SkipWithError("the menu has no rules");
}
BENCHMARK(BM_MenuRulesAtLoad)->Unit(benchmark::kMicrosecond);

constexpr double kFrame = 1.0 / 90.0;

// A canvas with a list of twelve buttons in a scroll view, with or without the components.
struct Menu {
    eng::World world;
    explicit Menu(bool komponenty) {
        eng::SetConsoleLog(false);
        eng::Canvas* canvas = eng::DefaultControls::CreateCanvas("Canvas");
        eng::EventSystem* es = eng::DefaultControls::CreateEventSystem();
        eng::ScrollRect* scroll = eng::DefaultControls::CreateScrollView(&canvas->transform(), "Seznam", {890, 235});
        scroll->content()->SetSizeDelta({0, 360});
        std::vector<eng::Button*> tlacitka;
        for (int i = 0; i < 12; ++i)
            tlacitka.push_back(eng::DefaultControls::CreateButton(scroll->content(), "Mission", "Mission"));
        eng::Text* zdroj = eng::DefaultControls::CreateText(&canvas->transform(), "Explorer", "Stroj");
        eng::Text* cil = eng::DefaultControls::CreateText(&canvas->transform(), "", "Podtitulek");
        eng::Text* cislo = eng::DefaultControls::CreateText(&canvas->transform(), "", "Odpocet");
        eng::Text* sipka = eng::DefaultControls::CreateText(&canvas->transform(), "^", "Hint");
        es->SetSelectedGameObject(&tlacitka[10]->gameObject());
        if (komponenty) Pridej(scroll, zdroj, cil, cislo, sipka);
        // Past the hint's first fade out, which starts its routine once.
        for (int i = 0; i < 60; ++i) world.Frame(kFrame);
    }
    void Pridej(eng::ScrollRect* scroll, eng::Text* zdroj, eng::Text* cil, eng::Text* cislo, eng::Text* sipka) {
        eng::GameObject* kjn = eng::GameObject::Create("Joysticky");
        kjn->SetActive(false);
        hra::KonfigurujJoystickyNastaveni::instance = kjn->AddComponent<hra::KonfigurujJoystickyNastaveni>();
        hra::KonfigurujJoystickyNastaveni::instance->typOvladani = hra::KonfigurujJoystickyNastaveni::TypOvladani::Tlacitkove;
        auto* o = scroll->gameObject().AddComponent<hra::GUIScrollRectOvladani>();
        o->scrollRect = scroll;
        o->pocetSloupcuTlacitek = 4;
        // Slow, so the view still moves in every measured frame.
        o->rychlostPosunu = 0.0001f;
        auto* hint = sipka->gameObject().AddComponent<hra::GUIScrollRectIndikator>();
        hint->scrollRect = scroll;
        cil->gameObject().SetActive(false);
        auto* k = cil->gameObject().AddComponent<hra::GUIKopirujText>();
        k->aktualizaceTextu = hra::GUIKopirujText::AktualizaceTextu::KazdySnimek;
        k->zdrojovyText = zdroj;
        k->cilovyText = cil;
        cil->gameObject().SetActive(true);
        auto* odpocet = cislo->gameObject().AddComponent<hra::GUIOdpocet>();
        odpocet->text = cislo;
        odpocet->cas = 1e6f;
        odpocet->pocetDesetinnychMist = 1;
        odpocet->Proved(0);
    }
    ~Menu() { hra::KonfigurujJoystickyNastaveni::instance = nullptr; }
};

void MenuFrame(benchmark::State& state, bool komponenty) {
    Menu menu(komponenty);
    long before = bench::HeapAllocations();
    for (auto _ : state) menu.world.Frame(kFrame);
    long made = bench::HeapAllocations() - before;
    state.counters["allocations_per_frame"] = double(made) / double(state.iterations());
    if (made != 0) state.SkipWithError("a menu frame allocated on the heap");
}

// The difference of the two is the components' time.
void BM_MenuFrameWithoutComponents(benchmark::State& state) { MenuFrame(state, false); }
void BM_MenuFrameScrollHintCopyCountdown(benchmark::State& state) { MenuFrame(state, true); }
BENCHMARK(BM_MenuFrameWithoutComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuFrameScrollHintCopyCountdown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
