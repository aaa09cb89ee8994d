// The condition components: every condition on each kind of device, with and without the
// control-scheme and VR-mode holders; the formula; the lists' order; the load counter.
#include <gtest/gtest.h>

#include <set>

#include "_Skripty/GUI/Zobrazeni/GUIZobrazPodleTogglu.h"
#include "_Skripty/GUI/Zobrazeni/GUIZobrazSchovej_V2.h"
#include "_Skripty/GUI/Zobrazeni/_OLD/GUIZobrazSchovej.h"
#include "_Skripty/Joysticky/KonfigurujJoystickyNastaveni.h"
#include "_Skripty/System/PlatformyManager.h"
#include "_Skripty/VR/VR_System.h"
#include "engine/platform/device.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/default_controls.h"
#include "tests/support/test_world.h"

namespace {

using hra::GUIZobrazSchovej_V2;
using hra::KonfigurujJoystickyNastaveni;
using hra::VR_System;
using P = GUIZobrazSchovej_V2::Podminky;
using Typ = KonfigurujJoystickyNastaveni::TypOvladani;

// Every stored value of the newer enumeration, and one value of no condition.
const int kHodnoty[] = {0,   1,   50,  60,  100, 200, 300, 350, 400, 410,  450,  455,  457,  460,
                        470, 485, 486, 488, 489, 490, 495, 500, 525, 550, 575, 600, 700, 800,
                        900, 1000, 1050, 1100, 1200, 1300, 1350, 1375, 1400, 1500, 7};
// Values known only to the newer enumeration. The older generation must answer false for them even
// on a device where the newer one answers true.
const std::set<int> kJenNovejsi = {457, 486, 488, 489, 525, 1500};

// One device as the conditions see it, together with the values expected to hold on it. A value
// missing from a set is expected to be false, so the sets are complete answers and not samples.
struct Zarizeni {
    const char* jmeno;
    VR_System::VR vr;
    bool tv;
    eng::DeviceType typ;
    bool gyro;
    Typ schema;
    bool gamepad;
    std::set<int> sDrzaky;   // true with both holders
    std::set<int> bezDrzaku;  // true without them
};

// The two sets of a row differ only in conditions that need a holder to answer: the phone loses 1,
// the TV loses 0 and 50, and the older headset loses 0 and 470. What stays in both is answered
// from static or device state alone.
const Zarizeni kZarizeni[] = {
    {"phone", VR_System::VR::Vypnuto, false, eng::DeviceType::Handheld, true, Typ::Dotykove, false,
     {1, 600, 1100, 1200, 1375}, {600, 1100, 1200, 1375}},
    {"TV with a gamepad", VR_System::VR::Vypnuto, true, eng::DeviceType::Console, false, Typ::Tlacitkove, true,
     {0, 50, 100, 200, 1375}, {100, 200, 1375}},
    {"headset", VR_System::VR::OculusQuest, false, eng::DeviceType::Handheld, false, Typ::Tlacitkove, false,
     {0, 400, 410, 457, 486, 525, 1100, 1200, 1375}, {400, 410, 457, 486, 525, 1100, 1200, 1375}},
    {"older headset", VR_System::VR::OculusGo, false, eng::DeviceType::Handheld, false, Typ::Tlacitkove, false,
     {0, 400, 410, 457, 470, 1100, 1200, 1375}, {400, 410, 457, 1100, 1200, 1375}},
    {"phone VR", VR_System::VR::GoogleVRTlacitkove, false, eng::DeviceType::Handheld, true, Typ::Dotykove, false,
     {1, 400, 495, 600, 1100, 1200, 1375}, {400, 495, 600, 1100, 1200, 1375}},
    {"AR cube", VR_System::VR::MergeCube, false, eng::DeviceType::Handheld, true, Typ::Dotykove, false,
     {1, 400, 550, 600, 1100, 1200, 1375}, {400, 550, 600, 1100, 1200, 1375}},
};

class Podminky : public ::testing::Test {
protected:
    ~Podminky() override {
        // Runs while the holders still exist, since Nastav writes through kjn, and clears both
        // static instances before the world goes.
        Nastav(kZarizeni[0], false);
        // Has to come after Nastav, which installs a device override of its own.
        eng::SystemInfo::Override(std::nullopt);
    }
    // The device, and the holders made without waking, so nothing but their state counts.
    void Nastav(const Zarizeni& z, bool drzaky) {
        VR_System::_vr = z.vr;
        hra::PlatformyManager::_tv = z.tv;
        eng::DeviceInfo d;
        d.type = z.typ;
        d.gyroscope = z.gyro;
        eng::SystemInfo::Override(d);
        // Without holders only the static pointers are cleared. The scheme and the gamepad are
        // still written below, so a condition that holds in that state did not get its answer
        // through the instance.
        KonfigurujJoystickyNastaveni::instance = drzaky ? kjn : nullptr;
        VR_System::instance = drzaky ? vr : nullptr;
        kjn->typOvladani = z.schema;
        kjn->PouzivamGamepad(z.gamepad);
    }
    eng::GameObject* Spici(const char* jmeno) {
        eng::GameObject* go = eng::GameObject::Create(jmeno);
        // A component added to an inactive object does not wake, so it cannot register itself or
        // change the state set by Nastav.
        go->SetActive(false);
        return go;
    }

    // Members are initialized in the order of declaration. The world has to come before the two
    // holders, whose initializers already create objects in it.
    test::TestWorld tw;
    KonfigurujJoystickyNastaveni* kjn = Spici("Joysticky")->AddComponent<KonfigurujJoystickyNastaveni>();
    VR_System* vr = Spici("VR")->AddComponent<VR_System>();
};

TEST_F(Podminky, EveryConditionOnEveryDeviceWithAndWithoutTheHolders) {
    for (const Zarizeni& z : kZarizeni) {
        for (bool drzaky : {true, false}) {
            Nastav(z, drzaky);
            const std::set<int>& pravda = drzaky ? z.sDrzaky : z.bezDrzaku;
            for (int h : kHodnoty) {
                SCOPED_TRACE(::testing::Message() << z.jmeno << (drzaky ? " with" : " without") << " holders, " << h);
                // The list also holds 7, which names no condition and must give false, not an
                // error.
                EXPECT_EQ(GUIZobrazSchovej_V2::TestPodminky(P(h)), pravda.count(h) > 0);
                // Where both generations know a value they must agree, so the older expectation is
                // the newer one with the newer-only values taken out.
                const bool starsi = pravda.count(h) > 0 && !kJenNovejsi.count(h);
                EXPECT_EQ(hra::GUIZobrazSchovej::TestPodminky(hra::GUIZobrazSchovej::Podminky(h)), starsi)
                    << "the older generation knows no " << h;
            }
        }
    }
}

// The scene objects a rule switches, the rule itself built as a scene builds it.
struct Pravidlo {
    GUIZobrazSchovej_V2* z = nullptr;
    eng::GameObject* ano = nullptr;  // shown when met, hidden when not
    eng::GameObject* ne = nullptr;   // the other way round
};

// The two outcomes are mirror images: each shows one object and hides the other. Whatever state an
// earlier run left, one Proved sets both objects, and they always tell which outcome was applied.
Pravidlo Postav(const char* jmeno, std::vector<GUIZobrazSchovej_V2::PodminkyKombinace> formule) {
    Pravidlo p;
    eng::GameObject* go = eng::GameObject::Create(jmeno);
    go->SetActive(false);
    p.ano = eng::GameObject::Create("Ano");
    p.ne = eng::GameObject::Create("Ne");
    p.z = go->AddComponent<GUIZobrazSchovej_V2>();
    p.z->podminky = std::move(formule);
    p.z->splneno.zobraz = {p.ano};
    p.z->splneno.schovej = {p.ne};
    p.z->nesplneno.zobraz = {p.ne};
    p.z->nesplneno.schovej = {p.ano};
    // Woken only when the formula and the lists are in place, as a component loaded with its scene
    // would be.
    go->SetActive(true);
    return p;
}

using K = GUIZobrazSchovej_V2::PodminkyKombinace;
using T = GUIZobrazSchovej_V2::PodminkyNegace;

TEST_F(Podminky, FormulasOnAPhoneATvWithAndWithoutAGamepadAndAHeadset) {
    struct Pripad {
        const char* popis;
        std::vector<K> formule;
        bool telefon, tvSGamepadem, tvBez, headset;
    };
    // Terms within a combination must all hold, and one holding combination is enough. For the
    // third row a TV without a gamepad fails the VR combination but passes TV and not Gamepad. A
    // formula without combinations holds, while a combination without terms does not, and in the
    // last row it does not stop the next one from deciding.
    const Pripad pripady[] = {
        {"no combination holds everywhere", {}, true, true, true, true},
        {"a combination without terms holds nowhere", {K{"", {}}}, false, false, false, false},
        {"VR, or TV without a gamepad", {K{"", {T{false, P::VR}}}, K{"", {T{false, P::TV}, T{true, P::Gamepad}}}},
         false, false, true, true},
        {"negated Premium never holds", {K{"", {T{true, P::Premium}}}}, false, false, false, false},
        {"negated iOS always holds", {K{"", {T{true, P::iOS}}}}, true, true, true, true},
        {"an empty combination before a holding one", {K{"", {}}, K{"", {T{false, P::Android}}}}, true, false,
         false, true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        const bool ocekavane[] = {c.telefon, c.tvSGamepadem, c.tvBez, c.headset};
        // The TV stands here twice, in the order of the expected values: first with its gamepad,
        // then without.
        const Zarizeni* zar[] = {&kZarizeni[0], &kZarizeni[1], &kZarizeni[1], &kZarizeni[2]};
        for (int i = 0; i < 4; ++i) {
            Nastav(*zar[i], true);
            // Nastav has just connected the TV's gamepad again, so it can be taken away only after
            // that call.
            if (i == 2) kjn->PouzivamGamepad(false);
            Pravidlo p = Postav("Pravidlo", c.formule);
            EXPECT_EQ(p.z->Proved(), ocekavane[i]) << i;
            EXPECT_EQ(p.ano->activeSelf(), ocekavane[i]) << i;
            EXPECT_EQ(p.ne->activeSelf(), !ocekavane[i]) << i;
        }
    }
}

TEST_F(Podminky, ListsApplyInOrderSkippingMissingEntriesAndLeaveTheOtherOutcomeAlone) {
    Pravidlo p = Postav("Poradi", {});
    eng::GameObject* obe = eng::GameObject::Create("Obe");
    eng::GameObject* ciziNesplneno = eng::GameObject::Create("Nesplneno");
    eng::Button* b = eng::DefaultControls::CreateButton(nullptr, "B", "B");
    auto* a = eng::GameObject::Create("Animovany")->AddComponent<eng::Animator>();
    eng::GameObject* mrtvy = eng::GameObject::Create("Mrtvy");
    auto& s = p.z->splneno;
    // The destroyed object comes first, so obe is shown only if a missing entry is skipped and the
    // rest of the list still runs.
    s.zobraz = {mrtvy, obe};
    // The same object, button and animator stand in both lists of their pair. The end state thus
    // shows which list ran last: hiding, disabling and deactivating win.
    s.schovej = {obe};
    s.interaktivuj = {b};
    s.deinteraktivuj = {b};
    s.animatorAktivuj = {a};
    s.animatorDeaktivuj = {a};
    p.z->nesplneno.schovej = {ciziNesplneno};
    // Destroyed only after it was put into the list, which leaves an entry that refers to nothing.
    eng::DestroyImmediate(mrtvy);
    int init = 0;
    // Added after Postav has already activated the rule, so only the explicit Proved below is
    // counted.
    p.z->init.AddListener([&] { ++init; });
    EXPECT_TRUE(p.z->Proved());
    EXPECT_EQ(init, 1);
    EXPECT_FALSE(obe->activeSelf()) << "hidden after it was shown";
    EXPECT_FALSE(b->interactable());
    EXPECT_FALSE(a->enabled());
    EXPECT_TRUE(ciziNesplneno->activeSelf()) << "the not-met lists are not touched";
}

TEST_F(Podminky, TheLoadCounterHoldsTheMetOutcomeBackUntilItsCountAndKeepsCounting) {
    eng::GameObject* go = eng::GameObject::Create("A");
    go->SetActive(false);
    eng::GameObject* b = eng::GameObject::Create("B");
    auto* z = go->AddComponent<GUIZobrazSchovej_V2>();
    // Evaluated at every activation, so each switch-on in the loop counts as one load.
    z->autoProvadeni = GUIZobrazSchovej_V2::AutoProvadeni::OnEnable;
    // There are no conditions, and an empty formula holds, so the count of 5 is the only thing
    // that holds the met outcome back.
    z->pocetNacteni = {true, 5};
    z->splneno.zobraz = {b};
    z->nesplneno.schovej = {b};
    for (int i = 1; i <= 6; ++i) {
        go->SetActive(true);
        // Loads 1 to 4 apply the not-met lists and hide B, and the fifth shows it. The sixth shows
        // that the counter goes on past its limit and the outcome stays met.
        EXPECT_EQ(b->activeSelf(), i >= 5) << i;
        EXPECT_EQ(eng::Prefs::GetInt("A_B"), i);
        go->SetActive(false);
    }
}

TEST_F(Podminky, CounterKeysNameTheFirstObjectOfEachListAndSkipAMissingOne) {
    eng::GameObject* b = eng::GameObject::Create("B");
    eng::GameObject* c = eng::GameObject::Create("C");
    eng::GameObject* mrtvy = eng::GameObject::Create("Mrtvy");
    struct Pripad {
        std::vector<eng::Ref<eng::GameObject>> zobraz, schovej;
        const char* klic;
        bool zaznam;
    };
    // The key joins the component's name with the first entry of each list. In the last row the
    // first entry to show is gone: its part is left out and logged, and B behind it does not step
    // in, which gives A_C and not A_B_C.
    const Pripad pripady[] = {
        {{b}, {}, "A_B", false},
        {{}, {c}, "A_C", false},
        {{b}, {c}, "A_B_C", false},
        {{}, {}, "A", false},
        {{mrtvy, b}, {c}, "A_C", true},
    };
    // The table already holds its references, so from here on the last row starts with a missing
    // object.
    eng::DestroyImmediate(mrtvy);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.klic);
        eng::Prefs::DeleteAll();
        tw.log().Clear();
        EXPECT_EQ(hra::zobraz::KlicPocitadla("A", p.zobraz, p.schovej), p.klic);
        EXPECT_EQ(tw.log().Contains("prvni objekt seznamu chybi"), p.zaznam);
    }
    // The older generation builds the same key from its met lists.
    eng::GameObject* go = eng::GameObject::Create("A");
    auto* s = go->AddComponent<hra::GUIZobrazSchovej>();
    s->testujNacteni = true;
    // With a limit of 2 the first call is held back and the second passes. The stored 2 under
    // A_B_C shows that both calls counted under the shared key.
    s->pocetNacteni = 2;
    s->zobraz = {b};
    s->schovej = {c};
    EXPECT_FALSE(s->Proved());
    EXPECT_TRUE(s->Proved());
    EXPECT_EQ(eng::Prefs::GetInt("A_B_C"), 2);
}

TEST_F(Podminky, TheOlderGenerationUsesItsNotMetLists) {
    Nastav(kZarizeni[0], true);
    auto* s = eng::GameObject::Create("Stary")->AddComponent<hra::GUIZobrazSchovej>();
    eng::GameObject* vr = eng::GameObject::Create("VR");
    eng::GameObject* telefon = eng::GameObject::Create("Telefon");
    // This generation keeps its lists directly on the component, with separate ones for the
    // not-met outcome. A phone fails the VR condition, so those run: the VR object is hidden and
    // the phone object shown.
    s->podminky = {{"", {{false, hra::GUIZobrazSchovej::Podminky::VR}}}};
    s->zobraz = {vr};
    s->schovejNesplneno = {vr};
    s->zobrazNesplneno = {telefon};
    telefon->SetActive(false);
    EXPECT_FALSE(s->Proved());
    EXPECT_FALSE(vr->activeSelf());
    EXPECT_TRUE(telefon->activeSelf());
    // The same rule on a headset. Now the condition holds, and the met list brings back the object
    // hidden a moment ago.
    Nastav(kZarizeni[2], true);
    EXPECT_TRUE(s->Proved());
    EXPECT_TRUE(vr->activeSelf());
}

TEST(ZobrazPodleTogglu, EachBehaviourByTheToggleState) {
    test::TestWorld tw;
    using C = hra::GUIZobrazPodleTogglu::Chovani;
    struct Pripad {
        C chovani;
        bool zapnuto;
        bool interaktivni, viditelny;
    };
    // Each behaviour changes one property and leaves the other true. Zobraz and Schovej act only
    // on visibility, the other two only on whether the button can be used. Within a pair the
    // results are opposite for the same toggle state.
    const Pripad pripady[] = {
        {C::Zobraz, true, true, true},         {C::Zobraz, false, true, false},
        {C::Schovej, true, true, false},       {C::Schovej, false, true, true},
        {C::Interaktivuj, true, true, true},   {C::Interaktivuj, false, false, true},
        {C::Deinteraktivuj, true, false, true}, {C::Deinteraktivuj, false, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << int(p.chovani) << " " << p.zapnuto);
        eng::Toggle* t = eng::DefaultControls::CreateToggle(nullptr, "T", "T");
        t->gameObject().SetActive(false);
        eng::Button* b = eng::DefaultControls::CreateButton(nullptr, "B", "B");
        auto* z = t->gameObject().AddComponent<hra::GUIZobrazPodleTogglu>();
        // The toggle state that counts as a match. Zobraz shows the button when the toggle is on
        // and hides it when it is off.
        z->stavTogglu = true;
        z->chovani = p.chovani;
        z->selectable = {b};
        t->SetIsOn(p.zapnuto);
        // The toggle was set beforehand and no frame is stepped, so the behaviour has to be
        // applied during activation itself, not at the first change of the toggle.
        t->gameObject().SetActive(true);
        EXPECT_EQ(b->interactable(), p.interaktivni);
        EXPECT_EQ(b->gameObject().activeSelf(), p.viditelny);
    }
}

}  // namespace
