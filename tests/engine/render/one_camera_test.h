#pragma once
// A headless render test's fixture: a 1280 x 720 screen and a camera at the origin looking along
// +z; Frame steps the world and reads the plan it drew.
#include <gtest/gtest.h>

#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace test {

class OneCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(1280, 720);
        MakeCamera();
    }
    const eng::FramePlan& Frame() {
        tw.Step();
        return eng::RenderServer::Get().lastFrame();
    }
    TestWorld tw;
};

}  // namespace test
