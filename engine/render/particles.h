#pragma once
// A CPU particle system drawn as camera-facing quads, blended (additively with an Additive
// material). Particles live in a buffer of maxParticles made when the system first plays.
//
// While playing, the system emits emissionRate particles a second and its bursts at their
// times; after `duration` seconds it starts over when looping, else it stops emitting. Stop()
// ends emission; the living particles fade out their lifetime. Time is the world's scaled time.
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShape { Sphere, Cone };

struct ParticleBurst {
    float time = 0.f;  // seconds after the start of each cycle
    int count = 10;
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem() : Renderer(Kind::Quads) {}
    ParticleSystem(const ParticleSystem& o);

    float duration = 5.f;
    bool looping = true;
    bool playOnAwake = true;  // plays whenever it is enabled
    float startLifetime = 5.f;
    float startSpeed = 5.f;
    float startSize = 1.f;
    Color startColor = Color::white();
    bool colorOverLifetime = false;  // multiplies startColor from colorStart to colorEnd over a life
    Color colorStart = Color::white();
    Color colorEnd = Color::white();
    float gravityModifier = 0.f;  // times 9.81 down
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    int maxParticles = 1000;
    // Cone: from a disc of shapeRadius along +z, spread up to shapeAngle degrees;
    // Sphere: from inside a ball of shapeRadius, outwards.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1.f;
    float shapeAngle = 25.f;
    float emissionRate = 10.f;  // per second
    std::vector<ParticleBurst> bursts;

    void Play();
    void Stop();
    void Clear();
    // Emits at once, whether playing or not (never past maxParticles).
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    float time() const { return time_; }

    Bounds bounds() const override;
    void OnEnable() override;
    void Update() override;

protected:
    void AppendQuads(const CameraView& view, QuadBatch& batch) override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age, lifetime, size;
        Color color;
    };
    void Advance(float dt);
    void EmitDue(float from, float to);
    void EmitOne(const Affine& world);
    void Reserve();

    std::vector<Particle> particles_;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    bool playing_ = false;
};

}  // namespace eng
