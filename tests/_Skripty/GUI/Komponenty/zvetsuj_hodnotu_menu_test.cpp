// The garage bars of the real menu scene count up to the parked machine's values when the
// garage opens, instead of showing them at once.
#include "_Skripty/_Engine/Engine/EngineGarage.h"
#include "engine/ui/image.h"
#include "tests/_Skripty/GUI/hra_fixture.h"

namespace {

// Opens the garage from the real menu and samples the fill of its three bars right away, 0.1 s
// later and after 3 more seconds. The fills must start below their targets, grow, and end exactly
// on them.
class GarazVMenu : public test::HraWorld {};

TEST_F(GarazVMenu, BarsCountUpToTheMachinesValues) {
    Spust();
    Stiskni(scenes::panel::kMenu, "Arcade");
    ASSERT_EQ(Panel(), scenes::panel::kGaraz);
    hra::EngineGarage* g = hra::EngineGarage::instance;
    ASSERT_NE(g, nullptr);
    std::vector<hra::GUIZvetsujHodnotu*> bary;
    for (auto* bar : {&g->zvetsujSpeed, &g->zvetsujHandling, &g->zvetsujStability}) {
        ASSERT_TRUE(*bar);
        bary.push_back(bar->get());
    }
    auto vypln = [](hra::GUIZvetsujHodnotu* b) { return b->progress->fillAmount(); };
    // The target is the number's place in its range, held within 0 and 1: 300 in a range from 0 to
    // 600 would give 0.5.
    auto cil = [](hra::GUIZvetsujHodnotu* b) {
        return eng::Clamp01((b->cislo - b->cisloMinimum) / (b->cisloMaximum - b->cisloMinimum));
    };
    for (hra::GUIZvetsujHodnotu* b : bary) {
        // A target near 0 would leave no visible counting to check, so the bar must have some way
        // to go.
        ASSERT_GT(cil(b), 0.1f) << b->gameObject().name();
        EXPECT_LT(vypln(b), cil(b)) << b->gameObject().name() << ": still counting right after opening";
    }
    std::vector<float> predtim;
    for (hra::GUIZvetsujHodnotu* b : bary) predtim.push_back(vypln(b));
    tw.StepSeconds(0.1);
    for (std::size_t i = 0; i < bary.size(); ++i) {
        EXPECT_GT(vypln(bary[i]), predtim[i]) << bary[i]->transform().parent()->name() << " moves on";
    }
    tw.StepSeconds(3);
    for (hra::GUIZvetsujHodnotu* b : bary) EXPECT_FLOAT_EQ(vypln(b), cil(b)) << b->transform().parent()->name();
}

}  // namespace
