// Both counter generations driven headless: counting in real time, the fill, the text template
// and the counting sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu.h"
#include "_Skripty/GUI/Komponenty/GUIZvetsujHodnotu_V2.h"
#include "engine/core/time.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIZvetsujHodnotu;
using hra::GUIZvetsujHodnotu_V2;
using Mista = hra::zvetsuj::PocetDesetinnychMist;
using Zvuk = hra::zvetsuj::AktivaceZvuk;

// The two generations keep the same settings in different places.
template <class T>
struct Pristup;

template <>
struct Pristup<GUIZvetsujHodnotu> {
    static void Cil(GUIZvetsujHodnotu& c, float v) { c.cislo = v; }
    static void Rozsah(GUIZvetsujHodnotu& c, float min, float max) {
        c.cisloMinimum = min;
        c.cisloMaximum = max;
    }
    static void Mist(GUIZvetsujHodnotu& c, Mista m) { c.pocetDesetinnychMist = m; }
    static void Cekani(GUIZvetsujHodnotu& c) { c.cekani.aktivni = true; }
    static void Sablona(GUIZvetsujHodnotu& c, const char* s) { c.textCisla = s; }
    static void Masky(GUIZvetsujHodnotu& c, const char* cislo, const char* maximum) {
        c.maskaCisla = cislo;
        c.maskaCislaMaximum = maximum;
    }
    static void Soucasti(GUIZvetsujHodnotu& c, eng::Text* t, eng::Image* p, eng::AudioSource* a, Zvuk z) {
        c.text = t;
        c.progress = p;
        c.audioSource = a;
        c.zvuk = z;
    }
};

template <>
struct Pristup<GUIZvetsujHodnotu_V2> {
    static void Cil(GUIZvetsujHodnotu_V2& c, float v) { c.NastavCislo(v); }
    static void Rozsah(GUIZvetsujHodnotu_V2& c, float min, float max) { c.rozsah = {min, max}; }
    static void Mist(GUIZvetsujHodnotu_V2& c, Mista m) { c.pocetDesetinnychMist = m; }
    static void Cekani(GUIZvetsujHodnotu_V2& c) { c.cekani.aktivni = true; }
    static void Sablona(GUIZvetsujHodnotu_V2& c, const char* s) { c.maska.textCisla = s; }
    static void Masky(GUIZvetsujHodnotu_V2& c, const char* cislo, const char* maximum) {
        c.maska.maskaCisla = cislo;
        c.maska.maskaCislaMaximum = maximum;
    }
    static void Soucasti(GUIZvetsujHodnotu_V2& c, eng::Text* t, eng::Image* p, eng::AudioSource* a, Zvuk z) {
        c.komponenty.text = t;
        c.komponenty.progress = p;
        c.zvuk.audioSource = a;
        c.zvuk.aktivace = z;
    }
};

template <class T>
class Pocitadlo : public ::testing::Test {
protected:
    using P = Pristup<T>;
    ~Pocitadlo() override { eng::Time::SetTimeScale(1); }

    // A counter with a text, a fill and a sound, woken after `nastav` as a scene wakes it.
    T& Novy(Zvuk zvuk = Zvuk::BezZvuku, const std::function<void(T&)>& nastav = {}) {
        eng::GameObject* go = eng::GameObject::Create("Counter");
        go->SetActive(false);
        text = go->AddComponent<eng::Text>();
        progress = go->AddComponent<eng::Image>();
        zdroj = eng::GameObject::Create("Sound")->AddComponent<eng::AudioSource>();
        T* c = go->AddComponent<T>();
        P::Soucasti(*c, text, progress, zdroj, zvuk);
        if (nastav) nastav(*c);
        go->SetActive(true);
        return *c;
    }

    test::TestWorld tw;
    eng::Text* text = nullptr;
    eng::Image* progress = nullptr;
    eng::AudioSource* zdroj = nullptr;
};

using Generace = ::testing::Types<GUIZvetsujHodnotu, GUIZvetsujHodnotu_V2>;
TYPED_TEST_SUITE(Pocitadlo, Generace);

TYPED_TEST(Pocitadlo, TextFillsTheTemplateWithTheNumberAndTheMaximum) {
    using P = Pristup<TypeParam>;
    constexpr bool starsi = std::is_same_v<TypeParam, GUIZvetsujHodnotu>;
    struct Pripad {
        const char* sablona;
        float cislo;
        float maximum;
        Mista mista;
        const char* text;
    };
    const Pripad pripady[] = {
        {"KILLED */#", 7, 600, Mista::_0, "KILLED 7/600"},
        {"KILLED */#", 7.9f, 600, Mista::_0, starsi ? "KILLED 7/600" : "KILLED 8/600"},
        {"* of # (*)", 1.25f, 2.75f, Mista::_1, "1.3 of 2.75 (1.3)"},
        {"*", 1.5f, 600, Mista::_2, "1.50"},
        {"no masks", 3, 600, Mista::_0, "no masks"},
    };
    for (const Pripad& p : pripady) {
        TypeParam& c = this->Novy(Zvuk::BezZvuku, [&](TypeParam& c) {
            P::Sablona(c, p.sablona);
            P::Mist(c, p.mista);
            P::Rozsah(c, 0, p.maximum);
        });
        c.NastavPocatecniHodnotu(p.cislo);
        EXPECT_EQ(this->text->text(), p.text) << p.sablona << " " << p.cislo;
        this->tw.Step();
        EXPECT_EQ(this->text->text(), p.text) << "settled: " << p.sablona << " " << p.cislo;
    }
}

// A template, a mask or the maximum written while the number stands shows in the next frame; a
// long template and several numbers join as a short one does.
TYPED_TEST(Pocitadlo, TextFollowsATemplateChangedWhileTheNumberStands) {
    using P = Pristup<TypeParam>;
    const std::string pruh(150, '-');
    const std::string dlouha = pruh + " * and * of #";
    struct Zmena {
        std::function<void(TypeParam&)> zmen;
        std::string text;
    };
    const Zmena zmeny[] = {
        {[](TypeParam& c) { P::Sablona(c, "SCORE */#"); }, "SCORE 7/600"},
        {[](TypeParam& c) { P::Masky(c, "$", "#"); }, "SCORE */600"},
        {[](TypeParam& c) {
             P::Sablona(c, "$ $ of @");
             P::Masky(c, "$", "@");
         },
         "7 7 of 600"},
        {[](TypeParam& c) { P::Rozsah(c, 0, 900); }, "7 7 of 900"},
        {[&](TypeParam& c) {
             P::Sablona(c, dlouha.c_str());
             P::Masky(c, "*", "#");
         },
         pruh + " 7 and 7 of 900"},
        {[](TypeParam& c) { P::Sablona(c, "**#"); }, "77900"},
    };
    TypeParam& c = this->Novy();
    c.NastavPocatecniHodnotu(7);
    this->tw.Step();
    for (const Zmena& z : zmeny) {
        z.zmen(c);
        this->tw.Step();
        EXPECT_EQ(this->text->text(), z.text);
    }
}

// A copy writes its own text from its own template; the original keeps its text.
TYPED_TEST(Pocitadlo, ACopyWritesItsOwnTemplate) {
    using P = Pristup<TypeParam>;
    TypeParam& c = this->Novy();
    c.NastavPocatecniHodnotu(7);
    this->tw.Step();
    eng::GameObject* kopie = eng::Instantiate(c.gameObject(), nullptr, false);
    P::Sablona(*kopie->GetComponent<TypeParam>(), "COPY *");
    this->tw.Step();
    this->tw.Step();
    EXPECT_EQ(kopie->GetComponent<eng::Text>()->text(), "COPY 7");
    EXPECT_EQ(this->text->text(), "KILLED 7/600");
}

// The fill runs at its own speed in number units; a reset empties the image but the next
// frame goes on from where the fill was. An empty range shows no fill.
TYPED_TEST(Pocitadlo, FillRunsAtItsSpeedAndAResetDoesNotRestartIt) {
    using P = Pristup<TypeParam>;
    TypeParam& c = this->Novy();
    P::Cil(c, 300);
    this->tw.StepSeconds(1);
    EXPECT_NEAR(this->progress->fillAmount(), 100.f / 600, 0.01f);
    c.ResetujPocitani();
    EXPECT_FLOAT_EQ(this->progress->fillAmount(), 0);
    this->tw.Step();
    EXPECT_NEAR(this->progress->fillAmount(), 100.f / 600, 0.01f);
    this->tw.StepSeconds(3);
    EXPECT_FLOAT_EQ(this->progress->fillAmount(), 0.5f);

    P::Rozsah(c, 600, 600);
    this->tw.Step();
    EXPECT_FLOAT_EQ(this->progress->fillAmount(), 0) << "minimum equal to maximum";
}

// Counters move in real time, so a pause panel holding the time scale at 0 does not stop them.
TYPED_TEST(Pocitadlo, CountsInRealTimeWhileTheGameIsPaused) {
    using P = Pristup<TypeParam>;
    TypeParam& c = this->Novy();
    eng::Time::SetTimeScale(0);
    P::Cil(c, 600);
    this->tw.StepSeconds(7);
    EXPECT_FLOAT_EQ(c.CisloPocitadlo(), 600);
    EXPECT_FLOAT_EQ(this->progress->fillAmount(), 1);
    EXPECT_EQ(this->text->text(), "KILLED 600/600");
}

TYPED_TEST(Pocitadlo, StartDelayHoldsTextAndFillForFourSeconds) {
    using P = Pristup<TypeParam>;
    TypeParam& c = this->Novy(Zvuk::BezZvuku, [](TypeParam& c) { P::Cekani(c); });
    P::Cil(c, 300);
    this->tw.StepSeconds(3.9);
    EXPECT_EQ(this->text->text(), "KILLED 0/600");
    EXPECT_FLOAT_EQ(this->progress->fillAmount(), 0);
    this->tw.StepSeconds(0.3);
    EXPECT_NE(this->text->text(), "KILLED 0/600");
    EXPECT_GT(this->progress->fillAmount(), 0);
}

// Aktivuj follows the counting, Deaktivuj only ever switches off, BezZvuku leaves the source.
TYPED_TEST(Pocitadlo, CountingSoundFollowsItsActivation) {
    using P = Pristup<TypeParam>;
    struct Pripad {
        Zvuk zvuk;
        bool zapnutyPred;
        bool behemPocitani;
        bool poDopocitani;
    };
    const Pripad pripady[] = {
        {Zvuk::Aktivuj, false, true, false},
        {Zvuk::Deaktivuj, true, false, false},
        {Zvuk::BezZvuku, true, true, true},
        {Zvuk::BezZvuku, false, false, false},
    };
    for (const Pripad& p : pripady) {
        TypeParam& c = this->Novy(p.zvuk, [](TypeParam& c) {
            if constexpr (std::is_same_v<TypeParam, GUIZvetsujHodnotu_V2>) c.rychlost.cislo = 1;
        });
        this->zdroj->SetEnabled(p.zapnutyPred);
        P::Cil(c, 500);
        this->tw.StepSeconds(0.5);
        EXPECT_EQ(this->zdroj->enabled(), p.behemPocitani) << int(p.zvuk) << " while counting";
        this->tw.StepSeconds(6);
        EXPECT_EQ(this->zdroj->enabled(), p.poDopocitani) << int(p.zvuk) << " once arrived";
    }
}

class StarsiPocitadlo : public Pocitadlo<GUIZvetsujHodnotu> {};

// With the maximum 600 the near band is 60: a target inside it is taken at once, a farther one
// counts at 100 a second, up or down, until it is inside.
TEST_F(StarsiPocitadlo, CountsSteadilyUntilWithinATenthOfTheMaximumThenJumps) {
    struct Pripad {
        float od, cil;
        double po;
        float ukazuje;
    };
    const Pripad pripady[] = {
        {0, 50, 1.0 / 90, 50},
        {0, 200, 1.0, 100},
        {0, 200, 1.45, 200},
        {300, 100, 1.0, 200},
        {300, 100, 1.45, 100},
    };
    for (const Pripad& p : pripady) {
        GUIZvetsujHodnotu& c = Novy();
        c.NastavPocatecniHodnotu(p.od);
        c.cislo = p.cil;
        tw.StepSeconds(p.po);
        EXPECT_NEAR(c.CisloPocitadlo(), p.ukazuje, 1.2f) << p.od << " -> " << p.cil << " after " << p.po;
    }
}

// No near band without a positive maximum: the count must stop on the target rather than
// step past it and swing about it for ever.
TEST_F(StarsiPocitadlo, ZeroOrNegativeMaximumSettlesOnTheTarget) {
    for (float maximum : {0.f, -10.f}) {
        GUIZvetsujHodnotu& c = Novy(Zvuk::Aktivuj, [&](GUIZvetsujHodnotu& c) { c.cisloMaximum = maximum; });
        c.cislo = 5;
        tw.StepSeconds(0.2);
        for (int i = 0; i < 30; ++i) {
            tw.Step();
            ASSERT_FLOAT_EQ(c.CisloPocitadlo(), 5) << "maximum " << maximum << ", frame " << i;
        }
        EXPECT_FALSE(zdroj->enabled()) << "the sound stops once settled";
        c.cislo = -3;
        tw.StepSeconds(0.2);
        EXPECT_FLOAT_EQ(c.CisloPocitadlo(), -3) << "downwards too";
    }
}

class NovejsiPocitadlo : public Pocitadlo<GUIZvetsujHodnotu_V2> {};

TEST_F(NovejsiPocitadlo, EasesAndJumpsToTheTargetAfterTheLongestAnimationTime) {
    GUIZvetsujHodnotu_V2& c = Novy(Zvuk::BezZvuku, [](GUIZvetsujHodnotu_V2& c) { c.rychlost.cislo = 1; });
    c.NastavCislo(100);
    tw.StepSeconds(1);
    EXPECT_NEAR(c.CisloPocitadlo(), 63, 1) << "eased: 1 - e^-1 of the way";
    tw.StepSeconds(2.9);
    EXPECT_LT(c.CisloPocitadlo(), 100);
    tw.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(c.CisloPocitadlo(), 100);

    GUIZvetsujHodnotu_V2& rychly = Novy();
    rychly.NastavCislo(42);
    tw.Step();
    EXPECT_FLOAT_EQ(rychly.CisloPocitadlo(), 42) << "the default rate arrives within a frame";
}

}  // namespace
