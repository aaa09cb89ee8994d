/*
 * Checks the table that maps layer numbers to names and builds bit masks from them, first by
 * reading built-in entries and then by adding a new one. The table is reached through static calls
 * and so is shared by tests in the same process, which is why the second test searches for unnamed
 * slots instead of fixing numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/layers.h"
#include "tests/support/test_world.h"

namespace {

using eng::LayerMask;

TEST(RenderLayers, BuiltInNamesAndMasks) {
    struct Case {
        int layer;
        const char* name;
    } cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Nothing here"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    // Layer n is bit n: layers 0 and 5 give 1 + 32. An unknown name adds no bit, though looking it
    // up alone gives -1.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI"), 0b100001u);
    EXPECT_EQ(LayerMask::GetMask("Water", "Nothing here"), 0b10000u);
    EXPECT_EQ(LayerMask::GetMask(), 0u);
}

TEST(RenderLayers, TheGameNamesItsOwnLayers) {
    test::TestWorld tw;
    // Two layers nobody has named, so the table the game set up stays as it is.
    std::vector<int> free;
    for (int i = LayerMask::kCount - 1; i >= 0 && free.size() < 2; --i)
        if (LayerMask::LayerToName(i).empty()) free.push_back(i);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_TRUE(LayerMask::Define(free[0], "Layers test"));
    EXPECT_EQ(LayerMask::NameToLayer("Layers test"), free[0]);
    EXPECT_EQ(LayerMask::GetMask("Layers test"), 1u << free[0]);
    EXPECT_TRUE(LayerMask::Define(free[0], "Layers test")) << "defining again is harmless";
    EXPECT_FALSE(LayerMask::Define(free[1], "Layers test")) << "one name, one layer";
    EXPECT_FALSE(LayerMask::Define(32, "Too far"));
    EXPECT_FALSE(LayerMask::Define(-1, "Too low"));
    EXPECT_FALSE(LayerMask::Define(free[1], ""));
    // Four refusals, four errors: repeating an identical definition logs nothing.
    EXPECT_EQ(tw.log().Count(eng::LogLevel::Error), 4);
}

}  // namespace
