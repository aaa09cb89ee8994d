// Selection by GUIHighlight, a key pressing a non-interactable button, the older key button's
// report and the hidden button's presses within its window.
#include "_Skripty/Frameworks/Dialog/DialogOkno.h"
#include "_Skripty/GUI/Komponenty/GUIHighlight.h"
#include "_Skripty/GUI/Komponenty/GUIOnClickTlacitko_V2.h"
#include "_Skripty/GUI/Komponenty/GUITajneTlacitko.h"
#include "_Skripty/GUI/Komponenty/_OLD/GUIOnClickTlacitko.h"
#include "tests/engine/ui/ui_test.h"

namespace {

// Checks small UI components that react to enabling, to a key or to repeated presses, and reads
// the outcome from the event system's selection, from listener counters and from the log.
// Components that act on enabling are added while their object is off, so their fields are set
// before they first run, and the test then switches the object on itself. Time moves only through
// the world's steps, so delays are checked by stopping just before and just after them.
class Tlacitka : public uitest::UiTest {
protected:
    eng::GameObject* Vybrany() const { return events->currentSelectedGameObject(); }
    // Returns with the object still off. The caller first picks a different selection and then
    // enables the object, which is what sets the highlight going.
    hra::GUIHighlight* Highlight(eng::GameObject* go, bool jednou, float cekani) {
        go->SetActive(false);
        auto* h = go->AddComponent<hra::GUIHighlight>();
        h->provedJednou = jednou;
        h->highlightSoucasnemuObjektu = true;
        h->cekani = cekani;
        return h;
    }
};

TEST_F(Tlacitka, HighlightSelectsOnEnablingOnceOrEveryTimeAndAfterItsDelay) {
    struct Pripad {
        bool jednou;
        float cekani;
        bool podruhe;
    };
    // A repeating highlight selects on both enablings, a once-only one leaves the second enabling
    // alone, and a delayed one is checked at 0.45 s and 0.55 s around its 0.5 s.
    for (const Pripad& c : {Pripad{false, 0, true}, Pripad{true, 0, false}, Pripad{false, 0.5f, true}}) {
        SCOPED_TRACE(::testing::Message() << c.jednou << " " << c.cekani);
        eng::Button* b = MakeButton("Play again", {400, 300});
        eng::Button* jiny = MakeButton("Menu", {400, 200});
        Highlight(&b->gameObject(), c.jednou, c.cekani);
        events->SetSelectedGameObject(&jiny->gameObject());
        b->gameObject().SetActive(true);
        if (c.cekani > 0) {
            tw.StepSeconds(0.45);
            EXPECT_EQ(Vybrany(), &jiny->gameObject()) << "not before its delay";
            tw.StepSeconds(0.1);
        }
        EXPECT_EQ(Vybrany(), &b->gameObject());
        events->SetSelectedGameObject(&jiny->gameObject());
        b->gameObject().SetActive(false);
        b->gameObject().SetActive(true);
        // Waiting out the delay plus 0.05 s matters most for the once-only case, where a late
        // selection would otherwise go unnoticed.
        tw.StepSeconds(c.cekani + 0.05);
        EXPECT_EQ(Vybrany(), c.podruhe ? &b->gameObject() : &jiny->gameObject());
    }
}

TEST_F(Tlacitka, AnInactiveObjectGivesWayToTheSubstituteAndClearingFollowsTheOnceRule) {
    eng::Button* b = MakeButton("Next mission", {400, 300});
    eng::Button* nahradni = MakeButton("Menu", {400, 200});
    // The component sits on an object of its own, so switching the target button off does not
    // disable the component too.
    auto* h = eng::GameObject::Create("Vyber")->AddComponent<hra::GUIHighlight>();
    h->nahradni = &nahradni->gameObject();
    b->gameObject().SetActive(false);
    h->ZmenHighlightOkamzite(&b->gameObject());
    EXPECT_EQ(Vybrany(), &nahradni->gameObject());
    b->gameObject().SetActive(true);
    h->ZmenHighlightOkamzite(&b->gameObject());
    EXPECT_EQ(Vybrany(), &b->gameObject());
    // Set only after the component has already selected something, so the clearing below counts as
    // a further action and is refused until the flag is taken back.
    h->provedJednou = true;
    h->ZrusHighlightOkamzite();
    EXPECT_EQ(Vybrany(), &b->gameObject()) << "it has acted already";
    h->provedJednou = false;
    h->ZrusHighlightOkamzite();
    EXPECT_EQ(Vybrany(), nullptr);
}

TEST_F(Tlacitka, AKeyPressesANonInteractableButtonToo) {
    eng::Button* b = MakeButton("Right", {400, 300});
    int stisky = 0;
    b->onClick.AddListener([&] { ++stisky; });
    b->SetInteractable(false);
    b->gameObject().SetActive(false);
    auto* k = b->gameObject().AddComponent<hra::GUIOnClickTlacitko_V2>();
    k->klavesa.AddKey(eng::Key::Right);
    k->tlacitko = b;
    b->gameObject().SetActive(true);
    tw.Step();
    Key(eng::Key::Right);
    EXPECT_EQ(stisky, 1);
    // The static call ignores the non-interactable state as the key does, raising the count from 1
    // to 2. The null call must return without adding a press.
    hra::GUIOnClickTlacitko_V2::Proved(b);
    hra::GUIOnClickTlacitko_V2::Proved(nullptr);
    EXPECT_EQ(stisky, 2);
}

TEST_F(Tlacitka, TheOlderKeyButtonReportsHalfASecondAfterEnablingAndNeverReadsItsKey) {
    constexpr const char* kHlaseni = "GUIOnClick vola klavesu, nefunkcni metodou";
    eng::Button* b = MakeButton("Stary", {400, 300});
    int stisky = 0;
    b->onClick.AddListener([&] { ++stisky; });
    b->gameObject().SetActive(false);
    auto* k = b->gameObject().AddComponent<hra::GUIOnClickTlacitko>();
    // The binding is complete, with its switch, key and button, so a count of 0 below cannot come
    // from a missing setting.
    k->volaniKlavesou = {true, eng::Key::Return, "Return", b};
    b->gameObject().SetActive(true);
    tw.StepSeconds(0.45);
    EXPECT_FALSE(tw.log().Contains(kHlaseni));
    tw.StepSeconds(0.1);
    EXPECT_TRUE(tw.log().Contains(std::string("<color=red>") + kHlaseni));
    Key(eng::Key::Return);
    EXPECT_EQ(stisky, 0);
    // Without clearing, the first report would still be found. Enabling again starts a new wait,
    // and switching off the component alone, with its object still active, must end it.
    tw.log().Clear();
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    k->SetEnabled(false);
    tw.StepSeconds(1);
    EXPECT_FALSE(tw.log().Contains(kHlaseni)) << "disabling stops the wait";
}

TEST_F(Tlacitka, TheHiddenButtonCountsPressesWithinItsWindow) {
    struct Pripad {
        const char* popis;
        int potreba, stisku;
        double pauzaPred;  // before the last press
        int aktivace;
        bool okno;
    };
    // Presses come 0.5 s apart, so ten of them span 4.5 s. In the third case nine span 4 s and the
    // 7 s pause puts the tenth 11 s after the first, outside the window, so it counts as the first
    // of a new one.
    const Pripad pripady[] = {
        {"ten presses within ten seconds", 10, 10, 0.5, 1, true},
        {"an eleventh press activates again", 10, 11, 0.5, 2, true},
        {"nine and a pause start again", 10, 10, 7, 0, true},
        {"one needed: every press, no window", 1, 3, 0.5, 3, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        auto* t = eng::GameObject::Create("Logo")->AddComponent<hra::GUITajneTlacitko>();
        t->pocetPotrebnychZmacknuti = c.potreba;
        int aktivace = 0;
        t->metody.AddListener([&] { ++aktivace; });
        tw.log().Clear();
        for (int i = 0; i < c.stisku; ++i) {
            tw.StepSeconds(i == c.stisku - 1 ? c.pauzaPred : 0.5);
            t->Proved();
        }
        EXPECT_EQ(aktivace, c.aktivace);
        EXPECT_EQ(tw.log().Contains("GUITajneTlacitko: Pocet zmacknuti: 1"), c.okno);
        // Eleven seconds outlast even a window opened by the last press. Where one press is enough
        // there is no window to expire, so the count stays at 3.
        tw.StepSeconds(11);
        EXPECT_EQ(t->pocetZmacknuti, c.okno ? 0 : c.stisku);
        EXPECT_EQ(tw.log().Contains("GUITajneTlacitko: Nebylo stihnuto, resetuji"), c.okno);
    }
}

}  // namespace
