// Shared materials, per-renderer copies and property blocks, run headless.
#include <gtest/gtest.h>

#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

using eng::Color;

// Each test gets a new world with one camera. Material and block changes are judged by the
// instance data of the next frame, so the world has to step before a change can be seen.
class RenderMaterial : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(1280, 720);
        test::MakeCamera();
    }
    // Returns a copy, so a test can keep the result while later steps draw new frames.
    std::vector<eng::InstanceData> Instances() {
        tw.Step();
        return eng::RenderServer::Get().lastFrame().instances;
    }
    test::TestWorld tw;
};

// Asking for `material` is what makes the copy; reading `sharedMaterial` doesn't. After the copy,
// a draws blue from its own material while b still follows the shared one to green.
TEST_F(RenderMaterial, MaterialAccessCopiesOnceAndLeavesTheSharedOneAlone) {
    eng::MaterialPtr shared = test::Lit(Color::red());
    eng::MeshRenderer* a = test::MakeCube({0, 0, 5}, shared);
    eng::MeshRenderer* b = test::MakeCube({1, 0, 5}, shared);
    EXPECT_EQ(a->sharedMaterial(), shared);
    eng::Material* own = a->material();
    EXPECT_NE(own, shared.get());
    EXPECT_EQ(a->material(), own) << "the copy is made once";
    EXPECT_EQ(a->sharedMaterial().get(), own) << "from then on the renderer draws with its copy";
    own->SetColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_EQ(b->sharedMaterial(), shared);
    shared->SetColor(Color::green());
    EXPECT_EQ(own->color(), Color::blue()) << "a copy no longer follows the shared material";
    std::vector<eng::InstanceData> instances = Instances();
    ASSERT_EQ(instances.size(), 2u);
    int blue = 0, green = 0;
    // Instance order is not assumed, so matches are counted: a true comparison adds 1.
    for (const auto& i : instances) {
        blue += i.color == Color::blue();
        green += i.color == Color::green();
    }
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(green, 1);
}

TEST_F(RenderMaterial, ARendererWithoutMaterialGetsAWhiteLitCopy) {
    eng::MeshRenderer* r = test::MakeCube({0, 0, 5}, nullptr);
    // Read before `material` is called: at this point the renderer owns nothing and draws with a
    // fallback.
    EXPECT_EQ(r->drawMaterial().color(), Color::white());
    eng::Material* m = r->material();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader(), eng::ShaderKind::Lit);
    // The copy must be the one the renderer draws with, so the red set here has to reach the next
    // frame.
    m->SetColor(Color::red());
    EXPECT_EQ(Instances().at(0).color, Color::red());
}

TEST_F(RenderMaterial, SettingASharedMaterialDropsTheCopy) {
    eng::MeshRenderer* r = test::MakeCube({0, 0, 5}, test::Lit(Color::red()));
    r->material()->SetColor(Color::blue());
    eng::MaterialPtr other = test::Lit(Color::green());
    // Were the blue copy kept, the last check would read blue. The renderer has to drop it and
    // then copy the green material on the next access.
    r->SetSharedMaterial(other);
    EXPECT_EQ(r->sharedMaterial(), other);
    EXPECT_NE(r->material(), other.get()) << "the next access copies the new material";
    EXPECT_EQ(r->material()->color(), Color::green());
}

// The clone takes the original's private copy as its shared material but not the ownership, so its
// own first access has to copy once more.
TEST_F(RenderMaterial, AClonedRendererSharesTheMaterialUntilItAsksForItsOwn) {
    eng::MeshRenderer* original = test::MakeCube({0, 0, 5}, test::Lit(Color::red()));
    eng::Material* own = original->material();
    eng::MeshRenderer* clone = eng::Instantiate(*original);
    EXPECT_EQ(clone->sharedMaterial().get(), own);
    EXPECT_NE(clone->material(), own);
    // The clone must also be registered with the render server, or it would never be drawn.
    EXPECT_EQ(eng::RenderServer::Get().meshRenderers().size(), 2u);
}

// An instance's colour is _Color times _TintColor per channel, here 0.5 * 1, 0.5 * 0.5, 0.5 * 1,
// which gives 0.5, 0.25, 0.5. A block replaces one factor and leaves the other to the material: a
// white tint gives back 0.5 throughout, and red times the tint stays red. Emission is passed on
// separately.
TEST_F(RenderMaterial, PropertyBlocksOverrideOnlyWhatTheySet) {
    auto m = test::Lit(Color{0.5f, 0.5f, 0.5f, 1});
    m->SetColor("_TintColor", Color{1, 0.5f, 1, 1});
    m->SetColor("_EmissionColor", Color{0.1f, 0.2f, 0.3f, 1});
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Color>> overrides;
        Color color;
        Color emission;
    } cases[] = {
        {"none", {}, {0.5f, 0.25f, 0.5f, 1}, {0.1f, 0.2f, 0.3f, 1}},
        {"colour", {{"_Color", Color::red()}}, {1, 0, 0, 1}, {0.1f, 0.2f, 0.3f, 1}},
        {"tint", {{"_TintColor", Color::white()}}, {0.5f, 0.5f, 0.5f, 1}, {0.1f, 0.2f, 0.3f, 1}},
        {"emission", {{"_EmissionColor", Color::green()}}, {0.5f, 0.25f, 0.5f, 1}, {0, 1, 0, 1}},
        {"unread name", {{"_Other", Color::green()}}, {0.5f, 0.25f, 0.5f, 1}, {0.1f, 0.2f, 0.3f, 1}},
    };
    for (const Case& c : cases) {
        eng::MeshRenderer* r = test::MakeCube({0, 0, 5}, m);
        eng::MaterialPropertyBlock block;
        // A name the renderer doesn't read, such as _Other, is accepted and changes nothing in the
        // instance.
        for (auto& [name, color] : c.overrides) block.SetColor(name, color);
        r->SetPropertyBlock(block);
        eng::InstanceData i = Instances().at(0);
        EXPECT_EQ(i.color, c.color) << c.name;
        EXPECT_NEAR(i.emission.x, c.emission.r, 1e-6f) << c.name;
        EXPECT_NEAR(i.emission.y, c.emission.g, 1e-6f) << c.name;
        EXPECT_NEAR(i.emission.z, c.emission.b, 1e-6f) << c.name;
        // Removed at once so that the first instance in the next round belongs to the next case's
        // cube.
        eng::DestroyImmediate(&r->gameObject());
    }
    EXPECT_EQ(m->color(), (Color{0.5f, 0.5f, 0.5f, 1})) << "blocks never touch the material";
}

TEST_F(RenderMaterial, ClearedBlockGoesBackToTheMaterial) {
    eng::MeshRenderer* r = test::MakeCube({0, 0, 5}, test::Lit(Color::red()));
    eng::MaterialPropertyBlock block;
    block.SetColor("_Color", Color::blue());
    r->SetPropertyBlock(block);
    EXPECT_EQ(Instances().at(0).color, Color::blue());
    block.Clear();
    // The emptied block is handed over again; having no entries, it hides nothing of the
    // material's red.
    r->SetPropertyBlock(block);
    EXPECT_EQ(Instances().at(0).color, Color::red());
}

// Defaults depend on the name: white for colour and tint, which changes nothing when multiplied,
// black for emission and clear for a name nobody has set.
TEST_F(RenderMaterial, NamedValuesReadBackWithDefaults) {
    eng::Material m;
    EXPECT_EQ(m.GetColor("_Color"), Color::white());
    EXPECT_EQ(m.GetColor("_TintColor"), Color::white());
    EXPECT_EQ(m.GetColor("_EmissionColor"), Color::black());
    EXPECT_EQ(m.GetColor("_Unknown"), Color::clear());
    EXPECT_FALSE(m.HasProperty("_Glow"));
    m.SetFloat("_Glow", 2.5f);
    EXPECT_TRUE(m.HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 2.5f);
    m.SetColor("_Rim", Color::red());
    EXPECT_EQ(m.GetColor("_Rim"), Color::red());
    EXPECT_EQ(m.renderQueue(), eng::Material::kGeometryQueue);
    // No queue was set by hand, so it follows the shader: changing to a blended one moves the
    // material from the geometry queue to the transparent queue.
    m.SetShader(eng::ShaderKind::Particle);
    EXPECT_EQ(m.renderQueue(), eng::Material::kTransparentQueue);
    EXPECT_TRUE(m.blended());
}

}  // namespace
