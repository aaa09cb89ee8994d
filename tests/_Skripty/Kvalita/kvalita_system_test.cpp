// The quality holder: the first-run choice, the safe-quality test, resolution and anti-aliasing.
#include <gtest/gtest.h>

#include "engine/store/prefs.h"
#include "tests/_Skripty/Kvalita/kvalita_fixture.h"

namespace {

using hra::KvalitaSystem;
using C = KvalitaSystem::PozadavkyCpu;
using J = KvalitaSystem::PozadavkyJadra;
using R = KvalitaSystem::PozadavkyRam;
using VR = hra::VR_System::VR;

// Checks how the quality holder picks and limits its graphics step and turns stored levels into
// render settings. Radek builds one row of the table that the first test walks without a holder.
// The other tests set preferences or device data, create a holder, which does part of its work at
// once, and call Init or Step for what waits until the first frame. Several choices are made once
// and remembered in the preferences, so creating a second holder in the same world plays the part
// of the next launch.
KvalitaSystem::DefaultniGrafika Radek(C c, J j, R r, int stupen, bool nedetekuj = false) {
    return {"", nedetekuj, c, j, r, stupen};
}

TEST(KvalitaVyber, WalksTheTableToTheLastMetRow) {
    // The steps 10 to 40 differ from the indexes, which shows that VyberRadek returns the index of
    // a row and not its step.
    const std::vector<KvalitaSystem::DefaultniGrafika> tabulka = {
        Radek(C::MHZ_1400, J::_2, R::MB_900, 10), Radek(C::MHZ_2000, J::_4, R::MB_2000, 20),
        Radek(C::MHZ_2000, J::_4, R::MB_2000, 30, true), Radek(C::MHZ_2400, J::_8, R::MB_2400, 40)};
    const struct {
        const char* popis;
        int mhz, jadra, ram;
        int radek;
    } cases[] = {
        {"meets nothing: row 0", 1000, 1, 512, 0},
        {"0 MHz meets every frequency", 0, 8, 4000, 3},
        {"a met row that is never chosen keeps the previous one", 2100, 4, 2100, 1},
        {"stops at the first unmet row", 2400, 2, 4000, 0},
        {"meets all", 3000, 8, 8000, 3},
    };
    // For 2100 MHz, 4 cores and 2100 MB, rows 0 and 1 are met, row 2 is met but marked as not to
    // be chosen, and row 3 asks for 2400 MHz, so the answer is 1. With 2 cores the walk ends at
    // row 1 and the answer is 0.
    for (const auto& c : cases) EXPECT_EQ(KvalitaSystem::VyberRadek(tabulka, c.mhz, c.jadra, c.ram), c.radek) << c.popis;
}

TEST(KvalitaVyber, PlatformRangesBoundTheFirstRunRow) {
    const struct {
        const char* popis;
        VR mode;
        bool tv;
        int min, max;  // of this platform's field
        int jadra;     // 8 meet every row (index 5), 1 only row 0
        int stupen;
    } cases[] = {
        {"no range outside VR", VR::Vypnuto, false, 2, 3, 8, 5},
        {"Quest: equal bounds always give that row", VR::OculusQuest, false, 2, 2, 1, 2},
        {"Quest: below the minimum", VR::OculusQuest, false, 3, 6, 1, 3},
        {"Quest: above the maximum gives maximum - 1", VR::OculusQuest, false, 0, 4, 8, 3},
        {"Quest: at the maximum stays", VR::OculusQuest, false, 0, 5, 8, 5},
        {"Android TV", VR::Vypnuto, true, 1, 1, 8, 1},
        {"a range beyond the table takes the last row", VR::OculusGo, false, 8, 8, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popis);
        test::KvalitaWorld tw;
        // The mode and the TV flag decide which platform field is read. The first case has
        // neither, so its bounds 2 and 3 have no effect on row 5.
        hra::VR_System::_vr = c.mode;
        hra::PlatformyManager::_tv = c.tv;
        eng::DeviceInfo d;
        // Clock and memory are ample, leaving the core count to decide: 8 cores meet all six rows,
        // 1 core just row 0.
        d.processorFrequencyMHz = 2400;
        d.processorCount = c.jadra;
        d.systemMemoryMB = 8000;
        eng::SystemInfo::Override(d);
        KvalitaSystem* k = tw.Holder([&](KvalitaSystem& k) {
            k.defaultniGrafika = test::SestRadku();
            // The same bounds go into three platform fields through member pointers, so one table
            // can serve all the cases.
            for (int KvalitaSystem::RozsahKvality::*pole : {&KvalitaSystem::RozsahKvality::oculusQuest,
                                                           &KvalitaSystem::RozsahKvality::androidTV,
                                                           &KvalitaSystem::RozsahKvality::oculusGO}) {
                k.minimum.*pole = c.min;
                k.maximum.*pole = c.max;
            }
        });
        k->Init();
        // Row 5 against a maximum of 4 gives 3, yet against a maximum of 5 it stays 5. Row 0
        // against a minimum of 3 is raised to 3.
        EXPECT_EQ(k->StupenGrafiky(), c.stupen);
        EXPECT_EQ(eng::Prefs::GetInt("grafika"), c.stupen);
        EXPECT_EQ(eng::Prefs::GetInt("prvniSpusteni_grafika"), 1);
        // Bounds of 8 point past the last index, 5; that is the one case expected to log it.
        EXPECT_EQ(tw.log().Contains("neni v tabulce"), c.min == 8);
        // The stored step is changed behind the holder's back; a second Init has to keep the step
        // already chosen.
        eng::Prefs::SetInt("grafika", 0);
        k->Init();
        EXPECT_EQ(k->StupenGrafiky(), c.stupen) << "chosen once";
    }
}

TEST(KvalitaBezpecna, ASecondStartBeforeAnyRunDropsToStepZeroOnce) {
    test::KvalitaWorld tw;
    // Each call creates a new holder, and the counting of starts happens during that creation,
    // without Init or a step.
    auto start = [&] {
        return tw.Holder([](KvalitaSystem& k) {
            k.defaultniGrafika = test::SestRadku();
            k.bezpecnaKvalita.aktivni = true;
        });
    };
    eng::Prefs::SetInt("grafika", 4);
    // Not zero, so that the drop to the safe quality visibly resets it.
    eng::Prefs::SetInt("grafika_manualniAA", 2);
    const struct {
        int grafika;
        int pocet;
        bool snizeno;
    } starts[] = {{4, 1, false}, {0, 2, true}, {3, 2, false}};
    // The first start counts 1 and keeps step 4. The second counts 2, drops to 0 and marks the
    // test as passed. The third finds that mark, so the count stays at 2 and the stored 3 is used.
    for (const auto& s : starts) {
        tw.log().Clear();
        KvalitaSystem* k = start();
        EXPECT_EQ(k->StupenGrafiky(), s.grafika);
        EXPECT_EQ(eng::Prefs::GetInt("bezpecnaKvalita_pocetSpusteni"), s.pocet);
        EXPECT_EQ(tw.log().Contains("snizuji kvalitu na minimum"), s.snizeno);
        if (s.snizeno) {
            EXPECT_EQ(eng::Prefs::GetInt("grafika_manualniAA"), 0);
            EXPECT_EQ(eng::Prefs::GetInt("bezpecnaKvalita_prosla"), 1);
        }
        k->gameObject().SetActive(false);
        // Stored before the second start as well, so the 0 seen there comes from the drop and not
        // from the preference.
        eng::Prefs::SetInt("grafika", 3);
    }
}

TEST(KvalitaBezpecna, ARunBetweenStartsEndsTheTest) {
    test::KvalitaWorld tw;
    auto nastav = [](KvalitaSystem& k) {
        k.defaultniGrafika = test::SestRadku();
        k.bezpecnaKvalita.aktivni = true;
    };
    eng::Prefs::SetInt("grafika", 4);
    tw.Holder(nastav);
    // Reports a run between the two starts. Without it the second start would count 2 and drop to
    // step 0, as in the test above.
    KvalitaSystem::BezpecnaKvalitaProsla();
    EXPECT_EQ(tw.Holder(nastav)->StupenGrafiky(), 4);
    EXPECT_EQ(eng::Prefs::GetInt("bezpecnaKvalita_pocetSpusteni"), 1);
}

TEST(KvalitaStupen, AStoredStepOutsideTheStepsIsClamped) {
    // One value below and one above the range: -3 becomes 0 and 9 becomes 5, the last of the six
    // steps.
    for (int ulozeny : {-3, 9}) {
        test::KvalitaWorld tw;
        eng::Prefs::SetInt("grafika", ulozeny);
        KvalitaSystem* k = tw.Holder([](KvalitaSystem& k) { k.defaultniGrafika = test::SestRadku(); });
        EXPECT_EQ(k->StupenGrafiky(), ulozeny < 0 ? 0 : 5);
        EXPECT_TRUE(tw.log().Contains("je mimo 0..5"));
    }
}

TEST(KvalitaRozliseni, StepsSetTheRenderScaleOfThePipeline) {
    const struct {
        int stupen;
        float scale;
        const char* log;
    } cases[] = {{0, 1, "KS: 100%"}, {-1, 0.8f, "KS: 80%"}, {-2, 0.7f, "KS: 70%"},
                 {-3, 0.6f, "KS: 60%"}, {-4, 0.5f, "KS: 50%"}, {-5, 0.9f, nullptr}, {1, 0.9f, nullptr}};
    test::KvalitaWorld tw;
    KvalitaSystem* k = tw.Holder([](KvalitaSystem& k) { k.Pilmo = {eng::GraphicsSettings::renderPipeline()}; });
    for (const auto& c : cases) {
        // A scale that none of the steps sets. Steps -5 and 1 are outside the known -4..0, and
        // finding 0.9 afterwards shows that they left it alone.
        eng::QualitySettings::SetRenderScale(0.9f);
        tw.log().Clear();
        k->NastavRozliseni(c.stupen);
        // The scale is not linear from 0: the first step down goes from 1 to 0.8, and further ones
        // take off 0.1 each, to 0.5 at -4.
        EXPECT_FLOAT_EQ(eng::GraphicsSettings::renderPipeline()->renderScale(), c.scale) << c.stupen;
        EXPECT_TRUE(!c.log || tw.log().Contains(c.log)) << c.stupen;
        EXPECT_TRUE(tw.log().Contains("KvalitaSystem: Rozliseni [ "));
    }
}

TEST(KvalitaRozliseni, TheStoredStepAppliesOnTheFirstFrame) {
    for (int ulozeny : {0, -2}) {
        test::KvalitaWorld tw;
        eng::Prefs::SetInt("grafikaRozliseni", ulozeny);
        tw.Holder([](KvalitaSystem& k) { k.Pilmo = {eng::GraphicsSettings::renderPipeline()}; });
        // The stored step is applied by the first frame, not by the creation.
        tw.Step();
        EXPECT_FLOAT_EQ(eng::QualitySettings::renderScale(), ulozeny == 0 ? 1.f : 0.7f);
        // With 0 the scale is 1 because KvalitaWorld reset it, so the missing log line is what
        // shows that nothing was applied.
        EXPECT_EQ(tw.log().Contains("KS: "), ulozeny != 0) << "0 does nothing";
    }
}

TEST(KvalitaAA, LevelsGiveSampleCounts) {
    const struct {
        int uroven;
        int pipeline, engine;
    } cases[] = {{-1, 1, 0}, {0, 1, 0}, {1, 2, 2}, {2, 4, 4}, {3, 8, 8}, {5, 8, 8}};
    // With a pipeline listed the sample count goes there, otherwise to the engine's own setting.
    // They write "off" differently: 1 for the pipeline, 0 for the engine.
    for (bool pilmo : {true, false}) {
        test::KvalitaWorld tw;
        KvalitaSystem* k = tw.Holder([&](KvalitaSystem& k) {
            if (pilmo) k.Pilmo = {eng::GraphicsSettings::renderPipeline()};
        });
        // Levels outside 0..3 are limited: -1 acts as 0 and 5 as 3.
        for (const auto& c : cases) {
            // NastavManualniAA takes no argument and reads the level from this preference.
            eng::Prefs::SetInt("grafika_manualniAA", c.uroven);
            k->NastavManualniAA();
            if (pilmo) {
                EXPECT_EQ(eng::GraphicsSettings::renderPipeline()->msaaSampleCount(), c.pipeline) << c.uroven;
            } else {
                EXPECT_EQ(eng::QualitySettings::antiAliasing(), c.engine) << c.uroven;
            }
        }
    }
}

TEST(KvalitaAA, EachHeadsetGetsItsFirstRunLevelOnce) {
    using AA = KvalitaSystem::AntialiasingNastaveni::Antialiasing;
    const struct {
        VR mode;
        const char* zarizeni;
        int uroven;
    } cases[] = {{VR::Vypnuto, "", 0}, {VR::OculusQuest, "", 2}, {VR::OculusGo, "", 1},
                 {VR::PimaxPortal, "Pimax Crystal 12K", 3}, {VR::PimaxPortal, "Pimax 5K", 1}};
    // Level and samples are linked by a shift, so x2 is stored as 1, x4 as 2 and x8 as 3. In the
    // last two cases the mode is the same and the device name decides.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zarizeni);
        test::KvalitaWorld tw;
        hra::VR_System::_vr = c.mode;
        eng::DeviceInfo d;
        d.name = c.zarizeni;
        eng::SystemInfo::Override(d);
        auto nastav = [](KvalitaSystem& k) {
            k.antialiasing = {true, AA::x0, AA::x2, AA::x8, AA::x8, AA::x4, AA::x2, AA::x8};
        };
        tw.Holder(nastav);
        tw.Step();
        EXPECT_EQ(eng::Prefs::GetInt("grafika_manualniAA"), c.uroven);
        // No pipeline is listed in this test, so the engine's setting is the one to read; level 2
        // gives 1 << 2 = 4.
        EXPECT_EQ(eng::QualitySettings::antiAliasing(), c.uroven == 0 ? 0 : 1 << c.uroven);
        // Stands for the player's own choice; the next start must not replace it with the
        // headset's level.
        eng::Prefs::SetInt("grafika_manualniAA", 3);
        tw.Holder(nastav);
        tw.Step();
        EXPECT_EQ(eng::Prefs::GetInt("grafika_manualniAA"), 3) << "written once per installation";
    }
}

TEST(KvalitaStupen, EachHeadsetMayHaveItsOwnStepCount) {
    const struct {
        VR mode;
        int pocet;
    } cases[] = {{VR::Vypnuto, 5}, {VR::OculusQuest, 7}, {VR::OculusRift, 5}, {VR::PicoVR, 3}};
    for (const auto& c : cases) {
        test::KvalitaWorld tw;
        hra::VR_System::_vr = c.mode;
        KvalitaSystem* k = tw.Holder([](KvalitaSystem& k) {
            k.defaultniGrafika = test::SestRadku();
            k.pocetStupnuOverride.oculusQuest = 7;
            k.pocetStupnuOverride.picoVR = 3;
            // A negative count means no override, so this headset keeps the general 5.
            k.pocetStupnuOverride.oculusRift = -1;
        });
        // Six rows give a highest step of 5. The override waits for the first frame, so code that
        // runs during creation still sees 5 even where 7 or 3 will apply.
        EXPECT_EQ(k->PocetStupnuGrafiky(), 5) << "the general table's until the first frame";
        tw.Step();
        EXPECT_EQ(k->PocetStupnuGrafiky(), c.pocet) << int(c.mode);
    }
}

}  // namespace
