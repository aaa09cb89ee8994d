// Values, change events and visuals of toggles, sliders, dropdowns and graphics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "tests/engine/ui/ui_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using eng::Vector2;
using uitest::RectOf;
using uitest::UiTest;

class UiToggle : public uitest::UiTest {
protected:
    // The starting value is set quietly and before the listener is added, so changes holds only
    // what a test does afterwards. The listener copies the name, because the argument may be gone
    // when it runs.
    eng::Toggle* Make(const std::string& name, Vector2 centre, bool on) {
        eng::Toggle* t = eng::DefaultControls::CreateToggle(root(), name, name);
        uitest::Place(RectOf(*t), centre, {160, 20});
        t->SetIsOnWithoutNotify(on);
        t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? " on" : " off")); });
        return t;
    }
    std::vector<std::string> changes;
};

TEST_F(UiToggle, NotifiesOnlyARealChange) {
    struct Case {
        bool from, to, notify;
        std::vector<std::string> events;
    };
    // A notifying set reports only when the value differs, and a quiet set reports nothing even
    // when it does. Both must leave the toggle at the wanted value.
    const Case cases[] = {
        {false, true, true, {"T on"}},
        {true, false, true, {"T off"}},
        {true, true, true, {}},
        {false, false, true, {}},
        {false, true, false, {}},
    };
    // Each case gets a fresh toggle. They pile up at one spot, which does no harm as nothing is
    // clicked here.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << (c.notify ? " notified" : " quiet"));
        changes.clear();
        eng::Toggle* t = Make("T", {100, 100}, c.from);
        if (c.notify) t->SetIsOn(c.to);
        else t->SetIsOnWithoutNotify(c.to);
        EXPECT_EQ(t->isOn(), c.to);
        EXPECT_EQ(changes, c.events);
        // Read without a step in between, so the check mark has to follow at once, after quiet
        // sets too.
        EXPECT_FLOAT_EQ(t->graphic()->GetAlpha(), c.to ? 1.f : 0.f) << "the check mark shows the value";
    }
}

TEST_F(UiToggle, AGroupKeepsOneOn) {
    auto* group = root()->gameObject().AddComponent<eng::ToggleGroup>();
    eng::Toggle* a = Make("A", {100, 100}, false);
    eng::Toggle* b = Make("B", {100, 130}, false);
    eng::Toggle* c = Make("C", {100, 160}, false);
    // All three join while off. After the step the group has turned its first toggle on, and what
    // that reported is cleared before the real checks.
    for (eng::Toggle* t : {a, b, c}) t->SetGroup(group);
    tw.Step();
    EXPECT_TRUE(a->isOn()) << "the group starts with its first toggle on";
    changes.clear();

    // The toggle that loses reports before the one that wins, so a listener never hears of two
    // being on.
    c->SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("A off", "C on"));
    changes.clear();
    // While switching off is not allowed, the request is refused without an event.
    c->SetIsOn(false);
    EXPECT_TRUE(c->isOn()) << "the last one on stays on";
    EXPECT_THAT(changes, IsEmpty());

    // With this permission the same call succeeds and the group may end up with none on.
    group->SetAllowSwitchOff(true);
    c->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_THAT(changes, ElementsAre("C off"));
}

TEST_F(UiToggle, ClickAndSubmitFlipIt) {
    eng::Toggle* t = Make("T", {200, 200}, false);
    tw.Step();
    // The toggle is 160 wide around x 200 and so spans 120 to 280. This point is inside it but
    // away from the centre.
    Click({150, 200});
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(events->currentSelectedGameObject(), &t->gameObject()) << "a press selects it";
    // Return goes to the selected object, so this depends on the click above having selected the
    // toggle.
    Key(eng::Key::Return);
    EXPECT_FALSE(t->isOn());
    t->SetInteractable(false);
    // The third attempt must leave both the value and the list of changes as they were.
    Click({150, 200});
    EXPECT_FALSE(t->isOn()) << "not interactable";
    EXPECT_THAT(changes, ElementsAre("T on", "T off"));
}

class UiSlider : public uitest::UiTest {
protected:
    // The slider spans x 290 to 510 and keeps its default range of 0 to 1, on which the expected
    // fractions in these tests rest.
    UiSlider() {
        slider = eng::DefaultControls::CreateSlider(root());
        uitest::Place(RectOf(*slider), {400, 300}, {220, 20});
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    eng::Slider* slider;
    std::vector<float> changes;
};

TEST_F(UiSlider, ClampsRoundsAndNotifiesOnlyARealChange) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    struct Case {
        float set, value;
        bool notified;
    };
    // The cases run in order on one slider, so each starts from the value before it. 3.2 rounds to
    // 3, which is already set, and 10 follows 20, which was clamped to 10, so neither notifies.
    const Case cases[] = {{3.4f, 3, true}, {3.2f, 3, false}, {20, 10, true}, {10, 10, false}, {-5, 0, true}, {0.4f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        changes.clear();
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value);
        EXPECT_EQ(changes.size(), c.notified ? 1u : 0u);
    }
}

TEST_F(UiSlider, QuietSetsMoveTheFillAndHandle) {
    slider->SetValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    EXPECT_THAT(changes, IsEmpty());
    // The value's fraction of the range is written into anchors. The fill ends at that anchor,
    // while both handle anchors share it, so the handle moves without stretching.
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect()->anchorMax().x, 0.25f);
}

TEST_F(UiSlider, ANarrowerRangeClampsTheValueWithAnEvent) {
    slider->SetValue(0.8f);
    // Drops the event of the 0.8 just set, so the one expected below comes from the narrower
    // range.
    changes.clear();
    slider->SetMaxValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_THAT(changes, ElementsAre(0.5f));
}

TEST_F(UiSlider, KeysStepByATenthOrByOne) {
    tw.Step();
    // Keys act on the selected object, so the slider is selected directly instead of by a click,
    // which would also change its value.
    events->SetSelectedGameObject(&slider->gameObject());
    // One press moves by a tenth of the range, here from 0 to 0.1 and then to 0.2.
    Key(eng::Key::Right);
    Key(eng::Key::Right);
    EXPECT_NEAR(slider->value(), 0.2f, 1e-5f);
    Key(eng::Key::Left);
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
    slider->SetMaxValue(5);
    // Whole numbers round the 0.1 left over from above to 0, and the step becomes one, so Right
    // gives 1.
    slider->SetWholeNumbers(true);
    Key(eng::Key::Right);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    // The slider is horizontal and leaves Up to navigation. No other widget is there to move to,
    // and the value stays.
    Key(eng::Key::Up);
    EXPECT_FLOAT_EQ(slider->value(), 1) << "across the slider's axis the keys navigate";
}

TEST_F(UiSlider, APressSetsTheValueAndADragFollowsWithoutAThreshold) {
    tw.Step();
    // The handle slides over x 300..500 (the slider's 220 less 10 on each side).
    Mouse({350, 300}, true);
    // 50 of the 200 pixels of travel give 0.25, and 3 more add 0.015.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    Mouse({353, 300}, true);
    EXPECT_NEAR(slider->value(), 0.265f, 1e-3f) << "3 pixels move it at once";
    // Past the end of the travel the value stops at 1. The drag also goes on with the pointer
    // outside the slider.
    Mouse({600, 305}, true);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Mouse({600, 305}, false);
    // The press and two moves each changed the value. The release adds nothing.
    EXPECT_EQ(changes.size(), 3u);
}

class UiDropdown : public uitest::UiTest {
protected:
    // The step in the constructor runs a frame with the dropdown in place, so a test can click it
    // straight away.
    UiDropdown() {
        dropdown = eng::DefaultControls::CreateDropdown(root(), {"Low", "Medium", "High"});
        uitest::Place(RectOf(*dropdown), {400, 400}, {160, 30});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        tw.Step();
    }
    eng::Text* Caption() { return dropdown->captionText(); }
    eng::Dropdown* dropdown;
    std::vector<int> changes;
};

TEST_F(UiDropdown, ShowsTheValueInItsCaption) {
    EXPECT_EQ(Caption()->text(), "Low");
    dropdown->SetValue(2);
    EXPECT_EQ(Caption()->text(), "High");
    // 7 is clamped to 2, which is already the value, so it causes no event. The quiet set below
    // adds none either, which leaves a single 2 in changes.
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the options";
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption()->text(), "Medium");
    EXPECT_THAT(changes, ElementsAre(2));
}

TEST_F(UiDropdown, AClickOpensTheListAndChoosingAnItemClosesIt) {
    Click({400, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    // The open list holds one toggle per option, in the order of the options.
    std::vector<eng::Toggle*> items = dropdown->list()->GetComponentsInChildren<eng::Toggle>();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->isOn()) << "the chosen option is marked";
    EXPECT_EQ(events->currentSelectedGameObject(), &items[0]->gameObject()) << "and selected for the keys";
    // Items are 20 high from 4 below the list's top, 2 below the dropdown's bottom at 385; their
    // pivot is their top edge.
    float secondTop = items[1]->transform().position().y;
    EXPECT_NEAR(secondTop, 385 - 2 - 4 - 20, 1e-3f);
    // The second row's top is at 359 and rows are 20 high, so 10 below it is the middle of that
    // row.
    Click({400, secondTop - 10});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(Caption()->text(), "Medium");
    EXPECT_THAT(changes, ElementsAre(1));
    // IsExpanded is false as soon as an item is chosen, but the objects are looked for only after
    // another frame.
    tw.Step();
    EXPECT_EQ(eng::GameObject::Find("Dropdown List"), nullptr);
    EXPECT_EQ(eng::GameObject::Find("Blocker"), nullptr);
}

TEST_F(UiDropdown, KeysMoveThroughTheListAndSubmitChooses) {
    events->SetSelectedGameObject(&dropdown->gameObject());
    Key(eng::Key::Return);
    ASSERT_TRUE(dropdown->IsExpanded());
    // The selection starts on the first item. Two presses reach the third, and the last one has
    // nowhere to go and must not leave the list.
    Key(eng::Key::Down);
    Key(eng::Key::Down);
    Key(eng::Key::Down);
    Key(eng::Key::Return);
    EXPECT_EQ(dropdown->value(), 2) << "the list's last item; the keys stay in the list";
    EXPECT_EQ(events->currentSelectedGameObject(), &dropdown->gameObject()) << "the selection goes back";
}

TEST_F(UiDropdown, AClickBesideTheListClosesItUnchanged) {
    dropdown->Show();
    // This point is far from both the dropdown and its list, and the click only closes.
    Click({50, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(UiDropdown, WithoutATemplateItCannotOpen) {
    // Show then logs a message and returns with the list still closed.
    dropdown->SetTemplate(nullptr);
    dropdown->Show();
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(tw.log().Contains("has no list template"));
}

// A component whose method can be bound as a scene listener. It records its call in a vector that
// belongs to the test.
struct Listener : eng::Component {
    // Not owned, and must be set before OnClick runs, since the pointer is used unchecked.
    std::vector<std::string>* order = nullptr;
    void OnClick() { order->push_back("scene"); }
};

TEST_F(UiTest, SceneListenersRunBeforeListenersAddedInCode) {
    eng::Button* button = MakeButton("Play", {100, 100});
    std::vector<std::string> order;
    // Added first on purpose, so the expected order cannot come from the order of registration.
    button->onClick.AddListener([&] { order.push_back("code"); });
    auto* target = root()->gameObject().AddComponent<Listener>();
    target->order = &order;
    button->onClick.AddSceneListener(target, &Listener::OnClick);
    EXPECT_TRUE(button->onClick.HasSceneListeners());
    tw.Step();
    // A click, Press and Invoke are three ways to the same event, and each must call both
    // listeners in the same order, which makes six entries.
    Click({100, 100});
    button->Press();
    button->onClick.Invoke();
    EXPECT_THAT(order, ElementsAre("scene", "code", "scene", "code", "scene", "code"));
}

TEST_F(UiTest, ACopiedButtonCallsTheCopiedSceneListener) {
    eng::Button* button = MakeButton("Play", {100, 100});
    std::vector<std::string> order;
    auto* target = button->gameObject().AddComponent<Listener>();
    target->order = &order;
    button->onClick.AddSceneListener(target, &Listener::OnClick);
    // The listener's target sits on the button itself and is copied along. The copied event has to
    // be bound to the new Listener, not to the old one.
    eng::Button* copy = eng::Instantiate(*button, root());
    copy->GetComponent<Listener>()->order = &order;
    // With the original gone after the step, the single entry can come only from the copy's own
    // component.
    eng::Destroy(&button->gameObject());
    tw.Step();
    copy->Press();
    EXPECT_THAT(order, ElementsAre("scene"));
}

TEST_F(UiTest, ACopiedWidgetTreePointsIntoTheCopy) {
    eng::RectTransform* panel = eng::DefaultControls::CreateRect("Panel", root(), {400, 300});
    // The group sits on the panel so that it is part of the copied tree. References inside the
    // tree can then be redirected to their copies.
    auto* group = panel->gameObject().AddComponent<eng::ToggleGroup>();
    eng::Toggle* a = eng::DefaultControls::CreateToggle(panel, "A", "A");
    eng::Toggle* b = eng::DefaultControls::CreateToggle(panel, "B", "B");
    a->SetGroup(group);
    b->SetGroup(group);
    eng::DefaultControls::CreateSlider(panel);
    eng::GameObject* copy = eng::Instantiate(panel->gameObject(), root());
    tw.Step();

    auto* copiedGroup = copy->GetComponent<eng::ToggleGroup>();
    auto* copiedA = copy->transform().Find("A")->gameObject().GetComponent<eng::Toggle>();
    auto* slider = copy->GetComponentInChildren<eng::Slider>();
    EXPECT_EQ(copiedA->group(), copiedGroup);
    // Each group must count just its own two toggles. Copies that still pointed at the old group
    // would raise its count to four.
    EXPECT_EQ(copiedGroup->toggles().size(), 2u);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_TRUE(copiedA->graphic()->transform().IsChildOf(copy->transform())) << "its check mark is the copy's";
    EXPECT_TRUE(slider->fillRect()->IsChildOf(copy->transform()));
    EXPECT_TRUE(slider->targetGraphic()->transform().IsChildOf(copy->transform()));

    // Turning on the copy's A switches off the copy's B. If the groups were shared, the original b
    // would go off as well.
    copiedA->SetIsOn(true);
    EXPECT_TRUE(b->isOn()) << "the original group is untouched";
    EXPECT_FALSE(copy->transform().Find("B")->gameObject().GetComponent<eng::Toggle>()->isOn());
    slider->SetValue(0.7f);
    EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax().x, 0.7f);
}

// Runs its tests with game time stopped, which tells fades on real time from fades on game time.
class UiGraphic : public uitest::UiTest {
protected:
    UiGraphic() {
        image = eng::DefaultControls::CreateImage(root());
        eng::Time::SetTimeScale(0);
    }
    // The time scale is global, so it is put back for the tests that come after.
    ~UiGraphic() override { eng::Time::SetTimeScale(1); }
    eng::Image* image;
};

TEST_F(UiGraphic, CrossFadeAlphaRunsInRealTimeWhileTheGameIsPaused) {
    // The arguments are the target alpha, the length in seconds and whether to ignore the time
    // scale. After 0.5 of 1 second the alpha is near 0.5, and the margin allows for whole frames.
    image->CrossFadeAlpha(0, 1, true);
    tw.StepSeconds(0.5);
    EXPECT_GT(image->GetAlpha(), 0.4f);
    EXPECT_LT(image->GetAlpha(), 0.6f);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0);
    EXPECT_EQ(image->color(), eng::Color::white()) << "the colour itself is untouched";
}

TEST_F(UiGraphic, AScaledFadeWaitsForTheGame) {
    image->CrossFadeAlpha(0, 1, false);
    // Twice the fade's length passes with the alpha still at 1. Once the scale is 1 again the fade
    // needs its full second from there.
    tw.StepSeconds(2);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1);
    eng::Time::SetTimeScale(1);
    tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0);
}

TEST_F(UiGraphic, ANewFadeReplacesTheRunningOne) {
    image->CrossFadeAlpha(0, 1, true);
    tw.StepSeconds(0.5);
    // Goes from about 0.5 back up to 1 within half a second. The further second of waiting would
    // reveal an old fade still pulling towards 0.
    image->CrossFadeAlpha(1, 0.5f, true);
    tw.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1);
    tw.StepSeconds(1);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1) << "the first fade does not come back";
}

TEST_F(UiGraphic, AFadeOnAnInactiveObjectEndsAtOnce) {
    image->gameObject().SetActive(false);
    // A fade cannot run over time on an inactive object, so the target is applied at once and no
    // failed start is logged.
    image->CrossFadeAlpha(0.3f, 1, true);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 0.3f);
    EXPECT_FALSE(tw.log().Contains("Routine not started"));
}

}  // namespace
