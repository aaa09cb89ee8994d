/*
 * Simulates particles on the CPU and hands them to a quad batch as camera-facing squares. Update
 * first ages and moves the living particles, then passes the elapsed stretch of the cycle to
 * EmitDue, which turns bursts and rate into EmitOne calls. Positions and velocities are kept in
 * the chosen simulation space, so bounds and AppendQuads apply the transform only to local ones.
 * The emission loops check maxParticles before each new particle.
 */
#include "engine/render/particles.h"

#include <optional>

#include "engine/core/time.h"
#include "engine/render/affine.h"
#include "engine/render/quad_batch.h"
#include "engine/render/strip.h"
#include "engine/util/random.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;

// White with a soft round edge, for systems without a texture of their own.
const Texture2D* SoftDot() {
    // The static pointer keeps the texture alive, so the raw pointer returned stays valid between
    // calls.
    static const TexturePtr dot = [] {
        constexpr int kSize = 32;
        auto t = std::make_shared<Texture2D>(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distance of the texel's centre from the middle, with the texture mapped to
                // -1..1: x = 0 gives 0.5 / 32 * 2 - 1 = -0.969.
                float d = glm::length(Vector2(float(x) + 0.5f, float(y) + 0.5f) / float(kSize) * 2.f - 1.f);
                t->SetPixel(x, y, {1, 1, 1, SmoothStep(1.f, 0.f, d)});
            }
        return t;
    }();
    return dot.get();
}

}  // namespace

// Only the settings are copied. Particles, clock, emission debt and playing state keep their
// defaults, so a copy starts empty and stopped.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), duration(o.duration), looping(o.looping), playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime), startSpeed(o.startSpeed), startSize(o.startSize), startColor(o.startColor),
      colorOverLifetime(o.colorOverLifetime), colorStart(o.colorStart), colorEnd(o.colorEnd),
      gravityModifier(o.gravityModifier), simulationSpace(o.simulationSpace), maxParticles(o.maxParticles),
      shape(o.shape), shapeRadius(o.shapeRadius), shapeAngle(o.shapeAngle), emissionRate(o.emissionRate),
      bursts(o.bursts) {}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

void ParticleSystem::Reserve() {
    // A negative limit is written back as 0, since the cast to size_t below would turn it into a
    // huge reservation.
    maxParticles = std::max(maxParticles, 0);
    if (particles_.capacity() < std::size_t(maxParticles)) particles_.reserve(std::size_t(maxParticles));
}

void ParticleSystem::Play() {
    Reserve();
    // Playing a running system doesn't restart its cycle.
    if (playing_) return;
    playing_ = true;
    time_ = 0.f;
    emitDebt_ = 0.f;
    // Starting from -1 lets bursts at time 0 fire at once, while the rate gets an interval of 0.
    // The next Update starts from 0 and so doesn't repeat them.
    EmitDue(-1.f, 0.f);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    Reserve();
    Affine world = WorldAffine(transform());
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) EmitOne(world);
}

void ParticleSystem::EmitOne(const Affine& world) {
    Vector3 position, direction;
    if (shape == ParticleShape::Sphere) {
        position = Random::insideUnitSphere() * shapeRadius;
        direction = Normalized(position);
        // A point at the very centre has no outward direction, so a random one is taken.
        if (direction == Vector3(0.f)) direction = Random::onUnitSphere();
    } else {
        Vector2 disc = Random::insideUnitCircle();
        position = Vector3(disc * shapeRadius, 0.f);
        float spread = Clamp(shapeAngle, 0.f, 90.f) * Deg2Rad;
        // The square root spreads directions evenly over a narrow cone instead of crowding them at
        // the axis. A random 0.25 gives half the spread, 12.5 of 25 degrees.
        float tilt = spread * std::sqrt(Random::value());
        float turn = Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
        direction = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
    }
    Vector3 velocity = direction * startSpeed;
    if (simulationSpace == ParticleSimulationSpace::World) {
        position = world.Point(position);
        // Normalised after the transform, so that a scaled object doesn't change the start speed.
        velocity = Normalized(world.Vector(direction)) * startSpeed;
    }
    // Size, colour and lifetime are fixed at birth, so later changes to the settings reach new
    // particles only. The lifetime floor keeps age / lifetime from dividing by zero.
    particles_.push_back({position, velocity, 0.f, std::max(startLifetime, 1e-3f), startSize, startColor});
}

// Bursts whose time lies in (from, to], plus the rate's share of the interval.
void ParticleSystem::EmitDue(float from, float to) {
    // Most frames emit nothing, so the world pose is worked out at the first particle.
    std::optional<Affine> world;
    auto emit = [&] {
        if (!world) world = WorldAffine(transform());
        EmitOne(*world);
    };
    // The interval leaves out its start and includes its end: a burst at 0.5 fires in (0.4, 0.5]
    // and not again in (0.5, 0.6].
    for (const ParticleBurst& b : bursts)
        if (b.time > from && b.time <= to)
            for (int i = 0; i < b.count && int(particles_.size()) < maxParticles; ++i) emit();
    // Fractions carry over between frames: a rate of 10 with steps of 0.04 s adds 0.4 each time,
    // so the third step reaches 1.2, emits one and keeps 0.2. The inner max stops a start of -1
    // from counting as a second of emission.
    emitDebt_ += std::max(emissionRate, 0.f) * std::max(to - std::max(from, 0.f), 0.f);
    while (emitDebt_ >= 1.f) {
        // Paid even when the system is full, or the debt would pile up and burst out once room
        // appears.
        emitDebt_ -= 1.f;
        if (int(particles_.size()) < maxParticles) emit();
    }
}

void ParticleSystem::Advance(float dt) {
    if (particles_.empty()) return;
    Vector3 gravity(0.f, -kGravity * gravityModifier * dt, 0.f);
    // Without gravity there is nothing to turn, and the pose is not needed.
    if (simulationSpace == ParticleSimulationSpace::Local && gravity.y != 0.f)
        gravity = glm::inverse(transform().rotation()) * gravity;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is still updated
            // in this pass. This avoids shifting the rest but doesn't keep their order.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    // Runs even when stopped, so living particles finish their lives. Coming before emission, it
    // doesn't age particles born in this frame.
    Advance(dt);
    if (!playing_ || dt <= 0.f) return;
    float from = time_;
    time_ += dt;
    // The floor keeps the loop below finite when duration is 0 or negative.
    float length = std::max(duration, 1e-3f);
    // Finishes each cycle that ended in this frame. With duration 5, time 4.9 and a step of 0.3,
    // it emits for (4.9, 5], then the call after the loop covers the new cycle up to 0.2.
    while (time_ >= length && playing_) {
        EmitDue(from, length);
        if (!looping) {
            playing_ = false;
            time_ = length;
            return;
        }
        time_ -= length;
        from = -1.f;  // bursts at 0 come again in the new cycle
    }
    EmitDue(from, time_);
}

Bounds ParticleSystem::bounds() const {
    bool local = simulationSpace == ParticleSimulationSpace::Local;
    Affine world = local ? WorldAffine(transform()) : Affine{};
    // Starts as a point at the system's position, so an empty system still has bounds there.
    Bounds b{transform().position(), Vector3(0.f)};
    for (const Particle& p : particles_) {
        Vector3 at = local ? world.Point(p.position) : p.position;
        b.Encapsulate(at - Vector3(p.size * 0.5f));
        b.Encapsulate(at + Vector3(p.size * 0.5f));
    }
    return b;
}

void ParticleSystem::AppendQuads(const CameraView& view, QuadBatch& batch) {
    if (particles_.empty()) return;
    const Material& m = drawMaterial();
    const Texture2D* texture = m.mainTexture() ? m.mainTexture().get() : SoftDot();
    QuadBlend blend = detail::BlendOf(m);
    Color tint = m.color() * m.tintColor();
    bool local = simulationSpace == ParticleSimulationSpace::Local;
    Affine world = local ? WorldAffine(transform()) : Affine{};
    for (const Particle& p : particles_) {
        Vector3 c = local ? world.Point(p.position) : p.position;
        Color color = p.color * tint;
        // Advance removes particles once age reaches lifetime, so the fraction stays below 1.
        if (colorOverLifetime) color = color * Color::Lerp(colorStart, colorEnd, p.age / p.lifetime);
        // Built from the camera's axes and the particle's own size, so the transform's scale moves
        // local particles apart without enlarging them.
        Vector3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
        const QuadVertex q[4] = {{c - r - u, {0, 0}, color},
                                 {c - r + u, {0, 1}, color},
                                 {c + r + u, {1, 1}, color},
                                 {c + r - u, {1, 0}, color}};
        batch.Add(texture, q, blend);
    }
}

}  // namespace eng

