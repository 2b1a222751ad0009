// Template factories of the animation, particle and trigger components (docs/ANIMATION.md).
#include "engine/Animation/Animator.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/App/EngineComponents.h"
#include "engine/Core/Color.h"
#include "engine/Core/GameObject.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Prefabs/PrefabProperties.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using nlohmann::json;

std::shared_ptr<const AnimatorController> LoadController(const PrefabProperties& p) {
    std::string path = p.String("controller");
    if (path.empty()) p.Fail("controller", "must name a controller (\"Animations/Hero/Hero\")");
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = Resources::Load<AnimatorController>(path);
    } catch (const ResourceError& e) {
        p.Fail("controller", e.what());
    }
    if (!controller) p.Fail("controller", "no controller \"" + path + "\" in the store");
    return controller;
}

void BuildAnimator(GameObject& obj, const PrefabProperties& p) {
    auto* a = obj.GetOrAddComponent<Animator>();
    if (p.Has("controller")) a->SetController(LoadController(p));
    float speed = p.Float("speed", 1.0f);
    if (speed < 0) p.Fail("speed", "must not be negative");
    a->SetSpeed(speed);
    if (p.Has("parameters")) {
        auto params = json::parse(p.Json("parameters"));
        if (!params.is_object()) p.Fail("parameters", "must be {\"Name\": number}");
        for (const auto& [name, value] : params.items()) {
            if (!value.is_number()) p.Fail("parameters", "\"" + name + "\" must be a number");
            if (!a->Controller() || a->Controller()->FindParameter(name) < 0)
                p.Fail("parameters", "\"" + name + "\" is not a parameter of the controller");
            a->SetFloat(name, value.get<float>());
        }
    }
}

void BuildSkeletonAnimation(GameObject& obj, const PrefabProperties& p) {
    auto* s = obj.GetOrAddComponent<SkeletonAnimation>();
    if (p.Has("controller")) s->SetController(LoadController(p));
    float scale = p.Float("timeScale", 1.0f);
    if (scale < 0) p.Fail("timeScale", "must not be negative");
    s->SetTimeScale(scale);
    if (p.Has("animation")) {
        std::string name = p.String("animation");
        if (!s->HasAnimation(name)) p.Fail("animation", "\"" + name + "\" is not an animation of the controller");
        s->SetAnimation(0, name, p.Bool("loop", true));
    }
}

void BuildBoxCollider2D(GameObject& obj, const PrefabProperties& p) {
    auto* c = obj.GetOrAddComponent<BoxCollider2D>();
    Vec2 size = p.Vector2("size", c->Size());
    if (size.X < 0 || size.Y < 0) p.Fail("size", "must not be negative");
    c->SetSize(size);
    c->SetOffset(p.Vector2("offset", c->Offset()));
    c->SetIsTrigger(p.Bool("isTrigger", c->IsTrigger()));
}

ParticleRange Range(const PrefabProperties& p, const char* key, ParticleRange fallback) {
    if (!p.Has(key)) return fallback;
    auto v = json::parse(p.Json(key));
    if (v.is_number()) return ParticleRange(v.get<float>());
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        float lo = v[0].get<float>(), hi = v[1].get<float>();
        if (hi < lo) p.Fail(key, "[min, max] must not have max below min");
        return {lo, hi};
    }
    p.Fail(key, "must be a number or [min, max]");
}

template <class E>
E Choice(const PrefabProperties& p, const char* key, E fallback,
         std::initializer_list<std::pair<const char*, E>> names) {
    if (!p.Has(key)) return fallback;
    std::string name = p.String(key);
    std::string known;
    for (const auto& [n, e] : names) {
        if (name == n) return e;
        known += known.empty() ? n : std::string(", ") + n;
    }
    p.Fail(key, "\"" + name + "\" is not one of " + known);
}

Color KeyColour(const PrefabProperties& p, const char* key, const json& v) {
    Color c;
    if (v.is_string() && ParseHexColor(v.get<std::string>(), c)) return c;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float parts[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) p.Fail(key, "colours must hold numbers");
            parts[i] = v[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    p.Fail(key, "keys must be [t, colour] with a colour #RRGGBB, #RRGGBBAA or [r, g, b, a]");
}

void BuildParticleSystem(GameObject& obj, const PrefabProperties& p) {
    auto* ps = obj.GetOrAddComponent<ParticleSystem>();
    ParticleSettings& s = ps->Settings();
    s.Duration = p.Float("duration", s.Duration);
    if (!(s.Duration > 0)) p.Fail("duration", "must be more than 0");
    s.Loop = p.Bool("loop", s.Loop);
    s.PlayOnAwake = p.Bool("playOnAwake", s.PlayOnAwake);
    s.StartDelay = p.Float("startDelay", s.StartDelay);
    if (s.StartDelay < 0) p.Fail("startDelay", "must not be negative");
    s.StartLifetime = Range(p, "startLifetime", s.StartLifetime);
    if (s.StartLifetime.Min <= 0) p.Fail("startLifetime", "must be more than 0");
    s.StartSpeed = Range(p, "startSpeed", s.StartSpeed);
    s.StartSize = Range(p, "startSize", s.StartSize);
    if (s.StartSize.Min < 0) p.Fail("startSize", "must not be negative");
    s.StartRotation = Range(p, "startRotation", s.StartRotation);
    s.AngularVelocity = Range(p, "angularVelocity", s.AngularVelocity);
    s.StartColor = p.Colour("startColor", s.StartColor);
    s.RandomStartColor = p.Has("startColor2");
    s.StartColor2 = p.Colour("startColor2", s.StartColor);
    s.Gravity = p.Float("gravity", s.Gravity);
    s.Drag = p.Float("drag", s.Drag);
    if (s.Drag < 0) p.Fail("drag", "must not be negative");
    s.MaxParticles = p.Int("maxParticles", s.MaxParticles);
    if (s.MaxParticles < 1 || s.MaxParticles > 10000) p.Fail("maxParticles", "must be from 1 to 10000");
    s.Space = Choice(p, "space", s.Space, {{"World", ParticleSpace::World}, {"Local", ParticleSpace::Local}});
    s.StopAction = Choice(p, "stopAction", s.StopAction,
                          {{"None", ParticleStopAction::None},
                           {"Disable", ParticleStopAction::Disable},
                           {"Destroy", ParticleStopAction::Destroy},
                           {"Callback", ParticleStopAction::Callback}});
    s.RateOverTime = p.Float("rateOverTime", s.RateOverTime);
    if (s.RateOverTime < 0) p.Fail("rateOverTime", "must not be negative");
    if (p.Has("bursts")) {
        auto bursts = json::parse(p.Json("bursts"));
        if (!bursts.is_array()) p.Fail("bursts", "must be a list of {time, count, cycles, interval}");
        s.Bursts.clear();
        for (const auto& b : bursts) {
            if (!b.is_object() || !b.contains("count") || !b["count"].is_number_integer())
                p.Fail("bursts", "each burst needs a whole-number count");
            ParticleBurst burst;
            burst.Count = b["count"].get<int>();
            burst.Time = b.value("time", 0.0f);
            burst.Cycles = b.value("cycles", 1);
            burst.Interval = b.value("interval", 0.1f);
            if (burst.Count < 0 || burst.Time < 0 || burst.Cycles < 0 || burst.Interval < 0)
                p.Fail("bursts", "time, count, cycles and interval must not be negative");
            s.Bursts.push_back(burst);
        }
    }
    s.Shape = Choice(p, "shape", s.Shape,
                     {{"Point", ParticleShape::Point},
                      {"Circle", ParticleShape::Circle},
                      {"Cone", ParticleShape::Cone},
                      {"Box", ParticleShape::Box}});
    s.Radius = p.Float("radius", s.Radius);
    if (s.Radius < 0) p.Fail("radius", "must not be negative");
    s.Angle = p.Float("angle", s.Angle);
    if (s.Angle < 0 || s.Angle > 180) p.Fail("angle", "must be from 0 to 180");
    s.EmitFromEdge = p.Bool("emitFromEdge", s.EmitFromEdge);
    s.BoxSize = p.Vector2("boxSize", s.BoxSize);
    if (p.Has("sizeOverLifetime")) {
        auto keys = json::parse(p.Json("sizeOverLifetime"));
        if (!keys.is_array() || keys.size() > ParticleCurve::MaxKeys)
            p.Fail("sizeOverLifetime", "must be a list of up to 8 [t, factor]");
        s.SizeOverLifetime = {};
        for (const auto& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                p.Fail("sizeOverLifetime", "keys must be [t, factor]");
            s.SizeOverLifetime.Add(k[0].get<float>(), k[1].get<float>());
        }
    }
    if (p.Has("colorOverLifetime")) {
        auto keys = json::parse(p.Json("colorOverLifetime"));
        if (!keys.is_array() || keys.size() > ParticleGradient::MaxKeys)
            p.Fail("colorOverLifetime", "must be a list of up to 8 [t, colour]");
        s.ColorOverLifetime = {};
        for (const auto& k : keys) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                p.Fail("colorOverLifetime", "keys must be [t, colour]");
            s.ColorOverLifetime.Add(k[0].get<float>(), KeyColour(p, "colorOverLifetime", k[1]));
        }
    }
    if (p.Has("sprite")) {
        s.Picture = EngineComponents::SpriteFromRef(p, p.String("sprite"));
    } else if (p.Has("texture")) {
        s.Picture = Resources::Load<Sprite>(p.String("texture"));
    }
    if (p.Has("material")) {
        std::string name = p.String("material");
        BlendMode blend;
        if (Material::BlendFromName(name, blend)) {
            s.Blend = blend;
        } else if (auto material = Resources::Load<Material>(name)) {
            s.Blend = material->Blend;
        }
    }
    s.SortingOrder = p.Int("sortingOrder", s.SortingOrder);
}

} // namespace

void EngineComponents::AddMotionTo(std::map<std::string, ComponentRegistry::Factory>& factories) {
    factories["Animator"] = BuildAnimator;
    factories["SkeletonAnimation"] = BuildSkeletonAnimation;
    factories["ParticleSystem"] = BuildParticleSystem;
    factories["BoxCollider2D"] = BuildBoxCollider2D;
}

} // namespace Engine
