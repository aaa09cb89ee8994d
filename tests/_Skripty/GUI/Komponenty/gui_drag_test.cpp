// The swipe detector driven by real touches and the mouse through the event system, and the
// pages flipped among a parent's children.
#include "_Skripty/GUI/Komponenty/GUIDrag.h"
#include "_Skripty/GUI/Komponenty/GUIListovani.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using Strana = hra::GUIDrag::VyslednaStrana;
using eng::Vector2;

// A 1080 pixel wide screen gives a threshold of 108 pixels.
class SwipeOblast : public uitest::UiTest {
protected:
    // The screen size is set before the detector is added, because the tests count on a threshold
    // of 1080 / 10 = 108. The image is centred on the screen and as large as it, so the touches
    // land on it. The closing step gives the new component its first frame.
    SwipeOblast() {
        eng::Screen::SetSize(1080, 720);
        eng::Image* oblast = eng::DefaultControls::CreateImage(root(), "Oblast");
        uitest::Place(uitest::RectOf(*oblast), {540, 360}, {1080, 720});
        drag = oblast->gameObject().AddComponent<hra::GUIDrag>();
        tw.Step();
    }
    // Each call is one finger event followed by one step, so the event system handles every phase
    // in a frame of its own. The id stays 1 so that the calls form one touch; any phase other than
    // Began and Moved ends it.
    void Touch(Vector2 at, eng::TouchPhase phase) {
        eng::Touchscreen& t = input.touchscreen();
        t.SetPresent(true);
        if (phase == eng::TouchPhase::Began) t.Begin(1, at);
        else if (phase == eng::TouchPhase::Moved) t.Move(1, at);
        else t.End(1, at);
        tw.Step();
    }
    // Down at the start, moved in ten steps to the end, then up.
    void Tah(Vector2 od, Vector2 kam) {
        Touch(od, eng::TouchPhase::Began);
        Vector2 krok = (kam - od) / 10.f;
        for (int i = 1; i <= 10; ++i) Touch(od + krok * float(i), eng::TouchPhase::Moved);
        Touch(kam, eng::TouchPhase::Ended);
    }
    // A swipe measured from where the drag begins: a nudge across its direction starts the
    // drag, then the finger moves by `posun`.
    void Swipe(Vector2 od, Vector2 posun) {
        Touch(od, eng::TouchPhase::Began);
        // The nudge goes across the swipe so that it adds nothing to the measured axis: for {110,
        // 0} from (500, 300) the drag begins at (500, 315) and ends at (610, 315), exactly 110 to
        // the right. Only posun.x picks the axis, so a diagonal posun would be nudged vertically.
        Vector2 zacatek = od + (posun.x != 0 ? Vector2(0, 15) : Vector2(15, 0));
        Touch(zacatek, eng::TouchPhase::Moved);
        for (int i = 1; i <= 10; ++i) Touch(zacatek + posun * (float(i) / 10.f), eng::TouchPhase::Moved);
        Touch(zacatek + posun, eng::TouchPhase::Ended);
    }

    hra::GUIDrag* drag = nullptr;
};

TEST_F(SwipeOblast, ThresholdIsATenthOfTheScreenWidthOnEitherAxis) {
    EXPECT_EQ(drag->pixelovyPrahUrceniStrany, 108);
    drag->vertikalniDetekce = true;
    const struct {
        Vector2 posun;
        Strana strana;
    } cases[] = {
        {{100, 0}, Strana::Zadna}, {{110, 0}, Strana::Prava}, {{-110, 0}, Strana::Leva},
        {{0, 100}, Strana::Zadna}, {{0, 110}, Strana::Nahoru}, {{0, -110}, Strana::Dolu},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.posun.x << "," << c.posun.y);
        // A result stays until it is reset: without this the {0, 100} row would still read the
        // Leva of the row before it.
        drag->ResetVysledku();
        Swipe({500, 300}, c.posun);
        EXPECT_EQ(drag->vyslednaStrana, c.strana);
        EXPECT_EQ(drag->posun, Vector2(0)) << "the offset is cleared at the release";
    }
}

TEST_F(SwipeOblast, ASwipeIsNotATapAndAPressWithoutOneIs) {
    drag->tapDetekce = true;
    drag->vertikalniDetekce = true;
    Tah({500, 200}, {500, 400});
    EXPECT_EQ(drag->vyslednaStrana, Strana::Nahoru);
    drag->ResetVysledku();
    // 40 pixels stay below the 108 that a swipe needs.
    Tah({500, 200}, {540, 200});
    EXPECT_EQ(drag->vyslednaStrana, Strana::Tap) << "a short drag ends as a tap";
    drag->ResetVysledku();
    Touch({300, 300}, eng::TouchPhase::Began);
    Touch({300, 300}, eng::TouchPhase::Ended);
    EXPECT_EQ(drag->vyslednaStrana, Strana::Tap);
}

TEST_F(SwipeOblast, ADragGivesOneSwipeThatStaysUntilResetOrOverwritten) {
    drag->vertikalniDetekce = true;
    // Right first; coming back up in the same drag decides nothing more.
    Touch({300, 300}, eng::TouchPhase::Began);
    // The finger goes 150 pixels right and then 150 up. Both legs pass 108 and vertical detection
    // is on, so the result can stay Prava only if the first decision is the last one of the drag.
    for (float x = 310; x <= 450; x += 10) Touch({x, 300}, eng::TouchPhase::Moved);
    for (float y = 310; y <= 450; y += 10) Touch({450, y}, eng::TouchPhase::Moved);
    Touch({450, 450}, eng::TouchPhase::Ended);
    EXPECT_EQ(drag->vyslednaStrana, Strana::Prava);
    tw.Step(5);
    EXPECT_EQ(drag->vyslednaStrana, Strana::Prava) << "kept until the caller resets it";
    Tah({600, 300}, {400, 300});
    EXPECT_EQ(drag->vyslednaStrana, Strana::Leva) << "a new swipe overwrites an unreset one";
    drag->ResetVysledku();
    EXPECT_EQ(drag->vyslednaStrana, Strana::Zadna);
}

TEST_F(SwipeOblast, AMouseDragGivesNoSwipe) {
    Mouse({300, 300}, true);
    // The mouse covers 300 pixels, nearly three times the threshold, so a short distance can't be
    // the reason for the empty result.
    for (float x = 320; x <= 600; x += 20) Mouse({x, 300}, true);
    Mouse({600, 300}, false);
    EXPECT_EQ(drag->vyslednaStrana, Strana::Zadna);
}

class Listovani : public uitest::UiTest {
protected:
    Listovani() {
        eng::GameObject* rodic = eng::GameObject::Create("Listy");
        for (const char* jmeno : {"A", "B", "C"}) eng::GameObject::Create(jmeno, &rodic->transform());
        listovani = rodic->AddComponent<hra::GUIListovani>();
        // rodicListu is assigned after AddComponent on an active object, so the pages can only be
        // gathered from it later; the step gives the component that chance.
        listovani->rodicListu = &rodic->transform();
        tw.Step();
    }
    std::string Zobrazene() const {
        std::string s;
        for (const auto& l : listovani->seznamListu) s += l->activeSelf() ? l->name() : "-";
        return s;
    }
    hra::GUIListovani* listovani = nullptr;
};

TEST_F(Listovani, TheLastPageShowsFirstAndFlippingStopsAtTheEnds) {
    EXPECT_EQ(Zobrazene(), "--C");
    listovani->ProvedDalsiList();
    EXPECT_EQ(Zobrazene(), "--C");
    EXPECT_EQ(listovani->aktualniList, 2);
    listovani->ProvedPredchoziList();
    EXPECT_EQ(Zobrazene(), "-B-");
    // From page 1 a single call reaches page 0; the other three must leave it there.
    for (int i = 0; i < 4; ++i) listovani->ProvedPredchoziList();
    EXPECT_EQ(Zobrazene(), "A--");
    EXPECT_EQ(listovani->aktualniList, 0);
}

}  // namespace
