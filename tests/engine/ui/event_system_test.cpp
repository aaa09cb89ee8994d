// Pointer routing, clicks, drags, touches, navigation and submit through the event system and
// the standard input module, on overlay and world-space canvases.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/input/scripted_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/raycaster.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using eng::Vector2;
using eng::Vector3;
using uitest::RectOf;

// Records what the event system sends to its object.
struct Probe : eng::Component,
               eng::IPointerDownHandler,
               eng::IPointerUpHandler,
               eng::IPointerClickHandler,
               eng::IBeginDragHandler,
               eng::IDragHandler,
               eng::IEndDragHandler {
    // Values are copied at the time of the call, so an assertion made later sees the position and
    // delta of that moment and not where the pointer ended up.
    struct Seen {
        std::string what;
        int pointerId;
        Vector2 position, delta, pressPosition;
    };
    std::vector<Seen> seen;
    void Note(const char* what, const eng::PointerEventData& e) {
        seen.push_back({what, e.pointerId, e.position, e.delta, e.pressPosition});
    }
    void OnPointerDown(eng::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(eng::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(eng::PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(eng::PointerEventData& e) override { Note("begin", e); }
    void OnDrag(eng::PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(eng::PointerEventData& e) override { Note("end", e); }
    // Drops the coordinates so that a whole gesture can be matched as one ordered list; tests read
    // the full records in seen by index when they need positions.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.what);
        return out;
    }
};

class UiPointer : public uitest::UiTest {
protected:
    // Looks up with find rather than operator[], so a button that was not clicked reads as 0
    // without gaining an entry. The pointer serves as a key and is not followed, which lets tests
    // ask about a button that has been destroyed.
    int clicks(eng::Button* b) {
        auto it = counts.find(b);
        return it == counts.end() ? 0 : it->second;
    }
    // The listener holds the fixture and the button pointer by value and adds to counts under that
    // pointer. Tests that go on to reparent the button keep their count, since its address stays
    // the same.
    eng::Button* Counted(const std::string& name, Vector2 centre) {
        eng::Button* b = MakeButton(name, centre);
        b->onClick.AddListener([this, b] { ++counts[b]; });
        return b;
    }
    // The plain image gives the pointer something to hit, and the probe sits on the same object,
    // so it is both the pressed and the dragged object.
    Probe* MakeProbe(Vector2 centre, Vector2 size) {
        eng::Image* area = eng::DefaultControls::CreateImage(root(), "Area");
        uitest::Place(RectOf(*area), centre, size);
        return area->gameObject().AddComponent<Probe>();
    }
    // Sets the finger's state and runs one step, so consecutive calls land in consecutive frames.
    // A phase other than Began or Moved lifts the finger. Tests that need two fingers in the same
    // frame drive the touchscreen directly instead.
    void Touch(int finger, eng::Vector2 at, eng::TouchPhase phase) {
        eng::Touchscreen& t = input.touchscreen();
        t.SetPresent(true);
        if (phase == eng::TouchPhase::Began) t.Begin(finger, at);
        else if (phase == eng::TouchPhase::Moved) t.Move(finger, at);
        else t.End(finger, at);
        tw.Step();
    }
    std::map<eng::Button*, int> counts;
};

TEST_F(UiPointer, AClickIsAPressAndAReleaseOnTheSameObject) {
    eng::Button* a = Counted("A", {100, 100});
    eng::Button* b = Counted("B", {300, 100});
    tw.Step();
    Click({100, 100});
    EXPECT_EQ(clicks(a), 1);
    // Press on A and release on B: A was pressed but not released on, B the reverse, so neither
    // count changes and A stays at 1.
    Mouse({100, 100}, true);
    Mouse({300, 100}, false);
    EXPECT_EQ(clicks(a), 1) << "released on another button";
    EXPECT_EQ(clicks(b), 0) << "which was not pressed";
    // The held pointer travels 200 pixels away and comes back. A's click survives that distance
    // because no scroll view around it takes the movement as a drag; the release at x 105 is still
    // on A.
    Mouse({100, 100}, true);
    Mouse({300, 100}, true);
    Mouse({105, 100}, false);
    EXPECT_EQ(clicks(a), 2) << "out and back before the release";
    Click({500, 500});
    EXPECT_EQ(clicks(a) + clicks(b), 2) << "nothing there";
}

// Covers two ways of losing a button: A is destroyed between press and release, B by its own click
// listener while that click is being delivered. Afterwards clicks() compares addresses and does
// not touch the dead objects.
TEST_F(UiPointer, AButtonGoneWhilePressedIsForgotten) {
    eng::Button* a = Counted("A", {100, 100});
    eng::Button* b = Counted("B", {300, 100});
    // B's click closes (destroys) the panel it is on, as a close button does.
    b->onClick.AddListener([b] { eng::Destroy(&b->gameObject()); });
    tw.Step();
    Mouse({100, 100}, true);
    eng::Destroy(&a->gameObject());
    // The step lets the destruction take effect while the mouse is still down, so the release that
    // follows has no pressed object left to click.
    tw.Step();
    Mouse({100, 100}, false);
    EXPECT_EQ(clicks(a), 0);
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "the selection went with it";
    Click({300, 100});
    // The second click lands where B used to be and must find nothing, so B's count stays at 1.
    Click({300, 100});
    EXPECT_EQ(clicks(b), 1);
}

TEST_F(UiPointer, TheClickGoesToTheButtonWhoseChildWasHit) {
    eng::Button* a = Counted("A", {100, 100});
    eng::Text* label = a->GetComponentInChildren<eng::Text>();
    // Makes the label a target in its own right, so the front hit is the child and the click has
    // to travel up to the button that handles it.
    label->SetRaycastTarget(true);
    tw.Step();
    std::vector<eng::RaycastResult> hits;
    eng::PointerEventData at(events);
    at.position = {100, 100};
    events->RaycastAll(at, hits);
    // An assertion that ends the test, because hits[0] below may not be read from an empty list.
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].gameObject.get(), &label->gameObject()) << "the label is drawn over its button";
    Click({100, 100});
    EXPECT_EQ(clicks(a), 1);
}

TEST_F(UiPointer, HoverHighlightsAndPressingEmptySpaceDeselects) {
    eng::Button* a = Counted("A", {100, 100});
    eng::Graphic* g = a->targetGraphic();
    tw.Step();
    Mouse({100, 100}, false);
    EXPECT_EQ(a->currentSelectionState(), eng::SelectionState::Highlighted);
    // The state changes at once but the tint is faded in, so the colour is compared only after 0.2
    // seconds; a fade longer than that would leave the colour in between and fail here.
    tw.StepSeconds(0.2);
    EXPECT_NEAR(g->GetRendererColor().r, a->colors().highlightedColor.r, 1e-5f) << "tinted after the fade";
    Mouse({100, 100}, true);
    EXPECT_EQ(a->currentSelectionState(), eng::SelectionState::Pressed);
    Mouse({100, 100}, false);
    EXPECT_EQ(events->currentSelectedGameObject(), &a->gameObject());
    // Moving away takes the highlight but not the selection. It takes a press on empty space, as
    // in the click below, to clear the selection and bring the button back to Normal.
    Mouse({400, 400}, false);
    EXPECT_EQ(a->currentSelectionState(), eng::SelectionState::Selected) << "left by the pointer, still selected";
    Click({400, 400});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(a->currentSelectionState(), eng::SelectionState::Normal);
}

TEST_F(UiPointer, ADragStartsPastTheThresholdAndCancelsTheClick) {
    eng::ScrollRect* scroll = eng::DefaultControls::CreateScrollView(root(), "List", {200, 200});
    uitest::Place(RectOf(*scroll), {400, 300}, {200, 200});
    // Without inertia the content stops with the pointer, so its final offset follows from the
    // drag distance alone.
    scroll->SetInertia(false);
    eng::Button* item = Counted("Item", {0, 0});
    // The button is made under the root and then moved into the content, and is placed after that
    // because its centre counts from the parent's lower left corner: 100 across from the view's
    // left edge at x 300 is screen x 400.
    RectOf(*item).SetParent(scroll->content(), false);
    // The content is 400 high from the view's top at y 400: the item is at y 350.
    uitest::Place(RectOf(*item), {100, 350}, {180, 40});
    tw.Step();
    Mouse({400, 350}, true);
    Mouse({400, 355}, true);
    Mouse({400, 355}, false);
    EXPECT_EQ(clicks(item), 1) << "5 pixels are under the 10 pixel threshold";
    Mouse({400, 350}, true);
    // The jump from 350 to 380 is 30 pixels, past the threshold, and begins the drag. Content
    // movement counts from there, so the next move to 400 shifts it by 400 - 380 = 20 and not by
    // the 50 since the press.
    Mouse({400, 380}, true);
    Mouse({400, 400}, true);
    Mouse({400, 400}, false);
    EXPECT_EQ(clicks(item), 1) << "a drag is no click";
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 20, 1e-3f) << "moved as far as the pointer after the drag began";
    EXPECT_EQ(item->currentSelectionState(), eng::SelectionState::Selected) << "its press was released";

    // The content is still 20 up from the earlier drag, so the item now spans y 350 to 390. The
    // press at 350 is on its lower edge, which counts as inside. With the view disabled, moving 50
    // pixels out and back remains a plain click.
    scroll->SetEnabled(false);
    Mouse({400, 350}, true);
    Mouse({400, 400}, true);
    Mouse({400, 350}, false);
    EXPECT_EQ(clicks(item), 2) << "a disabled scroll view takes no drag";
    EXPECT_NEAR(scroll->content()->anchoredPosition().y, 20, 1e-3f);
}

TEST_F(UiPointer, AFlickedScrollViewGlidesOnWithInertiaAndStopsWithout) {
    // Both settings run the same flick on a fresh view, so neither pass starts from the other's
    // offset or velocity.
    for (bool inertia : {true, false}) {
        SCOPED_TRACE(inertia ? "inertia" : "no inertia");
        eng::ScrollRect* scroll = eng::DefaultControls::CreateScrollView(root(), "List", {200, 200});
        uitest::Place(RectOf(*scroll), {400, 300}, {200, 200});
        // Content 2000 high in a view of 200 leaves 1800 of travel, room for the glide to run down
        // by itself instead of meeting the end of the content.
        scroll->content()->SetSizeDelta({0, 2000});
        scroll->SetInertia(inertia);
        tw.Step();
        // Seven frames at y 250, 270 and so on to 370, a steady 20 pixels a frame, so there is a
        // speed to carry on with at the release. The steps are whole numbers, which floats hold
        // exactly, so 370 is reached.
        for (float y = 250; y <= 370; y += 20) Mouse({400, y}, true);
        Mouse({400, 370}, false);
        float released = scroll->content()->anchoredPosition().y;
        tw.StepSeconds(0.5);
        float later = scroll->content()->anchoredPosition().y;
        tw.StepSeconds(5);
        float settled = scroll->content()->anchoredPosition().y;
        // One more second after settling. The offset is compared for exact equality and the
        // velocity with exactly zero, so a glide that merely became very slow would not pass.
        tw.StepSeconds(1);
        if (inertia) {
            EXPECT_GT(later, released + 50) << "it keeps moving after the release";
            EXPECT_EQ(scroll->content()->anchoredPosition().y, settled) << "and comes to rest";
            EXPECT_EQ(scroll->velocity(), Vector2(0));
        } else {
            EXPECT_EQ(later, released);
        }
        // The view is destroyed and a step run before the next pass, which places its own view in
        // the same spot; a leftover would still be there to catch the pointer.
        eng::Destroy(&scroll->gameObject());
        tw.Step();
    }
}

TEST_F(UiPointer, AMouseDragThenATouchDragEachKeepTheirOwnPointer) {
    Probe* probe = MakeProbe({400, 300}, {300, 200});
    tw.Step();
    Mouse({300, 300}, true);
    Mouse({330, 300}, true);
    Mouse({360, 310}, true);
    Mouse({360, 310}, false);
    // The pressed object is also the dragged one, so the release still clicks it.
    EXPECT_THAT(probe->names(), ElementsAre("down", "begin", "drag", "drag", "up", "click", "end"));
    for (const Probe::Seen& s : probe->seen) EXPECT_EQ(s.pointerId, eng::EventSystem::kMousePointer) << s.what;
    // Index 3 is the second drag, after down, begin and the first drag. Its delta is the movement
    // of that frame, (360, 310) - (330, 300) = (30, 10), not the distance from the press.
    EXPECT_EQ(probe->seen[3].delta, Vector2(30, 10));

    // Emptied so that the touch gesture is matched alone and its indices start at 0 again.
    probe->seen.clear();
    Touch(3, {450, 250}, eng::TouchPhase::Began);
    Touch(3, {480, 260}, eng::TouchPhase::Moved);
    Touch(3, {500, 270}, eng::TouchPhase::Moved);
    Touch(3, {500, 270}, eng::TouchPhase::Ended);
    EXPECT_THAT(probe->names(), ElementsAre("down", "begin", "drag", "drag", "up", "click", "end"));
    for (const Probe::Seen& s : probe->seen) {
        EXPECT_EQ(s.pointerId, 3) << s.what;
        // The press position stays at the first contact through the whole gesture, while position
        // and delta change with the moves.
        EXPECT_EQ(s.pressPosition, Vector2(450, 250)) << s.what;
    }
    EXPECT_EQ(probe->seen[2].position, Vector2(480, 260)) << "the record follows the finger";
    EXPECT_EQ(probe->seen[3].delta, Vector2(20, 10));
    EXPECT_EQ(events->FindPointer(3), nullptr) << "a lifted finger's record is gone";
}

TEST_F(UiPointer, TwoFingersPressTwoButtonsAtOnce) {
    eng::Button* a = Counted("A", {100, 100});
    eng::Button* b = Counted("B", {300, 100});
    tw.Step();
    input.touchscreen().SetPresent(true);
    // Both fingers go down before a single step, so two presses are handled in one frame. They are
    // then lifted in the opposite order, which shows that ending finger 2 leaves finger 1's press
    // on A intact.
    input.touchscreen().Begin(1, {100, 100});
    input.touchscreen().Begin(2, {300, 100});
    tw.Step();
    input.touchscreen().End(2, {300, 100});
    tw.Step();
    EXPECT_EQ(clicks(b), 1);
    EXPECT_EQ(clicks(a), 0) << "still held";
    input.touchscreen().End(1, {100, 100});
    tw.Step();
    EXPECT_EQ(clicks(a), 1);
}

TEST_F(UiPointer, AnEventTriggerRunsItsPressAndReleaseEntries) {
    eng::Image* area = eng::DefaultControls::CreateImage(root(), "Pad");
    uitest::Place(RectOf(*area), {200, 200}, {100, 100});
    auto* trigger = area->gameObject().AddComponent<eng::EventTrigger>();
    std::vector<std::string> seen;
    // The id is written into the text, so the expected "down -1" also pins the mouse's pointer id
    // as listeners see it.
    trigger->Get(eng::EventTriggerType::PointerDown).AddListener([&](eng::PointerEventData& e) {
        seen.push_back("down " + std::to_string(e.pointerId));
    });
    trigger->Get(eng::EventTriggerType::PointerUp).AddListener([&](eng::PointerEventData&) { seen.push_back("up"); });
    tw.Step();
    Click({200, 200});
    EXPECT_THAT(seen, ElementsAre("down -1", "up"));
}

TEST_F(UiPointer, WithoutAnInputModuleNothingIsFed) {
    eng::Button* a = Counted("A", {100, 100});
    // Switches off the module but leaves the event system running: device input no longer reaches
    // the buttons, while calls made straight to the event system do.
    events->GetComponent<eng::StandaloneInputModule>()->SetEnabled(false);
    tw.Step();
    Click({100, 100});
    EXPECT_EQ(clicks(a), 0);
    // The two flags say that the button went down or came up in this call. Press and release are
    // handled within the calls themselves, so the click can be checked without running a step.
    events->ProcessScreenPointer(eng::EventSystem::kFedPointerBase, {100, 100}, true, false);
    events->ProcessScreenPointer(eng::EventSystem::kFedPointerBase, {100, 100}, false, true);
    EXPECT_EQ(clicks(a), 1) << "a pointer fed from code still works";
}

TEST_F(UiPointer, AScriptedClickFindsTheButtonByName) {
    eng::Button* a = Counted("Play", {600, 150});
    std::string error;
    // Installing succeeds even though the second line names an object that does not exist. Names
    // are looked up when a line's time comes, so the failure appears in the log during the 0.5
    // seconds that cover both lines.
    ASSERT_TRUE(eng::ScriptedInput::Install("0.1 click Play\n0.3 click Nothing\n", error)) << error;
    tw.StepSeconds(0.5);
    EXPECT_EQ(clicks(a), 1);
    EXPECT_TRUE(tw.log().Contains("no UI object of that name"));
}

class UiRaycast : public uitest::UiTest {
protected:
    // Returns the names front to back, in the order the cast gives them. The list is a member used
    // again by later calls, so the exact matches in these tests also depend on a cast replacing
    // what the list held before.
    std::vector<std::string> HitsAt(Vector2 p) {
        eng::PointerEventData d(events);
        d.position = p;
        events->RaycastAll(d, hits);
        std::vector<std::string> names;
        for (const eng::RaycastResult& r : hits) names.push_back(r.gameObject->name());
        return names;
    }
    // The centre counts from the parent's lower left corner: a child at (50, 50) in a 100 x 100
    // box centred on (200, 200) is itself centred on (200, 200).
    eng::Image* Box(const std::string& name, eng::Transform* parent, Vector2 centre, Vector2 size = {100, 100}) {
        eng::Image* i = eng::DefaultControls::CreateImage(parent, name);
        uitest::Place(RectOf(*i), centre, size);
        return i;
    }
    std::vector<eng::RaycastResult> hits;
};

TEST_F(UiRaycast, LaterSiblingsAndChildrenAreInFront) {
    eng::Image* back = Box("Back", root(), {200, 200});
    Box("Child", &back->transform(), {50, 50}, {40, 40});
    Box("Front", root(), {220, 220});
    Box("Hidden", root(), {200, 200})->SetRaycastTarget(false);
    Box("Off", root(), {200, 200})->gameObject().SetActive(false);
    // Front covers 170 to 270 on both axes, Child 180 to 220 and Back 150 to 250, so the point
    // lies in the three of them and their order alone is tested. The other two boxes also cover it
    // but must not appear.
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Front", "Child", "Back"));
    back->transform().SetAsLastSibling();
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Child", "Back", "Front"));
    // The lower left corner of Back is at exactly 150 and counts as inside; one pixel further left
    // is outside.
    EXPECT_THAT(HitsAt({150, 150}), ElementsAre("Back"));
    EXPECT_THAT(HitsAt({149, 150}), IsEmpty());
}

TEST_F(UiRaycast, CanvasesOrderBySortingOrder) {
    eng::Canvas* top = eng::DefaultControls::CreateCanvas("Top");
    top->SetSortingOrder(5);
    Box("On top", &top->transform(), {200, 200});
    Box("Below", root(), {200, 200});
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("On top", "Below"));
    // The fixture's canvas keeps its own order; 5 puts Top in front of it and -1 behind it.
    top->SetSortingOrder(-1);
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Below", "On top"));
    top->SetEnabled(false);
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Below"));
}

// Which canvases are roots is kept between casts; moving an object above a canvas must still
// make it part of the outer canvas, and moving it out a root again.
TEST_F(UiRaycast, ACanvasMovedUnderAnotherIsHitAsPartOfIt) {
    eng::GameObject* holder = eng::GameObject::CreateWith<eng::RectTransform>("Holder");
    eng::Canvas* top = eng::DefaultControls::CreateCanvas("Top");
    top->SetSortingOrder(5);
    // A plain parent does not stop the canvas from being a root, so its sorting order of 5 still
    // puts Inner in front.
    top->transform().SetParent(&holder->transform(), true);
    Box("Inner", &top->transform(), {200, 200});
    Box("Below", root(), {200, 200});
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Inner", "Below"));
    // From here the canvas is nested, and place among siblings decides instead of the sorting
    // order. Being first puts it behind Below, although its order is still 5.
    holder->transform().SetParent(root(), true);
    holder->transform().SetAsFirstSibling();
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Below", "Inner")) << "drawn first inside the outer canvas";
    holder->transform().SetParent(nullptr, true);
    EXPECT_THAT(HitsAt({200, 200}), ElementsAre("Inner", "Below")) << "a root of its own again";
}

TEST_F(UiRaycast, AScrollViewHidesWhatIsOutsideItsViewport) {
    eng::ScrollRect* scroll = eng::DefaultControls::CreateScrollView(root(), "List", {200, 200});
    uitest::Place(RectOf(*scroll), {400, 300}, {200, 200});
    // The content is 400 high, from y 0 to the view's top at 400; the view shows 200 to 400.
    eng::Image* below = Box("Below the view", scroll->content(), {100, 100}, {180, 40});
    Box("In view", scroll->content(), {100, 350}, {180, 40});
    EXPECT_THAT(HitsAt({400, 350}), ElementsAre("In view", "List"));
    EXPECT_THAT(HitsAt({400, 100}), IsEmpty()) << "the item is there but clipped";
    // Position 0 is the bottom end: the content rises by its height less the view's, 400 - 200 =
    // 200, which takes the item from y 100 to 300 and into the visible part.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(below->transform().position().y, 300, 1e-3f) << "scrolled to the bottom end";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-5f);
    EXPECT_THAT(HitsAt({400, 300}), ElementsAre("Below the view", "List"));
    scroll->SetEnabled(false);
    // Setting the position from code still works on the disabled view: 1 is the top end, so the
    // content drops by 200 and the item returns to y 100, outside the view.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(below->transform().position().y, 100, 1e-3f);
    EXPECT_THAT(HitsAt({400, 100}), IsEmpty()) << "a disabled scroll view still clips";
}

// A camera 10 units in front of a world-space canvas 8 x 6 units (800 x 600 at 0.01).
class UiWorldCanvas : public UiPointer {
protected:
    // The canvas scale turns layout units into world units. With its anchors in the middle, the
    // button at (100, 50) is centred on world (1, 0.5, 0), and its size of 160 x 60 spans x 0.2 to
    // 1.8 and y 0.2 to 0.8. The points used by the tests below follow from these numbers.
    UiWorldCanvas() {
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        world = eng::DefaultControls::CreateCanvas("World", eng::RenderMode::WorldSpace);
        eng::RectTransform& rt = RectOf(*world);
        rt.SetSizeDelta({800, 600});
        rt.SetLocalScale(Vector3(0.01f));
        rt.SetPosition({0, 0, 0});
        world->SetWorldCamera(camera);
        // Off the overlay's way: the overlay canvas of the fixture has nothing at these points.
        button = Counted("Start", {0, 0});
        // Counted makes the button under the overlay, so it is moved here first; the anchors and
        // offsets set afterwards are relative to the new parent.
        RectOf(*button).SetParent(&rt, false);
        RectOf(*button).SetAnchorMin({0.5f, 0.5f});
        RectOf(*button).SetAnchorMax({0.5f, 0.5f});
        RectOf(*button).SetAnchoredPosition({100, 50});
        RectOf(*button).SetSizeDelta({160, 60});
    }
    // Projects a world point and drops its depth, so tests can name places in world units and
    // still click in pixels. The parameter hides the canvas member of the same name.
    Vector2 OnScreen(Vector3 world) { return Vector2(camera->WorldToScreenPoint(world)); }
    eng::Camera* camera;
    eng::Canvas* world;
    eng::Button* button;
};

TEST_F(UiWorldCanvas, AMouseClickThroughAPerspectiveCameraReachesTheButton) {
    tw.Step();
    Vector2 centre = OnScreen({1, 0.5f, 0});
    Click(centre);
    EXPECT_EQ(clicks(button), 1);
    // The button's right edge is at x 1.8 units: just inside and just outside of it.
    Click(OnScreen({1.78f, 0.5f, 0}));
    EXPECT_EQ(clicks(button), 2);
    Click(OnScreen({1.82f, 0.5f, 0}));
    EXPECT_EQ(clicks(button), 2);
}

TEST_F(UiWorldCanvas, ATurnedCanvasIsHitWhereThePlayerSeesIt) {
    RectOf(*world).SetEulerAngles({0, 40, 0});
    tw.Step();
    // Taken from the button's transform after the turn, since the fixed point (1, 0.5, 0) no
    // longer lies on the rotated canvas.
    Vector3 centre = button->transform().TransformPoint(Vector3(0));
    Click(OnScreen(centre));
    EXPECT_EQ(clicks(button), 1);
    std::vector<eng::RaycastResult> hits;
    eng::PointerEventData d(events);
    d.position = OnScreen(centre);
    events->RaycastAll(d, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_NEAR(eng::Distance(hits[0].worldPosition, centre), 0, 1e-3f);
    eng::Ray ray = camera->ScreenPointToRay(OnScreen(centre));
    // Hit distance is measured along the ray from the ray's own origin, so that origin is used
    // here rather than the camera's position.
    EXPECT_NEAR(hits[0].distance, eng::Distance(ray.origin, centre), 1e-3f);
}

// Where a ray meets a target, tested on its own: the ray into the target's space, met with its
// plane, the point inside its rect. The cast must find exactly these targets on the canvas.
std::set<std::string> PlainHits(eng::Canvas& canvas, const eng::Camera& camera, Vector2 screen) {
    std::set<std::string> out;
    const eng::Ray ray = camera.ScreenPointToRay(screen);
    const eng::Matrix4& fromWorld = canvas.fromWorld();
    // The fourth component is 1 for a point and 0 for a direction, so the canvas's translation
    // moves the origin but leaves the direction alone. The direction is not normalized again,
    // which is fine because t is used with that same vector.
    const Vector3 origin(fromWorld * eng::Vector4(ray.origin, 1)), direction(fromWorld * eng::Vector4(ray.direction, 0));
    for (eng::Image* image : eng::FindObjectsOfType<eng::Image>()) {
        eng::RectTransform& rt = RectOf(*image);
        // Leaves out the canvas's own rect and images on other canvases, the overlay among them.
        if (&rt == canvas.rectTransform() || !rt.IsChildOf(canvas.transform())) continue;
        const eng::Matrix4& fromCanvas = eng::ui::FromCanvas(rt);
        const Vector3 o(fromCanvas * eng::Vector4(origin, 1)), d(fromCanvas * eng::Vector4(direction, 0));
        float t;
        // MeetPlane has to come first: it fills t, and when it fails the short circuit keeps t
        // from being read. The point o + d * t is then in the target's own space, where the rect
        // is upright however the target is turned.
        if (eng::ui::MeetPlane(o, d, t) && rt.rect().Contains(Vector2(o) + Vector2(d) * t)) out.insert(image->name());
    }
    return out;
}

// Targets lying in the canvas plane every which way (moved, spun, stretched, a sliver) and out of
// it (tilted, lifted, under a tilted parent), looked at from an angle: probed all over and along
// their corners, the cast hits what testing each target on its own hits.
TEST_F(UiWorldCanvas, EveryTargetIsHitWhereATestOfItAloneHitsIt) {
    struct Target {
        const char* name;
        Vector2 at, size;
        Vector3 angles, scale;
        // Offset along z out of the canvas plane, in canvas units: -40 is 0.4 world units towards
        // the camera's side.
        float lift;
    };
    // Size times scale gives the extent in the canvas: Stretched is 60 x 3 = 180 by 60 x 0.5 = 30,
    // Sliver 2000 x 0.005 = 10 wide. Names must differ, because results are compared as sets of
    // names. Leaning must stay last, as the nested image is attached to the last one placed.
    const Target targets[] = {
        {"Flat", {-250, 150}, {120, 60}, {0, 0, 0}, {1, 1, 1}, 0},
        {"Spun", {-50, 150}, {120, 60}, {0, 0, 30}, {1, 1, 1}, 0},
        {"Stretched", {200, 150}, {60, 60}, {0, 0, -10}, {3, 0.5f, 1}, 0},
        {"Sliver", {-250, -50}, {2000, 60}, {0, 0, 0}, {0.005f, 1, 1}, 0},
        {"Tilted", {-50, -50}, {120, 60}, {50, 0, 0}, {1, 1, 1}, 0},
        {"Lifted", {200, -50}, {120, 60}, {0, 0, 0}, {1, 1, 1}, -40},
        {"Leaning", {-100, -200}, {300, 80}, {0, 35, 0}, {1, 1, 0.5f}, 0},
    };
    std::vector<eng::RectTransform*> placed;
    for (const Target& t : targets) {
        eng::Image* image = eng::DefaultControls::CreateImage(&world->transform(), t.name);
        eng::RectTransform& rt = RectOf(*image);
        rt.SetAnchorMin({0.5f, 0.5f});
        rt.SetAnchorMax({0.5f, 0.5f});
        rt.SetSizeDelta(t.size);
        rt.SetAnchoredPosition(t.at);
        rt.SetLocalRotation(eng::Euler(t.angles));
        rt.SetLocalScale(t.scale);
        // Comes after the anchored position, which determines x and y; those are read back and
        // kept while z alone is replaced.
        rt.SetLocalPosition({rt.localPosition().x, rt.localPosition().y, t.lift});
        placed.push_back(&rt);
    }
    eng::Image* onLeaning = eng::DefaultControls::CreateImage(&placed.back()->transform(), "On leaning");
    RectOf(*onLeaning).SetSizeDelta({100, 40});
    camera->transform().SetPosition({-3, 2, -9});
    // Aiming depends on where the camera stands, so it follows the move.
    camera->transform().LookAt(Vector3(0.5f, -0.5f, 0));
    tw.Step();
    // The grid gives 101 rows of 134 points. The corners of the seven targets and the nested image
    // add 32 more, where rounding decides between hit and miss and the two methods still have to
    // agree.
    std::vector<Vector2> probes;
    for (float y = 0; y <= 600; y += 6)
        for (float x = 0; x <= 800; x += 6) probes.push_back({x, y});
    placed.push_back(&RectOf(*onLeaning));
    for (eng::RectTransform* rt : placed) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const Vector3& c : corners) probes.push_back(OnScreen(c));
    }
    std::set<std::string> everHit;
    for (Vector2 p : probes) {
        std::vector<eng::RaycastResult> hits;
        eng::PointerEventData d(events);
        d.position = p;
        events->RaycastAll(d, hits);
        std::set<std::string> cast;
        // The cast may also report labels and objects on the overlay canvas; PlainHits looks at
        // images on this canvas, so the rest is dropped before comparing.
        for (const eng::RaycastResult& r : hits)
            if (r.canvas == world && r.gameObject->GetComponent<eng::Image>()) cast.insert(r.gameObject->name());
        // Ends the test at the first mismatch, which keeps one error from being reported for
        // thousands of probes.
        ASSERT_EQ(cast, PlainHits(*world, *camera, p)) << "at " << p.x << ", " << p.y;
        everHit.insert(cast.begin(), cast.end());
    }
    // Two empty sets would agree at any probe, so this proves the comparison had something to
    // compare: seven targets, the nested image and the start button make 9.
    EXPECT_EQ(everHit.size(), std::size(targets) + 2) << "every target and the start button are hit somewhere";
}

TEST_F(UiWorldCanvas, TheMainCameraStandsInForAMissingEventCamera) {
    world->SetWorldCamera(nullptr);
    tw.Step();
    Click(OnScreen({1, 0.5f, 0}));
    EXPECT_EQ(clicks(button), 0) << "no event camera and no main camera";
    camera->gameObject().SetTag("MainCamera");
    Click(OnScreen({1, 0.5f, 0}));
    EXPECT_EQ(clicks(button), 1);
}

TEST_F(UiWorldCanvas, OverlayCanvasesAreInFrontOfWorldSpaceOnes) {
    Vector2 centre = OnScreen({1, 0.5f, 0});
    // Placed at the very pixel where the world button's centre appears, so both are under the
    // pointer and only their order decides.
    eng::Button* overlay = Counted("Overlay", centre);
    tw.Step();
    Click(centre);
    EXPECT_EQ(clicks(overlay), 1);
    EXPECT_EQ(clicks(button), 0);
}

TEST_F(UiWorldCanvas, AControllerRayPressesTheButtonItPointsAt) {
    tw.Step();
    // Starts off to the side of the camera and aims at the button's centre, so a hit has to come
    // from the ray itself and not from a screen position.
    eng::Ray ray{{3, -1, -5}, eng::Normalized(Vector3(1, 0.5f, 0) - Vector3(3, -1, -5))};
    const int controller = eng::EventSystem::kFedPointerBase;
    events->ProcessRayPointer(controller, ray, true, false);
    EXPECT_EQ(button->currentSelectionState(), eng::SelectionState::Pressed);
    events->ProcessRayPointer(controller, ray, false, true);
    EXPECT_EQ(clicks(button), 1);
    std::vector<eng::RaycastResult> hits;
    // This ray meets the canvas at (0, 0), while the button begins at 0.2 on both axes.
    events->RaycastRay({{0, 0, -5}, {0, 0, 1}}, hits);
    EXPECT_TRUE(hits.empty()) << "straight ahead is the canvas's empty middle";
}

TEST_F(UiWorldCanvas, AScriptedClickFindsAWorldSpaceButton) {
    std::string error;
    ASSERT_TRUE(eng::ScriptedInput::Install("0.1 click Start\n", error)) << error;
    tw.StepSeconds(0.3);
    EXPECT_EQ(clicks(button), 1);
}

// A 3 x 3 grid of buttons 200 apart, named by row (A top .. C bottom) and column (1 .. 3).
class UiNavigation : public UiPointer {
protected:
    UiNavigation() {
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                // Row 1, column 2 gives "B3" at x 100 + 400 = 500, y 450 - 150 = 300. Screen y
                // grows upwards, so row A is at the top.
                std::string name = std::string(1, char('A' + row)) + char('1' + col);
                grid[name] = Counted(name, {100.f + 200.f * col, 450.f - 150.f * row});
            }
        tw.Step();
    }
    std::string SelectedName() {
        eng::GameObject* go = events->currentSelectedGameObject();
        return go ? go->name() : "none";
    }
    std::map<std::string, eng::Button*> grid;
};

TEST_F(UiNavigation, PicksTheNearestNeighbourInThePressedDirection) {
    struct Case {
        const char* from;
        eng::MoveDirection direction;
        const char* to;
    };
    using D = eng::MoveDirection;
    // The last entries of the second and third rows move off the grid's edge and expect the
    // selection to stay put: navigation does not wrap round.
    const Case cases[] = {
        {"B2", D::Up, "A2"},   {"B2", D::Down, "C2"},  {"B2", D::Left, "B1"}, {"B2", D::Right, "B3"},
        {"A1", D::Right, "A2"}, {"A3", D::Down, "B3"}, {"C1", D::Up, "B1"},   {"B1", D::Left, "B1"},
        {"C3", D::Down, "C3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        events->SetSelectedGameObject(&grid[c.from]->gameObject());
        events->SendMove(c.direction);
        EXPECT_EQ(SelectedName(), c.to);
    }
}

TEST_F(UiNavigation, SkipsWhatCannotBeSelectedAndFollowsExplicitLinks) {
    grid["B1"]->SetInteractable(false);
    events->SetSelectedGameObject(&grid["A1"]->gameObject());
    events->SendMove(eng::MoveDirection::Down);
    // B2 is nearer to A1, 250 against 300 away, but lies off to the side; C1 is straight below and
    // wins once B1 is out.
    EXPECT_EQ(SelectedName(), "C1") << "B1 is not interactable";
    // Made interactable again so that the navigation mode alone explains why B1 is skipped next.
    grid["B1"]->SetInteractable(true);

    eng::Navigation none;
    none.mode = eng::NavigationMode::None;
    grid["B1"]->SetNavigation(none);
    events->SetSelectedGameObject(&grid["C1"]->gameObject());
    events->SendMove(eng::MoveDirection::Up);
    EXPECT_EQ(SelectedName(), "A1") << "B1 takes no navigation";

    eng::Navigation links;
    links.mode = eng::NavigationMode::Explicit;
    // C1 lies to the left of B2 and below it, so a move to the right can reach it only through
    // this link. Explicit mode also turns off the search: up has no link, and the selection stays
    // on B2 although A2 is directly above.
    links.selectOnRight = grid["C1"];
    grid["B2"]->SetNavigation(links);
    events->SetSelectedGameObject(&grid["B2"]->gameObject());
    events->SendMove(eng::MoveDirection::Right);
    EXPECT_EQ(SelectedName(), "C1");
    events->SetSelectedGameObject(&grid["B2"]->gameObject());
    events->SendMove(eng::MoveDirection::Up);
    EXPECT_EQ(SelectedName(), "B2") << "no link up";
}

TEST_F(UiNavigation, StaysOnItsOwnCanvas) {
    eng::Canvas* other = eng::DefaultControls::CreateCanvas("Dialog");
    other->SetSortingOrder(1);
    // Straight above A2 by 150, where nothing on the grid's own canvas is; if canvases were
    // ignored, this would be the neighbour found. The reparenting keeps its local placement, so it
    // stays in that position.
    Counted("Ok", {300, 600});
    auto* ok = eng::GameObject::Find("Ok")->GetComponent<eng::Button>();
    RectOf(*ok).SetParent(&other->transform(), false);
    tw.Step();
    events->SetSelectedGameObject(&grid["A2"]->gameObject());
    events->SendMove(eng::MoveDirection::Up);
    EXPECT_EQ(SelectedName(), "A2");
}

TEST_F(UiNavigation, KeysAndThePadNavigateAndSubmit) {
    events->SetSelectedGameObject(&grid["B2"]->gameObject());
    Key(eng::Key::Down);
    EXPECT_EQ(SelectedName(), "C2");
    Key(eng::Key::Return);
    EXPECT_EQ(clicks(grid["C2"]), 1);
    Key(eng::Key::Space);
    EXPECT_EQ(clicks(grid["C2"]), 2);

    eng::Gamepad& pad = input.AddGamepad("Pad");
    // The press and the release each get a step of their own, because a button set and cleared
    // between two steps would not be seen as down.
    pad.Set(eng::GamepadButton::DpadUp, true);
    tw.Step();
    pad.Set(eng::GamepadButton::DpadUp, false);
    tw.Step();
    EXPECT_EQ(SelectedName(), "B2");
    pad.SetAxis(eng::GamepadAxis::LeftX, -0.9f);
    tw.Step();
    // The stick is centred again, so the tilt counts as one move to the left, from B2 to B1, and
    // is not held into the submit that follows.
    pad.SetAxis(eng::GamepadAxis::LeftX, 0);
    tw.Step();
    EXPECT_EQ(SelectedName(), "B1");
    pad.Set(eng::GamepadButton::South, true);
    tw.Step();
    pad.Set(eng::GamepadButton::South, false);
    tw.Step();
    EXPECT_EQ(clicks(grid["B1"]), 1);
}

TEST_F(UiNavigation, AHeldKeyRepeatsAfterADelay) {
    events->SetSelectedGameObject(&grid["A1"]->gameObject());
    input.keyboard().SetPresent(true);
    input.keyboard().Set(eng::Key::Right, true);
    // The first move comes with the press and the repeat after 0.45 but within 0.55 seconds of it,
    // which is what the two waits bracket. A3 is the end of the row, so further repeats could not
    // move the selection on.
    tw.StepSeconds(0.45);
    EXPECT_EQ(SelectedName(), "A2") << "one step, then the repeat delay";
    tw.StepSeconds(0.1);
    EXPECT_EQ(SelectedName(), "A3");
}

}  // namespace
