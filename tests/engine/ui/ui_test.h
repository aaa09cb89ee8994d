#pragma once
// Shared set-up of the interface tests: a headless world with an 800 x 600 screen, an overlay
// canvas over it and an event system fed by the standard input module.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

namespace uitest {

inline eng::RectTransform& RectOf(eng::GameObject& go) { return static_cast<eng::RectTransform&>(go.transform()); }
inline eng::RectTransform& RectOf(eng::Component& c) { return RectOf(c.gameObject()); }

// Places rt by its centre at (x, y) of its parent's rectangle measured from the parent's lower
// left corner, with this size.
inline void Place(eng::RectTransform& rt, eng::Vector2 centre, eng::Vector2 size) {
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(centre);
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        eng::Screen::SetSize(800, 600);
        canvas = eng::DefaultControls::CreateCanvas("Canvas");
        events = eng::DefaultControls::CreateEventSystem();
    }
    ~UiTest() override { eng::Screen::SetSize(1280, 720); }

    eng::Transform* root() { return &canvas->transform(); }
    eng::Button* MakeButton(const std::string& name, eng::Vector2 centre, eng::Vector2 size = {100, 40},
                            eng::Transform* parent = nullptr) {
        eng::Button* b = eng::DefaultControls::CreateButton(parent ? parent : root(), name, name);
        Place(RectOf(*b), centre, size);
        return b;
    }

    // The mouse at a screen point (origin bottom left), its left button as given, for one frame.
    void Mouse(eng::Vector2 at, bool held) {
        eng::Mouse& m = input.mouse();
        m.SetPresent(true);
        m.MoveTo(at);
        m.Set(eng::MouseButton::Left, held);
        tw.Step();
    }
    void Click(eng::Vector2 at) {
        Mouse(at, true);
        Mouse(at, false);
    }
    void Key(eng::Key k) {
        input.keyboard().SetPresent(true);
        input.keyboard().Set(k, true);
        tw.Step();
        input.keyboard().Set(k, false);
        tw.Step();
    }

    test::TestWorld tw;
    eng::InputSystem& input = eng::InputSystem::Install();
    eng::Canvas* canvas = nullptr;
    eng::EventSystem* events = nullptr;
};

}  // namespace uitest
