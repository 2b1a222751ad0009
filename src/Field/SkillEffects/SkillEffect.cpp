/*
 * Gives skill visuals their shared life cycle: callers queue hit actions, an animation event runs
 * them through Hit, and SkillEnd or WhenSkillEnd returns the object to its pool. Hit works on the
 * copy in _running, so _hitAction may change while the actions execute. Subclasses use the helpers
 * to find parts, restart particles and animators, and place the effect, and they override the
 * SetPosition forms they support.
 */
#include "Field/SkillEffects/SkillEffect.h"

#include <string>

#include "Field/Player.h"
#include "Field/SkillEffects/EffectAnimation.h"
#include "Field/SkillEffects/Skill_DeathScythe.h"
#include "Field/SkillEffects/Skill_Meteor.h"
#include "Field/SkillEffects/Skill_SummonFromHell.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Tweens/Tweens.h"

namespace {
// Depth first, the object itself before its children, so of several objects with one name the
// first in that order wins.
Engine::GameObject* FindInTree(Engine::GameObject* obj, std::string_view name) {
    if (obj->Name() == name) return obj;
    for (Engine::Transform* child : obj->GetTransform()->Children())
        if (Engine::GameObject* found = FindInTree(child->Owner(), name)) return found;
    return nullptr;
}
} // namespace

void SkillEffect::RegisterEvents() {
    // One flag covers the events of every effect class listed, so the first effect to wake
    // registers them for all.
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AnimationEvents::Register<SkillEffect>("Hit", &SkillEffect::Hit);
    Engine::AnimationEvents::Register<SkillEffect>("SkillEnd", &SkillEffect::SkillEnd);
    Engine::AnimationEvents::Register<EffectAnimation>("CallFunction", &EffectAnimation::CallFunction);
    Engine::AnimationEvents::Register<Skill_DeathScythe>("PlayParticle", &Skill_DeathScythe::PlayParticle);
    Engine::AnimationEvents::Register<Skill_Meteor>("PlayParticle", &Skill_Meteor::PlayParticle);
    Engine::AnimationEvents::Register<Skill_SummonFromHell>("PlayParticle", &Skill_SummonFromHell::PlayParticle);
    Engine::AnimationEvents::Register<Skill_SummonFromHell>("PlayAnimation", &Skill_SummonFromHell::PlayAnimation);
}

void SkillEffect::Awake() {
    RegisterEvents();
    _hitAction.reserve(4);
    _running.reserve(4);
}

void SkillEffect::SetPosition(Engine::Vec3, Engine::Vec3) { ReportUnsupported("two points"); }
void SkillEffect::SetPosition(Engine::Vec3) { ReportUnsupported("one point"); }
void SkillEffect::SetPosition(Engine::Transform*, Engine::Vec3) { ReportUnsupported("a target"); }

void SkillEffect::WhenSkillEnd(bool reverseCall) {
    // Actions go first, because a pooled copy that kept them would run this use's hit in its next
    // one.
    _hitAction.clear();
    // A pooled copy keeps no glide of this use into the next.
    Engine::Tweens::KillTarget(transform());
    Manager::Resource().Destroy(gameObject());
    // Pass false when the executor is already emptying its list, so that the list is not changed
    // under it.
    if (reverseCall) Manager::Skill().RemoveMe(this);
}

void SkillEffect::SetHitAction(std::function<void()> action) {
    // Empty functions are dropped here because calling one in Hit would throw.
    if (action) _hitAction.push_back(std::move(action));
}

void SkillEffect::Hit() {
    if (_hitAction.empty()) return;
    // The actions may end the effect (which clears the list) or add to it.
    _running.assign(_hitAction.begin(), _hitAction.end());
    for (auto& action : _running) action();
    // Releases what the copied actions captured instead of holding it until the next hit.
    _running.clear();
}

void SkillEffect::SkillEnd() { WhenSkillEnd(true); }

Engine::GameObject* SkillEffect::FindPart(std::string_view name) const {
    if (name.empty()) return gameObject();
    for (Engine::Transform* child : transform()->Children())
        if (Engine::GameObject* found = FindInTree(child->Owner(), name)) return found;
    return nullptr;
}

void SkillEffect::RestartParticle(Engine::ParticleSystem* particle) {
    if (particle == nullptr) return;
    particle->Simulate(0.0f, true, true);
    particle->Play(true);
}

void SkillEffect::ActivateAndRestart(Engine::Animator* animator) {
    gameObject()->SetActive(true);
    if (animator == nullptr) return;
    animator->Rebind();
    animator->Advance(0.0f);
}

void SkillEffect::SetActive(Engine::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

void SkillEffect::AttachToPlayerRoot(Engine::Vec3 start) {
    if (Player* player = Manager::Player())
        if (Engine::Transform* root = player->Root()) transform()->SetParent(root, true);
    // Placed after the re-parenting, since the local scale counts against the new parent; without
    // a player the effect is still put at start.
    PlaceAt(start);
}

void SkillEffect::PlaceAt(Engine::Vec3 start) {
    transform()->SetLocalScale(1.0f);
    transform()->SetPosition(start);
}

void SkillEffect::ReportUnsupported(std::string_view form) const {
    Engine::Log::Error(gameObject()->Name() + ": this effect cannot be placed at " + std::string(form));
}
