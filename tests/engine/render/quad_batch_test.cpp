// The quad batch other modules draw through, and the drawers that fill it, headless.
#include <gtest/gtest.h>

#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

// A run joins neighbouring quads that agree on texture, blend, clip and fog; a change in one of
// them starts the next run. The nine quads here give 2 with a, then 1 for b, 1 for its additive
// blend, 1 for the 5 wide clip, 1 for the 6 wide clip, 1 for fog, and last 2 without a texture.
TEST(RenderQuadBatch, ConsecutiveQuadsWithTheSameStateShareARun) {
    eng::Texture2D a(1, 1), b(1, 1);
    eng::QuadBatch batch;
    auto add = [&](const eng::Texture2D* t, eng::QuadBlend blend = eng::QuadBlend::Alpha) {
        batch.AddRect(t, {0, 0, 10, 10}, {0, 0, 1, 1}, eng::Color::white(), blend);
    };
    add(&a);
    add(&a);
    add(&b);
    add(&b, eng::QuadBlend::Additive);
    batch.SetClipRect({0, 0, 5, 5});
    add(&b, eng::QuadBlend::Additive);
    batch.SetClipRect({0, 0, 6, 5});
    add(&b, eng::QuadBlend::Additive);
    batch.ClearClipRect();
    batch.SetFog(true);
    add(&b, eng::QuadBlend::Additive);
    add(nullptr);
    add(nullptr);
    ASSERT_EQ(batch.quadCount(), 9);
    std::vector<int> counts;
    for (const eng::QuadRun& r : batch.runs()) counts.push_back(r.quadCount);
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1, 1, 1, 1, 2}));
    // Run 5 is added after ClearClipRect and is still expected to carry the width 6 set last. Fog
    // stays on until it is switched off, so run 6 has it too. That run begins at quad 7 because 2
    // + 1 + 1 + 1 + 1 + 1 quads come before it.
    EXPECT_TRUE(batch.runs()[4].clipped);
    EXPECT_EQ(batch.runs()[5].clip.width, 6);
    EXPECT_TRUE(batch.runs()[6].fogged);
    EXPECT_EQ(batch.runs()[6].firstQuad, 7);
    batch.Clear();
    EXPECT_EQ(batch.quadCount(), 0);
    EXPECT_TRUE(batch.runs().empty());
}

// Quads handed over in one block land exactly as the same quads added one by one.
TEST(RenderQuadBatch, ABlockOfQuadsAddsAsTheSingleQuadsWould) {
    eng::Texture2D a(1, 1), b(1, 1);
    std::vector<eng::QuadVertex> corners;
    // Twelve corners make three quads. The index is part of each position and uv, so a block
    // copied from the wrong offset shows up in the comparison.
    for (int i = 0; i < 12; ++i) corners.push_back({{float(i), float(i * 2), 0}, {0.5f, float(i)}, eng::Color::white()});
    struct Block {
        const eng::Texture2D* texture;
        int first, count;
        bool clip;
    };
    // The first three blocks should merge into one run of 3 quads, the empty one neither ending it
    // nor starting another. The change to b opens a run at quad 3, and the clip opens one more at
    // quad 6 although the texture stays: 8 quads in 3 runs.
    const Block blocks[] = {{&a, 0, 2, false}, {&a, 2, 0, false}, {&a, 2, 1, false}, {&b, 0, 3, false}, {&b, 1, 2, true}};
    eng::QuadBatch single, block;
    for (const Block& k : blocks) {
        for (eng::QuadBatch* batch : {&single, &block}) {
            if (k.clip) batch->SetClipRect({0, 0, 5, 5});
            else batch->ClearClipRect();
        }
        // Add takes a reference to an array of four corners, hence the cast. In the last block
        // first is 1, so its second quad begins at corner (1 + 1) * 4 = 8.
        for (int q = 0; q < k.count; ++q)
            single.Add(k.texture, *reinterpret_cast<const eng::QuadVertex(*)[4]>(&corners[std::size_t(k.first + q) * 4]));
        block.AddQuads(k.texture, &corners[std::size_t(k.first) * 4], k.count);
    }
    ASSERT_EQ(block.quadCount(), single.quadCount());
    for (std::size_t i = 0; i < single.vertices().size(); ++i) {
        EXPECT_EQ(block.vertices()[i].position, single.vertices()[i].position) << i;
        EXPECT_EQ(block.vertices()[i].uv, single.vertices()[i].uv) << i;
    }
    ASSERT_EQ(block.runs().size(), single.runs().size()) << "an empty block starts no run";
    for (std::size_t r = 0; r < single.runs().size(); ++r) {
        EXPECT_EQ(block.runs()[r].texture, single.runs()[r].texture);
        EXPECT_EQ(block.runs()[r].firstQuad, single.runs()[r].firstQuad);
        EXPECT_EQ(block.runs()[r].quadCount, single.runs()[r].quadCount);
        EXPECT_EQ(block.runs()[r].clipped, single.runs()[r].clipped);
    }
}

// The rectangle is x, y, width, height: {10, 20, 30, 40} reaches to x = 10 + 30 = 40 and y = 20 +
// 40 = 60. The last argument becomes the z of the four corners.
TEST(RenderQuadBatch, RectCornersGoRoundFromTheBottomLeft) {
    eng::QuadBatch batch;
    batch.AddRect(nullptr, {10, 20, 30, 40}, {0, 0, 1, 1}, eng::Color::red(), eng::QuadBlend::Alpha, 2);
    const auto& v = batch.vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].position, (eng::Vector3{10, 20, 2}));
    EXPECT_EQ(v[1].position, (eng::Vector3{10, 60, 2}));
    EXPECT_EQ(v[2].position, (eng::Vector3{40, 60, 2}));
    EXPECT_EQ(v[3].position, (eng::Vector3{40, 20, 2}));
    EXPECT_EQ(v[2].uv, (eng::Vector2{1, 1}));
}

TEST(RenderQuadBatch, OverlayDrawersRunOncePerFrameAndWorldDrawersOncePerCamera) {
    test::TestWorld tw;
    eng::Screen::SetSize(1280, 720);
    eng::Camera* a = test::MakeCamera("A");
    eng::Camera* b = test::MakeCamera("B");
    // Depth 1 puts b after a. The calls to the world drawer and the entries of worldQuads are both
    // expected in that order, so index 1 below is b's batch.
    b->SetDepth(1);
    eng::RenderServer& server = eng::RenderServer::Get();
    int overlays = 0;
    std::vector<const eng::Camera*> worlds;
    int overlayId = server.AddOverlayDrawer([&](eng::QuadBatch& q) {
        ++overlays;
        q.AddRect(nullptr, {0, 0, 100, 50}, {0, 0, 1, 1}, eng::Color::white());
    });
    int worldId = server.AddWorldDrawer([&](const eng::CameraView& view, eng::QuadBatch& q) {
        worlds.push_back(view.camera);
        if (view.camera == b) q.AddRect(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, eng::Color::white(), eng::QuadBlend::Alpha, 5);
    });
    tw.Step();
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(worlds, (std::vector<const eng::Camera*>{a, b}));
    const eng::FramePlan& f = server.lastFrame();
    EXPECT_EQ(f.overlay.quadCount(), 1);
    EXPECT_EQ(f.worldQuads[0].quadCount(), 0);
    EXPECT_EQ(f.worldQuads[1].quadCount(), 1);
    EXPECT_EQ(server.stats().overlayQuads, 1);
    EXPECT_EQ(server.stats().worldQuads, 1);
    // Drawers are removed by the ids they got when added; a further step must then leave the
    // counter at 1.
    server.RemoveDrawer(overlayId);
    server.RemoveDrawer(worldId);
    tw.Step();
    EXPECT_EQ(overlays, 1);
    EXPECT_EQ(server.lastFrame().overlay.quadCount(), 0) << "the overlay batch starts empty each frame";
}

// Headless, nothing shows a frame: one is built only when read, and from then on every frame.
TEST(RenderQuadBatch, AFrameNothingDrawsIsBuiltOnlyOnceRead) {
    test::TestWorld tw;
    test::MakeCamera("A");
    eng::RenderServer& server = eng::RenderServer::Get();
    int drawn = 0, undrawn = 0;
    server.AddWorldDrawer(
        [&](const eng::CameraView&, eng::QuadBatch& q) {
            ++drawn;
            q.AddRect(nullptr, {0, 0, 1, 1}, {0, 0, 1, 1}, eng::Color::white());
        },
        [&] { ++undrawn; });
    tw.Step();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(undrawn, 1) << "the drawer's handler runs in its place";
    // The step left the frame unbuilt, so stats() has to build it first and calls the drawer in
    // doing so. The second callback does not run again for this frame.
    EXPECT_EQ(server.stats().worldQuads, 1) << "reading builds the frame";
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(server.lastFrame().worldQuads.at(0).quadCount(), 1);
    EXPECT_EQ(drawn, 1) << "a frame read twice is built once";
    tw.Step();
    EXPECT_EQ(drawn, 2) << "once read, every frame is built";
    EXPECT_EQ(undrawn, 1);
}

}  // namespace
