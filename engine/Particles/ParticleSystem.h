#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"
#include "engine/Graphics/BlendMode.h"
#include "engine/Graphics/WorldDrawable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Sprite;

// A value drawn between Min and Max (both included) for each particle; Min == Max is constant.
struct ParticleRange {
    float Min = 0;
    float Max = 0;
    constexpr ParticleRange() = default;
    constexpr ParticleRange(float v) : Min(v), Max(v) {}
    constexpr ParticleRange(float lo, float hi) : Min(lo), Max(hi) {}
};

// A value over a particle's life: keys at fractions of its life (0 birth, 1 death), linear in
// between, at most eight. No keys: 1 throughout.
struct ParticleCurve {
    static constexpr int MaxKeys = 8;
    int Count = 0;
    float Time[MaxKeys] = {};
    float Value[MaxKeys] = {};
    float Evaluate(float t) const;
    void Add(float time, float value); // kept sorted; ignored past MaxKeys
};

// A colour over a particle's life, multiplied with its start colour; same rules as ParticleCurve.
struct ParticleGradient {
    static constexpr int MaxKeys = 8;
    int Count = 0;
    float Time[MaxKeys] = {};
    Color Value[MaxKeys] = {};
    Color Evaluate(float t) const;
    void Add(float time, Color value);
};

// Particles emitted at a moment of each cycle: Count at Time seconds into the cycle, repeated
// Cycles times (0: every Interval for the rest of the cycle) Interval seconds apart.
struct ParticleBurst {
    float Time = 0;
    int Count = 10;
    int Cycles = 1;
    float Interval = 0.1f;
};

enum class ParticleShape : std::uint8_t {
    Point,  // at the centre, directions all round
    Circle, // within Radius (on its edge with EmitFromEdge), outward
    Cone,   // from a disc of Radius, within Angle degrees either side of the object's up (+y)
    Box,    // within BoxSize, along +y
};

// What happens once the system has stopped (its duration is over, or Stop was called) and its
// last particle has died.
enum class ParticleStopAction : std::uint8_t {
    None,
    Disable,  // its object is deactivated
    Destroy,  // its object is destroyed
    Callback, // OnParticleSystemStopped on every ParticleStopReceiver component of its object
};

enum class ParticleSpace : std::uint8_t {
    Local, // particles move with the system's object
    World, // particles stay where they were born
};

// A component of the same object that wants to know when the system has stopped (stop action
// Callback), e.g. to return a pooled effect.
class ParticleStopReceiver {
public:
    virtual ~ParticleStopReceiver() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Everything that shapes a system's particles. Change it freely; MaxParticles takes effect at
// the next Play, Simulate or Clear.
struct ParticleSettings {
    // Main.
    float Duration = 1.0f; // seconds of one emission cycle
    bool Loop = true;
    bool PlayOnAwake = true; // starts when first enabled
    float StartDelay = 0;
    ParticleRange StartLifetime{1.0f};
    ParticleRange StartSpeed{1.0f}; // world units per second
    ParticleRange StartSize{0.2f};  // world units (the sprite's larger side)
    ParticleRange StartRotation{0}; // degrees
    Color StartColor = Color::White();
    // With RandomStartColor each particle gets a random mix of StartColor and StartColor2.
    bool RandomStartColor = false;
    Color StartColor2 = Color::White();
    float Gravity = 0;                // world units per second squared, downwards
    float Drag = 0;                   // speed lost per second, as a fraction
    ParticleRange AngularVelocity{0}; // degrees per second
    int MaxParticles = 100;
    ParticleSpace Space = ParticleSpace::World;
    ParticleStopAction StopAction = ParticleStopAction::None;

    // Emission.
    float RateOverTime = 10; // particles per second
    std::vector<ParticleBurst> Bursts;

    // Shape.
    ParticleShape Shape = ParticleShape::Cone;
    float Radius = 0.1f;
    float Angle = 25.0f; // cone half-angle, degrees
    bool EmitFromEdge = false;
    Vec2 BoxSize{1, 1};

    // Over lifetime.
    ParticleCurve SizeOverLifetime;
    ParticleGradient ColorOverLifetime;

    // Drawing: one picture for every particle of the system.
    std::shared_ptr<const Sprite> Picture; // null: soft white squares
    BlendMode Blend = BlendMode::Additive;
    int SortingOrder = 0;
};

// A pooled particle emitter. Particles live in a fixed array of MaxParticles made when the
// system starts; emitting, ageing and dying never allocate. Each system has its own random
// sequence seeded from the game's seed and its creation order, so runs with one seed look the
// same and effects never shift the game's own draws.
//
// Advances once per frame in the animation phase (after routines and tweens, before
// LateUpdate) by the frame's game time, while its object is active and it is enabled. Drawn with
// the world's sprites by SortingOrder, all particles of a system in one batch.
//
// The With-children forms act on every ParticleSystem in this object's tree (inactive ones
// included), this one first.
class ParticleSystem : public Component, public WorldDrawable {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }

    // Starts (or resumes) emitting; playing already: nothing changes.
    void Play(bool withChildren = true);
    // Stops emitting; with clear also removes the live particles at once. The stop action
    // follows once no particle is left.
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Jumps to t seconds of playing (emitting and ageing as playing would, in steps of at most
    // 1/30 s), then holds there paused. restart: from the start with no particles first.
    // Simulate(0, true, true) then Play() restarts an effect from nothing.
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Plays from the start with no particles (Simulate(0) + Play).
    void Restart(bool withChildren = true);
    // Emits count particles now (also when stopped).
    void Emit(int count);

    // Emitting (not stopped, not paused).
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    // Playing or has particles left.
    bool IsAlive() const { return _playing || _count > 0; }
    int ParticleCount() const { return _count; }
    // Seconds into the current cycle.
    float Time() const { return static_cast<float>(_cycleTime); }

    // Moves the system on by dt seconds (the frame pass calls this).
    void Step(float dt);

    // WorldDrawable.
    int DrawOrder() const override { return _settings.SortingOrder; }
    float DrawDepth() const override { return GetTransform()->Position().Y; }
    bool DrawVisible() const override;
    void DrawWorld(Renderer& renderer, const Camera& camera, float scale) const override;

    // Engine: advances every active system (the animation phase of a frame).
    static void TickAll(float dt);

    // A particle's state, for tests and tools.
    struct Particle {
        Vec3 Position; // in the system's space
        Vec3 Velocity;
        float Age = 0;
        float Lifetime = 1;
        float Size = 0.2f;
        float Rotation = 0;
        float AngularVelocity = 0;
        Color Colour = Color::White();
    };
    const Particle* Particles() const { return _particles.data(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Fn>
    void ForTree(bool withChildren, Fn fn);
    void Prepare();
    void ResetCycle();
    void EmitOne();
    void AgeParticles(float dt);
    void EmitBetween(double from, double to);
    void RunStopAction();
    float Next01();
    float Pick(const ParticleRange& r);

    ParticleSettings _settings;
    std::vector<Particle> _particles; // capacity MaxParticles, size = live count after Prepare
    int _count = 0;
    double _cycleTime = 0;
    float _delayLeft = 0;
    float _emitCarry = 0;  // fraction of a particle owed by the rate
    bool _playing = false; // emitting
    bool _paused = false;
    bool _stopReported = true; // the stop action already ran for the last stop
    bool _simulating = false;  // inside Simulate: no stop action
    bool _enabledNow = false;
    std::uint64_t _random = 0;
};

} // namespace Engine
