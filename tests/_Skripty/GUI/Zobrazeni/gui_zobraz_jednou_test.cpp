// Show-once hints: the seen key, the minimum time before a press counts, the timed hide in real
// time, the pause and the time scale given back, and the companion sets.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "_Skripty/GUI/Zobrazeni/GUIZobrazJednou.h"
#include "engine/input/scripted_input.h"
#include "engine/store/prefs.h"
#include "tests/support/seen_once.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIZobrazJednou;
using Zobrazeni = GUIZobrazJednou::PomocneObjekty::Zobrazeni;

class ZobrazJednou : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene needs a known name, because a hint can make it part of its key.
        tw.Register("Menu", [] {});
        tw.Load("Menu");
    }
    // The time scale is global and a pausing hint sets it to 0, so a test that stops halfway must
    // not leave the next one frozen.
    void TearDown() override { eng::Time::SetTimeScale(1); }

    // A hint on an object named Hint1, configured while inactive and then woken.
    GUIZobrazJednou* Hint(const std::function<void(GUIZobrazJednou&)>& nastav = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Hint1");
        // Inactive while nastav runs, so that the key, the pause and the companion sets are
        // complete before the hint wakes.
        go->SetActive(false);
        auto* h = go->AddComponent<GUIZobrazJednou>();
        if (nastav) nastav(*h);
        go->SetActive(true);
        // The first frame decides whether the hint stays or hides as already seen, so callers get
        // it after that decision.
        tw.Step();
        return h;
    }
    void Skript(const std::string& s) {
        std::string error;
        ASSERT_TRUE(eng::ScriptedInput::Install(s, error)) << error;
    }
    double Ted() const { return eng::Time::realtimeSinceStartup(); }
    // Script times are absolute on the real-time clock, which keeps running from case to case. An
    // offset therefore has to be added to the present moment when the script is written.
    std::string Za(double s) const { return std::to_string(Ted() + s); }

    // Declared before the world, so it is constructed first and destroyed last.
    test::FirstVisit poprve;
    test::TestWorld tw;
};

TEST_F(ZobrazJednou, TheKeyTakesTheSceneNameAndThePostfixWhenAsked) {
    struct Case {
        bool scena;
        const char* postfix;
        // The key is a fixed prefix, the object's name, then the scene's name if asked, then the
        // postfix: Hint1, Menu and _v2 join to Hint1Menu_v2 with nothing between the first two.
        const char* klic;
    } cases[] = {
        {false, "", "guiZobrazJednou_Hint1"},
        {true, "", "guiZobrazJednou_Hint1Menu"},
        {false, "_v2", "guiZobrazJednou_Hint1_v2"},
        {true, "_v2", "guiZobrazJednou_Hint1Menu_v2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klic);
        GUIZobrazJednou* h = Hint([&](GUIZobrazJednou& z) {
            z.jmenoSceny = c.scena;
            z.postfix = c.postfix;
        });
        EXPECT_EQ(h->Klic(), c.klic);
        EXPECT_EQ(eng::Prefs::GetInt(c.klic), 1) << "written the moment it shows";
        eng::DestroyImmediate(&h->gameObject());
    }
}

TEST_F(ZobrazJednou, APressCountsOnlyAfterTheMinimumTimeAndTheNextStartHidesAtOnce) {
    // Two presses, one before and one after the minimum time. The checks at about 1.5 s and 2.7 s
    // fall after each of them, so the first must have been dropped and not kept for later.
    Skript(Za(1.0) + " key down Space\n" + Za(1.1) + " key up Space\n" + Za(2.5) + " key down Space\n" + Za(2.6) +
           " key up Space\n");
    GUIZobrazJednou* h = Hint();
    tw.StepSeconds(1.5);
    EXPECT_TRUE(h->gameObject().activeSelf()) << "the press at 1 s is ignored";
    EXPECT_TRUE(h->Zobrazuje());
    tw.StepSeconds(1.2);
    EXPECT_FALSE(h->gameObject().activeSelf()) << "the press at 2.5 s hides it";
    EXPECT_TRUE(tw.log().Contains("Schovavam: Hint1"));
    // Only the object goes away. The stored key stays, and it alone makes the second hint hide.
    eng::DestroyImmediate(&h->gameObject());

    GUIZobrazJednou* znovu = Hint();
    EXPECT_FALSE(znovu->gameObject().activeSelf()) << "seen: hidden on its first frame";
    EXPECT_FALSE(znovu->Zobrazuje());
}

TEST_F(ZobrazJednou, WhatCountsAsSeen) {
    struct Case {
        const char* co;
        std::optional<int> ulozeno;
        bool automaticky;
        bool testovaciPomucka;
        bool zobrazi;
    } cases[] = {
        {"nothing stored", std::nullopt, true, false, true},
        {"a stored 2 is any value but 0", 2, true, false, false},
        {"a stored 0", 0, true, false, true},
        {"the test aid", std::nullopt, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        eng::Prefs::DeleteAll();
        // With no value the key is truly absent after DeleteAll, which is a different case from a
        // stored 0.
        if (c.ulozeno) eng::Prefs::SetInt("guiZobrazJednou_Hint1", *c.ulozeno);
        if (c.testovaciPomucka) setenv("LITATKO_SEEN_ONCE", "1", 1);
        GUIZobrazJednou* h = Hint();
        // The environment belongs to the whole process, so the variable is removed as soon as the
        // hint has made its decision. Otherwise it would hide the hints of later tests.
        unsetenv("LITATKO_SEEN_ONCE");
        EXPECT_EQ(h->gameObject().activeSelf(), c.zobrazi);
        eng::DestroyImmediate(&h->gameObject());
    }
}

TEST_F(ZobrazJednou, WithoutTheAutomaticMarkItShowsAtEveryStartUntilMarked) {
    for (int start = 0; start < 2; ++start) {
        GUIZobrazJednou* h = Hint([](GUIZobrazJednou& z) { z.automatickyNastavByloZobrazeno = false; });
        EXPECT_TRUE(h->gameObject().activeSelf()) << start;
        // Showing alone must not write the key here, so the second start finds nothing stored and
        // shows the hint again.
        EXPECT_EQ(eng::Prefs::GetInt("guiZobrazJednou_Hint1"), 0);
        eng::DestroyImmediate(&h->gameObject());
    }
    GUIZobrazJednou* h = Hint([](GUIZobrazJednou& z) { z.automatickyNastavByloZobrazeno = false; });
    h->NastavByloZobrazeno();
    eng::DestroyImmediate(&h->gameObject());
    // This hint has the default settings, yet it hides because of the mark its predecessor stored.
    EXPECT_FALSE(Hint()->gameObject().activeSelf()) << "a close button marked it";
}

TEST_F(ZobrazJednou, TheTimedHideCountsRealTimeWhilePaused) {
    GUIZobrazJednou* h = Hint([](GUIZobrazJednou& z) {
        z.automatickySchovej = true;
        // With presses ruled out, only the timer can hide the hint. It must still be there after
        // 2.9 s and gone after 3.1 s, although the scale is 0 throughout.
        z.schovejInterakci = false;
        z.zapauzuj = true;
    });
    EXPECT_EQ(eng::Time::timeScale(), 0);
    tw.StepSeconds(2.9);
    EXPECT_TRUE(h->gameObject().activeSelf());
    tw.StepSeconds(0.2);
    EXPECT_FALSE(h->gameObject().activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

// Hiding gives back the scale found when pausing, also when that was a pausing panel's 0 or
// when the hint is switched off from outside.
TEST_F(ZobrazJednou, ThePauseGivesBackTheScaleItFound) {
    struct Case {
        const char* co;
        float predtim;
        bool zvenku;
    } cases[] = {
        {"hidden by a press", 1, false},
        {"hidden by a press over a pausing panel", 0, false},
        {"hidden by a press in slow motion", 0.5f, false},
        {"switched off from outside", 1, true},
        {"switched off from outside in slow motion", 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        eng::Prefs::DeleteAll();
        // Set before the hint is made, since this is the scale the hint finds and has to give
        // back.
        eng::Time::SetTimeScale(c.predtim);
        Skript(Za(2.5) + " mouse down left\n" + Za(2.6) + " mouse up left\n");
        GUIZobrazJednou* h = Hint([](GUIZobrazJednou& z) { z.zapauzuj = true; });
        EXPECT_EQ(eng::Time::timeScale(), 0);
        if (c.zvenku) {
            tw.StepSeconds(0.5);
            // Switched off half a second in, long before the scripted press at 2.5 s, so the
            // deactivation itself has to restore the scale.
            h->gameObject().SetActive(false);
        } else {
            tw.StepSeconds(3);
            EXPECT_FALSE(h->gameObject().activeSelf());
        }
        EXPECT_EQ(eng::Time::timeScale(), c.predtim);
        eng::DestroyImmediate(&h->gameObject());
    }
}

TEST_F(ZobrazJednou, SwitchedOffFromOutsideItIsGoneWhenItComesBack) {
    eng::GameObject* panel = eng::GameObject::Create("Ingame");
    GUIZobrazJednou* h = Hint([&](GUIZobrazJednou& z) {
        z.zapauzuj = true;
        // Parented while still inactive, so switching the panel off later also deactivates the
        // hint without touching its own active flag.
        z.gameObject().transform().SetParent(&panel->transform());
    });
    panel->SetActive(false);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    panel->SetActive(true);
    // The hint comes back with its panel, so it takes one frame to notice that it is done and hide
    // itself. It must not pause again on the way.
    tw.Step();
    EXPECT_FALSE(h->gameObject().activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(ZobrazJednou, CompanionSetsSwitchOnShowingAndHidingAndRefillByTag) {
    eng::GameObject* pevny = eng::GameObject::Create("Arrow");
    eng::GameObject* hrac = eng::GameObject::Create("Machine");
    hrac->SetTag("Player");
    eng::GameObject* stary = eng::GameObject::Create("Stale");
    Skript(Za(2.5) + " key down Return\n" + Za(2.6) + " key up Return\n");
    GUIZobrazJednou* h = Hint([&](GUIZobrazJednou& z) {
        GUIZobrazJednou::PomocneObjekty ukaz;
        ukaz.priZobrazeni = Zobrazeni::Zobraz;
        ukaz.priSchovani = Zobrazeni::Schovej;
        ukaz.objekty = {pevny};
        // Off beforehand, so that finding it active afterwards proves the hint switched it on.
        pevny->SetActive(false);
        GUIZobrazJednou::PomocneObjekty podleTagu;
        podleTagu.priZobrazeni = Zobrazeni::Schovej;
        podleTagu.priSchovani = Zobrazeni::Zobraz;
        // No tag is given, so the set's default has to match the Player tag put on Machine above.
        // The search replaces the list, which is why Stale is left untouched.
        podleTagu.hledejPodleTagu = true;
        podleTagu.objekty = {stary};
        z.pomocneObjekty = {ukaz, podleTagu};
    });
    EXPECT_TRUE(pevny->activeSelf());
    EXPECT_FALSE(hrac->activeSelf()) << "found by its tag";
    EXPECT_TRUE(stary->activeSelf()) << "the set was refilled, the old entry left out";
    // Machine stays in the list while it is inactive, and so the hide can switch it on again.
    ASSERT_EQ(h->pomocneObjekty[1].objekty.size(), 1u);
    tw.StepSeconds(3);
    EXPECT_FALSE(h->gameObject().activeSelf());
    EXPECT_FALSE(pevny->activeSelf());
    EXPECT_TRUE(hrac->activeSelf());
}

}  // namespace
