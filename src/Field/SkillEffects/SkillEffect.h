#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec3.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
} // namespace Engine

// The visual of one skill use, on a copy of the effect template "Particles/<name>". It places
// itself, plays its parts, and decides when the skill's damage lands by running its hit action.
// Parts are looked up once per object; a pooled effect keeps them across uses.
class SkillEffect : public Engine::Component {
public:
    // Start the effect.
    virtual void Skill() = 0;
    // Placements: between two points, at one point, attached to a transform (a target). A form a
    // class does not support reports an error and places nothing.
    virtual void SetPosition(Engine::Vec3 start, Engine::Vec3 end);
    virtual void SetPosition(Engine::Vec3 start);
    virtual void SetPosition(Engine::Transform* parent, Engine::Vec3 start);
    // Ends the effect: clears the hit, returns the object to its pool and, with reverseCall,
    // leaves the skill executor's list (the executor's ClearAll empties the list itself).
    virtual void WhenSkillEnd(bool reverseCall);

    // Adds to the hit; every action added runs at each Hit, in the order added.
    void SetHitAction(std::function<void()> action);
    // Runs the hit (an animation event of the template); nothing when no action was added.
    void Hit();
    // WhenSkillEnd(true) (an animation event of the template, or the player's death).
    void SkillEnd();
    // Registers the clip events the effects answer ("Hit", "SkillEnd", "PlayParticle",
    // "PlayAnimation", "CallFunction"); safe to call again.
    static void RegisterEvents();

    size_t HitActionCount() const { return _hitAction.size(); }
    // A new use of this (pooled) copy begins; what an earlier use kept of it reads as gone.
    void BeginUse() {
        ++_generation;
        _startCount = 0;
    }
    uint32_t Generation() const { return _generation; }
    // Times Skill() ran in the current use.
    int32_t StartCount() const { return _startCount; }

protected:
    void Awake() override;
    // The named object in this effect's tree, active or not (the effect itself when name is empty).
    Engine::GameObject* FindPart(std::string_view name) const;
    template <typename T>
    T* FindPart(std::string_view name) const;
    template <typename T>
    T* FindFirst() const;
    // Restarting a particle system: simulate at 0 with its children, restart, play.
    static void RestartParticle(Engine::ParticleSystem* particle);
    // Shows the effect and plays its animator from the default state's start (rebind, advance 0).
    void ActivateAndRestart(Engine::Animator* animator);
    // Shows or hides a part (null: nothing).
    static void SetActive(Engine::GameObject* part, bool active);
    // Under the player's root, scale 1, at start.
    void AttachToPlayerRoot(Engine::Vec3 start);
    // Scale 1, at start, where it is.
    void PlaceAt(Engine::Vec3 start);
    void ReportUnsupported(std::string_view form) const;
    void CountUse() { ++_startCount; }

    std::vector<std::function<void()>> _hitAction;

private:
    uint32_t _generation = 0;
    int32_t _startCount = 0;
    // Copy of the actions while they run, so an action may add or clear without harm.
    std::vector<std::function<void()>> _running;
};

template <typename T>
T* SkillEffect::FindPart(std::string_view name) const {
    Engine::GameObject* part = FindPart(name);
    if (part == nullptr) return nullptr;
    if (T* own = part->GetComponent<T>()) return own;
    return part->template GetComponentInChildren<T>(true);
}

template <typename T>
T* SkillEffect::FindFirst() const {
    return gameObject()->template GetComponentInChildren<T>(true);
}
