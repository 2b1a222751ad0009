#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Vec3.h"

namespace Engine {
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
    // The template's animation events that name a method of the effect.
    virtual bool OnAnimationEvent(std::string_view name);

    size_t HitActionCount() const { return _hitAction.size(); }
    // Uses since the object was made (a pooled copy serves many).
    int32_t UseCount() const { return _useCount; }

protected:
    // Restarting a particle system: simulate at 0 with its children, restart, play.
    static void RestartParticle(Engine::ParticleSystem* particle);
    // Under the player's root, scale 1, at start.
    void AttachToPlayerRoot(Engine::Vec3 start);
    // Scale 1, at start, where it is.
    void PlaceAt(Engine::Vec3 start);
    void ReportUnsupported(std::string_view form) const;
    void CountUse() { ++_useCount; }

    std::vector<std::function<void()>> _hitAction;

private:
    int32_t _useCount = 0;
    // Copy of the actions while they run, so an action may add or clear without harm.
    std::vector<std::function<void()>> _running;
};
