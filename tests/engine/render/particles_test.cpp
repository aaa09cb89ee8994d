// Particles, trails and lines: their simulation and the quads they hand the renderer, headless.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles.h"
#include "engine/render/render_server.h"
#include "engine/render/screen.h"
#include "engine/render/trail.h"
#include "tests/engine/render/render_scene.h"
#include "tests/support/test_world.h"

namespace {

using eng::Vector3;

// Emitters, trails and lines all end up as quads in the last frame's batch, four vertices to a
// quad. Simulation is driven by stepping the world, so a test sets its fields, steps and then
// reads counts or vertices.
class RenderParticles : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Screen::SetSize(1280, 720);
        test::MakeCamera();
    }
    // The tests that need an exact count call Stop and Clear on the result first, so that nothing
    // emitted under the default settings is counted.
    eng::ParticleSystem* MakeSystem(Vector3 at = {0, 0, 10}) {
        eng::GameObject* go = eng::GameObject::Create("Sparks");
        go->transform().SetPosition(at);
        auto* ps = go->AddComponent<eng::ParticleSystem>();
        return ps;
    }
    // Reads the frame drawn last, so the world must have stepped since the change under test. `at`
    // throws when there is no batch instead of reading past the end.
    const eng::QuadBatch& WorldQuads() { return eng::RenderServer::Get().lastFrame().worldQuads.at(0); }
    test::TestWorld tw;
};

// Lifetimes of 100 seconds keep every particle alive, so counts only add up. At 0.45 s the rate
// has given 4 whole particles, 9 in all; at 0.65 s it has given 6 and the second burst 3, 14 in
// all; at 1.15 s it has given 11 and the first burst has come again, 24 in all. The times fall
// midway between two emissions, so a frame more or less doesn't change the result.
TEST_F(RenderParticles, BurstsAndRateEmitOverACycle) {
    eng::ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->Clear();
    ps->emissionRate = 10;
    ps->startLifetime = 100;
    ps->duration = 1;
    ps->bursts = {{0.f, 5}, {0.5f, 3}};
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 5) << "the burst at 0 comes with Play";
    tw.StepSeconds(0.45);
    EXPECT_EQ(ps->particleCount(), 5 + 4);
    tw.StepSeconds(0.2);
    EXPECT_EQ(ps->particleCount(), 5 + 6 + 3);
    tw.StepSeconds(0.5);
    EXPECT_EQ(ps->particleCount(), 5 + 11 + 3 + 5) << "a looping system bursts again in its next cycle";
}

TEST_F(RenderParticles, ANonLoopingSystemStopsAfterItsDurationAndItsParticlesDie) {
    eng::ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->Clear();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->emissionRate = 20;
    ps->startLifetime = 0.3f;
    ps->Play();
    // Just past the duration: emission has ended, but particles younger than 0.3 s remain, and
    // they alone keep the system alive.
    tw.StepSeconds(0.52);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isAlive());
    // The last particle is emitted by 0.5 s and gone by 0.8 s; this step ends at 0.87 s.
    tw.StepSeconds(0.35);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

// The limit has to hold for a direct Emit and over time. The system isn't stopped here, and with
// lives of ten seconds the count can't be kept down by particles dying.
TEST_F(RenderParticles, NeverMoreThanMaxParticles) {
    eng::ParticleSystem* ps = MakeSystem();
    ps->maxParticles = 50;
    ps->startLifetime = 10;
    ps->Emit(80);
    EXPECT_EQ(ps->particleCount(), 50);
    tw.StepSeconds(1);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(RenderParticles, SimulationSpaceDecidesWhetherParticlesFollowTheirObject) {
    for (auto space : {eng::ParticleSimulationSpace::Local, eng::ParticleSimulationSpace::World}) {
        eng::ParticleSystem* ps = MakeSystem({0, 0, 10});
        ps->playOnAwake = false;
        ps->Stop();
        ps->Clear();
        ps->simulationSpace = space;
        // Without speed or radius the particle starts at the object's position and stays there, so
        // any shift in x comes from the object.
        ps->startSpeed = 0;
        ps->startLifetime = 10;
        ps->shapeRadius = 0;
        ps->Emit(1);
        // Moved after the particle is emitted: in local space it is carried along to x = 3, in
        // world space it stays at 0.
        ps->transform().SetPosition({3, 0, 10});
        tw.Step();
        const eng::QuadBatch& quads = WorldQuads();
        ASSERT_EQ(quads.quadCount(), 1);
        Vector3 centre(0.f);
        // The mean of the four corners is the particle's centre, whichever way the quad is turned.
        for (int k = 0; k < 4; ++k) centre += quads.vertices()[std::size_t(k)].position / 4.f;
        float expected = space == eng::ParticleSimulationSpace::Local ? 3.f : 0.f;
        EXPECT_NEAR(centre.x, expected, 1e-4f);
        // Removed at once, or the next round would find two quads.
        eng::DestroyImmediate(&ps->gameObject());
    }
}

// From rest, a fall of one second covers 0.5 * 9.81 = 4.905; the tolerance leaves room for motion
// being summed in frames. One second is also half the two-second life, so alpha has gone from 1 to
// 0.5.
TEST_F(RenderParticles, GravityAndColourOverLifetime) {
    eng::ParticleSystem* ps = MakeSystem();
    ps->Stop();
    ps->Clear();
    ps->simulationSpace = eng::ParticleSimulationSpace::World;
    ps->startSpeed = 0;
    ps->startLifetime = 2;
    ps->shapeRadius = 0;
    ps->gravityModifier = 1;
    ps->colorOverLifetime = true;
    ps->colorStart = eng::Color::white();
    ps->colorEnd = eng::Color::clear();
    ps->Emit(1);
    tw.StepSeconds(1);
    const eng::QuadBatch& quads = WorldQuads();
    ASSERT_EQ(quads.quadCount(), 1);
    float y = 0;
    for (int k = 0; k < 4; ++k) y += quads.vertices()[std::size_t(k)].position.y / 4.f;
    EXPECT_NEAR(y, -0.5f * 9.81f, 0.2f) << "fallen for a second";
    EXPECT_NEAR(quads.vertices()[0].color.a, 0.5f, 0.02f) << "half way through its life";
}

TEST_F(RenderParticles, QuadsFaceTheCamera) {
    eng::ParticleSystem* ps = MakeSystem({0, 0, 10});
    ps->Stop();
    ps->Clear();
    ps->startSize = 2;
    ps->startSpeed = 0;
    ps->shapeRadius = 0;
    ps->Emit(1);
    // With the camera turned, quads aligned to the world axes no longer face it. Vectors within
    // the quad have to be at right angles to the camera's forward, and the edge between the first
    // two corners keeps the start size of 2.
    eng::Camera::main()->transform().SetEulerAngles({0, 30, 0});
    tw.Step();
    const auto& v = WorldQuads().vertices();
    ASSERT_EQ(v.size(), 4u);
    Vector3 forward = eng::Camera::main()->transform().forward();
    EXPECT_NEAR(eng::Dot(v[2].position - v[0].position, forward), 0.f, 1e-4f);
    EXPECT_NEAR(eng::Distance(v[0].position, v[1].position), 2.f, 1e-4f);
}

TEST_F(RenderParticles, TrailsRecordWhereTheyWereAndForgetOldPoints) {
    eng::GameObject* go = eng::GameObject::Create("Trail");
    auto* trail = go->AddComponent<eng::TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    // One unit a frame is more than minVertexDistance, so each step adds a point; 45 frames take
    // the object to z = 44. The newest point has the highest index.
    for (int i = 0; i < 45; ++i) {
        go->transform().SetPosition({0, 0, float(i)});
        tw.Step();
    }
    // One point a frame, kept for half a second of 90 Hz frames.
    EXPECT_NEAR(trail->positionCount(), 46, 1);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), (Vector3{0, 0, 44}));
    // A move of 0.2 is below the 0.5 needed for a new point, so the last one stays as it was.
    go->transform().SetPosition({0, 0, 44.2f});
    tw.Step();
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), (Vector3{0, 0, 44})) << "closer than minVertexDistance";
    // With emission off no point is added, and 0.6 s outlasts the 0.5 s that points are kept.
    trail->emitting = false;
    tw.StepSeconds(0.6);
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = true;
    tw.Step(3);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderParticles, LinesDrawOneQuadPerSegmentWithTheirWidths) {
    eng::GameObject* go = eng::GameObject::Create("Line");
    // Far from the line's points, so that using the object's position by mistake would show at
    // once.
    go->transform().SetPosition({100, 0, 0});
    auto* line = go->AddComponent<eng::LineRenderer>();
    line->SetPositions({{0, 0, 10}, {0, 2, 10}, {2, 2, 10}});
    line->startWidth = 0.2f;
    line->endWidth = 0.6f;
    line->startColor = eng::Color::red();
    line->endColor = eng::Color::blue();
    tw.Step();
    // Three points make two segments and eight vertices. Vertices 0 and 1 span the width at the
    // start of the line, 6 and 7 the width at its end.
    const eng::QuadBatch& q = WorldQuads();
    ASSERT_EQ(q.quadCount(), 2);
    EXPECT_NEAR(eng::Distance(q.vertices()[0].position, q.vertices()[1].position), 0.2f, 1e-4f);
    EXPECT_NEAR(eng::Distance(q.vertices()[6].position, q.vertices()[7].position), 0.6f, 1e-4f);
    EXPECT_EQ(q.vertices()[0].color, eng::Color::red());
    EXPECT_EQ(q.vertices()[6].color, eng::Color::blue());
    EXPECT_NEAR(q.vertices()[0].position.x, -0.f, 0.2f) << "world space ignores the object";
    line->useWorldSpace = false;
    tw.Step();
    EXPECT_NEAR(WorldQuads().vertices()[0].position.x, 100.f, 0.2f);
    // Index 7 is past the three points, and the line has to survive the call. With the count then
    // cut to one there is no segment left, so no quad.
    line->SetPosition(7, {1, 1, 1});
    line->SetPositionCount(1);
    tw.Step();
    EXPECT_EQ(WorldQuads().quadCount(), 0);
}

// The near system is made first, so creation order would put its quad in front of the far one in
// the batch. The first vertex having z above 40 shows that the quad at 50 comes first.
TEST_F(RenderParticles, QuadRenderersFollowTheCameraMaskAndDrawFarthestFirst) {
    eng::ParticleSystem* near = MakeSystem({0, 0, 5});
    eng::ParticleSystem* far = MakeSystem({0, 0, 50});
    for (auto* ps : {near, far}) {
        ps->Stop();
        ps->Clear();
        ps->startSpeed = 0;
        ps->shapeRadius = 0;
        ps->Emit(1);
    }
    tw.Step();
    ASSERT_EQ(WorldQuads().quadCount(), 2);
    EXPECT_GT(WorldQuads().vertices()[0].position.z, 40.f);
    far->gameObject().SetLayer(eng::LayerMask::NameToLayer("UI"));
    // The inverted mask keeps every layer but UI. The far system was just moved there, so only the
    // near quad is left.
    eng::Camera::main()->SetCullingMask(~eng::LayerMask::GetMask("UI"));
    tw.Step();
    EXPECT_EQ(WorldQuads().quadCount(), 1);
}

}  // namespace
