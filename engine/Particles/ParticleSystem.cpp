/*
 * Simulates and draws particle effects. Enabled systems sit in the Live list, and a frame hook
 * steps them: Step ages the particles, runs down the start delay, emits for the part of the cycle
 * that passed, and runs the stop action when emission is over and the last particle is gone. The
 * first _count entries of _particles are alive, the rest are free slots. Play, Stop, Pause, Clear
 * and Simulate change the same few fields on a system and, if asked, on those below it; DrawWorld
 * only reads.
 */
#include "engine/Particles/ParticleSystem.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/TickList.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kSimulateStep = 1.0f / 30.0f;
constexpr int kMaxParticlesLimit = 10000;

// Never destroyed: systems still leave while the world is torn down at exit.
TickList<ParticleSystem>& Live() {
    static auto* list = new TickList<ParticleSystem>;
    return *list;
}

void EnsurePhase() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameHooks::Add(FramePhase::AfterTweens, [] { ParticleSystem::TickAll(Time::DeltaTime()); });
}

// Systems made since the game's generator was last seeded: a system's sequence comes from the
// seed and this count, so a run with one seed repeats its effects.
std::uint64_t NextSystemSeed() {
    static std::uint64_t seedings = ~0ull;
    static std::uint64_t made = 0;
    if (Random::Seedings() != seedings) {
        seedings = Random::Seedings();
        made = 0;
    }
    return Random::CurrentSeed() ^ (++made * 0x9E3779B97F4A7C15ull);
}

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.X * c - v.Y * s, v.X * s + v.Y * c};
}

} // namespace

namespace {

// Keys stay sorted by time; a key past the capacity is dropped.
template <typename Keys, typename V>
void InsertKey(Keys& keys, float time, const V& value) {
    if (keys.Count >= Keys::MaxKeys) return;
    int i = keys.Count++;
    while (i > 0 && keys.Time[i - 1] > time) {
        keys.Time[i] = keys.Time[i - 1];
        keys.Value[i] = keys.Value[i - 1];
        --i;
    }
    keys.Time[i] = time;
    keys.Value[i] = value;
}

} // namespace

// Linear between keys and flat outside them: keys (0, 0) and (0.5, 1) give 0.5 at t = 0.25 and 1
// from 0.5 on. No keys give 1, which leaves a multiplied size as it is.
float ParticleCurve::Evaluate(float t) const {
    if (Count == 0) return 1.0f;
    if (t <= Time[0]) return Value[0];
    for (int i = 1; i < Count; ++i) {
        if (t <= Time[i]) {
            float span = Time[i] - Time[i - 1];
            float f = span > 0 ? (t - Time[i - 1]) / span : 1.0f;
            return Value[i - 1] + (Value[i] - Value[i - 1]) * f;
        }
    }
    return Value[Count - 1];
}

void ParticleCurve::Add(float time, float value) { InsertKey(*this, time, value); }

Color ParticleGradient::Evaluate(float t) const {
    if (Count == 0) return Color::White();
    if (t <= Time[0]) return Value[0];
    for (int i = 1; i < Count; ++i) {
        if (t <= Time[i]) {
            float span = Time[i] - Time[i - 1];
            float f = span > 0 ? (t - Time[i - 1]) / span : 1.0f;
            return Color::Lerp(Value[i - 1], Value[i], f);
        }
    }
    return Value[Count - 1];
}

void ParticleGradient::Add(float time, Color value) { InsertKey(*this, time, value); }

ParticleSystem::ParticleSystem() : _random(SplitMix(NextSystemSeed())) {
    // Zero is the one state the shifts in Next01 can't leave; it would give 0 forever.
    if (_random == 0) _random = 1;
    EnsurePhase();
}

ParticleSystem::~ParticleSystem() { Live().Remove(this); }

float ParticleSystem::Next01() {
    // xorshift64*: the system's own sequence.
    _random ^= _random >> 12;
    _random ^= _random << 25;
    _random ^= _random >> 27;
    std::uint64_t x = _random * 0x2545F4914F6CDD1Dull;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 possible
    // results.
    return static_cast<float>(x >> 40) / static_cast<float>((1u << 24) - 1);
}

float ParticleSystem::Pick(const ParticleRange& r) {
    // A fixed value uses up no random number, so widening a range shifts the numbers that later
    // picks get.
    if (r.Min == r.Max) return r.Min;
    return r.Min + (r.Max - r.Min) * Next01();
}

namespace {
// Every system below t, depth first (no list is built: effects restart on every hit).
template <class Fn>
void ForDescendants(const Transform* t, Fn& fn) {
    for (Transform* child : t->Children()) {
        GameObject* obj = child->Owner();
        const std::size_t count = obj->ComponentCount();
        for (std::size_t i = 0; i < count; ++i)
            if (auto* ps = dynamic_cast<ParticleSystem*>(obj->ComponentAt(i)); ps && !ps->DestroyRequested()) fn(ps);
        ForDescendants(child, fn);
    }
}
} // namespace

// Runs fn on this system first, then on those of the objects below; other systems on the same
// object are left out.
template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
    fn(this);
    if (withChildren) ForDescendants(GetTransform(), fn);
}

void ParticleSystem::Prepare() {
    // The pool follows the setting, held to 1 to 10000. Shrinking it cuts off the particles at the
    // end, so _count must come down with it.
    int max = std::clamp(_settings.MaxParticles, 1, kMaxParticlesLimit);
    if (static_cast<int>(_particles.size()) != max) {
        _particles.resize(static_cast<std::size_t>(max));
        _count = std::min(_count, max);
    }
}

void ParticleSystem::ResetCycle() {
    _cycleTime = 0;
    _delayLeft = std::max(0.0f, _settings.StartDelay);
    _emitCarry = 0;
}

void ParticleSystem::Awake() {}

void ParticleSystem::OnEnable() {
    _enabledNow = true;
    Live().Add(this);
    if (_settings.PlayOnAwake) {
        Prepare();
        _count = 0;
        ResetCycle();
        _playing = true;
        _paused = false;
        _stopReported = false;
    }
}

void ParticleSystem::OnDisable() {
    _enabledNow = false;
    Live().Remove(this);
    // A hidden effect shows nothing when it comes back; leaving is no stop to report.
    _count = 0;
    _playing = false;
    _paused = false;
    _stopReported = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) {
        ps->Prepare();
        // A paused system goes on where it was; only one that had stopped and run empty rewinds. A
        // stopped one starts a new cycle with its remaining particles still alive, and a playing
        // one is left alone.
        if (ps->_paused) {
            ps->_paused = false;
            if (!ps->_playing && ps->_count == 0) ps->ResetCycle();
            ps->_playing = true;
        } else if (!ps->_playing) {
            ps->ResetCycle();
            ps->_playing = true;
        }
        ps->_stopReported = false;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForTree(withChildren, [clear](ParticleSystem* ps) {
        ps->_playing = false;
        ps->_paused = false;
        // Without clear the living particles run out their time, and Step runs the stop action
        // after the last.
        if (clear) ps->_count = 0;
        if (ps->_count == 0) ps->RunStopAction();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) { ps->_paused = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem* ps) {
        ps->Prepare();
        ps->_count = 0;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem* ps) {
        ps->Prepare();
        if (restart) {
            ps->_count = 0;
            ps->ResetCycle();
            ps->_playing = true;
            ps->_stopReported = false;
        }
        // Step does nothing while paused, so the flag is lifted for the loop and set again after
        // it; the frame tick then leaves the simulated state as it is.
        ps->_paused = false;
        // Holds back the stop action, which could otherwise disable or destroy the object in the
        // middle of the loop.
        ps->_simulating = true;
        for (float left = std::max(0.0f, t); left > 0;) {
            // Small steps keep emission and motion close to a played effect: 0.05 s runs as 1/30,
            // then about 1/60.
            float step = std::min(left, kSimulateStep);
            ps->Step(step);
            left -= step;
        }
        ps->_simulating = false;
        ps->_paused = true;
    });
}

void ParticleSystem::Restart(bool withChildren) {
    // A time of 0 runs no step: this empties and rewinds the systems and leaves them paused, which
    // Play then lifts.
    Simulate(0, withChildren, true);
    Play(withChildren);
}

void ParticleSystem::Emit(int count) {
    Prepare();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    if (_count >= static_cast<int>(_particles.size())) return;
    const ParticleSettings& s = _settings;
    Vec2 pos{0, 0};
    Vec2 dir{0, 1};
    switch (s.Shape) {
    case ParticleShape::Point: {
        float a = Next01() * 2.0f * kPi;
        dir = {std::cos(a), std::sin(a)};
        break;
    }
    case ParticleShape::Circle: {
        float a = Next01() * 2.0f * kPi;
        dir = {std::cos(a), std::sin(a)};
        // The root spreads points evenly over the area: a quarter of them fall within half the
        // radius, as sqrt(0.25) = 0.5.
        float r = s.EmitFromEdge ? s.Radius : s.Radius * std::sqrt(Next01());
        pos = dir * r;
        break;
    }
    case ParticleShape::Cone: {
        // Angle is the spread to each side of up: a draw of 0.75 gives half of Angle, a draw of 0
        // gives -Angle.
        float spread = (Next01() * 2.0f - 1.0f) * s.Angle;
        dir = Rotate({0, 1}, spread);
        pos = {(Next01() * 2.0f - 1.0f) * s.Radius, 0};
        break;
    }
    case ParticleShape::Box:
        pos = {(Next01() - 0.5f) * s.BoxSize.X, (Next01() - 0.5f) * s.BoxSize.Y};
        dir = {0, 1};
        break;
    }
    Particle& p = _particles[static_cast<std::size_t>(_count++)];
    float speed = Pick(s.StartSpeed);
    Vec3 local{pos.X, pos.Y, 0};
    Vec3 velocity{dir.X * speed, dir.Y * speed, 0};
    // World particles take the transform once, here, and don't follow the object later; local ones
    // are transformed when drawn. Scale affects the start position, but only the sign of its X
    // reaches the velocity, to mirror it.
    if (s.Space == ParticleSpace::World) {
        Transform* t = GetTransform();
        local = t->TransformPoint(local);
        Vec2 d = Rotate(dir, t->Rotation());
        Vec3 scale = t->LossyScale();
        velocity = {d.X * speed * (scale.X < 0 ? -1.0f : 1.0f), d.Y * speed, 0};
    }
    p.Position = local;
    p.Velocity = velocity;
    p.Age = 0;
    // DrawWorld divides by the lifetime, so it may not be 0.
    p.Lifetime = std::max(0.001f, Pick(s.StartLifetime));
    p.Size = Pick(s.StartSize);
    p.Rotation = Pick(s.StartRotation);
    p.AngularVelocity = Pick(s.AngularVelocity);
    p.Colour = s.RandomStartColor ? Color::Lerp(s.StartColor, s.StartColor2, Next01()) : s.StartColor;
}

void ParticleSystem::AgeParticles(float dt) {
    const float gravity = _settings.Gravity * dt;
    // Held at 0 so strong drag stops a particle instead of turning it back: drag 20 over 0.1 s
    // would give -1.
    const float keep = std::max(0.0f, 1.0f - _settings.Drag * dt);
    for (int i = 0; i < _count;) {
        Particle& p = _particles[static_cast<std::size_t>(i)];
        p.Age += dt;
        if (p.Age >= p.Lifetime) {
            // The last living particle fills the gap, and i stays put so that one is aged too.
            // Order in the pool, and so drawing order, can change.
            p = _particles[static_cast<std::size_t>(--_count)];
            continue;
        }
        p.Velocity.Y -= gravity;
        p.Velocity = p.Velocity * keep;
        p.Position += p.Velocity * dt;
        p.Rotation += p.AngularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    const ParticleSettings& s = _settings;
    // The fraction carries over: at rate 10, steps of 0.25 s add up to 2.5, then 0.5 + 2.5, and
    // emit 2, then 3.
    _emitCarry += s.RateOverTime * static_cast<float>(to - from);
    int n = static_cast<int>(_emitCarry);
    _emitCarry -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) EmitOne();
    for (const ParticleBurst& b : s.Bursts) {
        int cycles = b.Cycles > 0 ? b.Cycles : 1 << 20;
        float interval = b.Interval > 0 ? b.Interval : 0.0f;
        for (int c = 0; c < cycles; ++c) {
            double at = static_cast<double>(b.Time) + static_cast<double>(c) * interval;
            // The window includes from but not to, so a burst on the border of two steps fires
            // once. With time 0, interval 0.5, duration 2 and no cycle limit it fires at 0, 0.5, 1
            // and 1.5.
            if (at >= s.Duration || at >= to) break;
            if (at >= from)
                for (int k = 0; k < b.Count; ++k) EmitOne();
            if (interval <= 0) break;
        }
    }
}

void ParticleSystem::Step(float dt) {
    if (_paused || dt < 0) return;
    Prepare();
    // Ageing comes first, so particles emitted below are not aged by time that passed before they
    // existed.
    AgeParticles(dt);
    if (_playing) {
        double left = dt;
        // The delay eats into the step: 0.1 s left of it in a step of 0.25 s leaves 0.15 s to emit
        // in. Looping does not set it again.
        if (_delayLeft > 0) {
            double wait = std::min(static_cast<double>(_delayLeft), left);
            _delayLeft -= static_cast<float>(wait);
            left -= wait;
        }
        // One long step may cross cycles: with duration 1, a step of 0.3 from 0.9 covers 0.9 to 1,
        // then, when looping, 0 to 0.2.
        while (left > 0 && _playing) {
            // The lower bound makes each round move forward even with a duration of 0.
            double duration = std::max(0.0001f, _settings.Duration);
            double to = std::min(duration, _cycleTime + left);
            EmitBetween(_cycleTime, to);
            left -= to - _cycleTime;
            _cycleTime = to;
            if (_cycleTime >= duration) {
                if (_settings.Loop) {
                    _cycleTime = 0;
                } else {
                    _playing = false;
                }
            }
            if (left < 1e-9) break;
        }
    }
    if (!_playing && _count == 0) RunStopAction();
}

void ParticleSystem::RunStopAction() {
    if (_stopReported || _simulating) return;
    // Set before the action runs, since the action can lead back here, for example through a
    // receiver calling Stop; Play arms it again.
    _stopReported = true;
    switch (_settings.StopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: Owner()->SetActive(false); break;
    case ParticleStopAction::Destroy: GameObject::Destroy(Owner()); break;
    case ParticleStopAction::Callback: {
        GameObject* owner = Owner();
        const std::size_t count = owner->ComponentCount();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = owner->ComponentAt(i);
            if (c->DestroyRequested()) continue;
            if (auto* receiver = dynamic_cast<ParticleStopReceiver*>(c)) receiver->OnParticleSystemStopped();
        }
        break;
    }
    }
}

void ParticleSystem::TickAll(float dt) {
    Live().ForEach([dt](ParticleSystem* ps) {
        if (ps->_enabledNow) ps->Step(dt);
    });
}

bool ParticleSystem::DrawVisible() const { return _count > 0 && IsActiveAndEnabled(); }

void ParticleSystem::DrawWorld(Renderer& renderer, const Camera& camera, float scale) const {
    const Sprite* sprite = _settings.Picture.get();
    const Texture* texture = sprite && sprite->Page ? sprite->Page.get() : nullptr;
    Vec2 uv0{0, 0}, uv1{1, 1};
    float aspectX = 1, aspectY = 1;
    if (texture) {
        float pw = static_cast<float>(texture->Width()), ph = static_cast<float>(texture->Height());
        uv0 = {sprite->X / pw, sprite->Y / ph};
        uv1 = {(sprite->X + sprite->W) / pw, (sprite->Y + sprite->H) / ph};
        // Size is the longer side and the other follows: a 200 x 100 sprite gets factors 1 and
        // 0.5.
        float larger = static_cast<float>(std::max(sprite->W, sprite->H));
        if (larger > 0) {
            aspectX = sprite->W / larger;
            aspectY = sprite->H / larger;
        }
    }
    const Transform* t = GetTransform();
    const bool local = _settings.Space == ParticleSpace::Local;
    float ppu = camera.PixelsPerUnit() * scale;
    for (int i = 0; i < _count; ++i) {
        const Particle& p = _particles[static_cast<std::size_t>(i)];
        float life = p.Age / p.Lifetime;
        float size = p.Size * _settings.SizeOverLifetime.Evaluate(life);
        if (size <= 0) continue;
        Color colour = p.Colour * _settings.ColorOverLifetime.Evaluate(life);
        Vec3 world = local ? t->TransformPoint(p.Position) : p.Position;
        Vec2 centre = camera.WorldToScreen(world) * scale;
        float hx = size * aspectX * 0.5f * ppu, hy = size * aspectY * 0.5f * ppu;
        // Screen y points down, so a positive world rotation turns the other way on screen.
        float r = -p.Rotation * kPi / 180.0f;
        float c = std::cos(r), s = std::sin(r);
        // Corners and texture coordinates run in the same order, top left first, then clockwise.
        const Vec2 offsets[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        const Vec2 uvs[4] = {{uv0.X, uv0.Y}, {uv1.X, uv0.Y}, {uv1.X, uv1.Y}, {uv0.X, uv1.Y}};
        Vertex corners[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 o = offsets[k];
            corners[k] = {{centre.X + o.X * c - o.Y * s, centre.Y + o.X * s + o.Y * c}, uvs[k], colour};
        }
        renderer.DrawQuad(texture, corners, _settings.Blend);
    }
}

} // namespace Engine
