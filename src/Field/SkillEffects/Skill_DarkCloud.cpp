/*
 * Plays a burst and then a loop: Skill hides the loop, restarts the start particle and runs a
 * routine that shows the loop once the start particle's duration has passed. The _loopStart handle
 * ties these steps together, so a recast, the skill's end and destruction can each cancel the
 * wait. SetPosition works apart from this and glides the object from where it is to the new point.
 */
#include "Field/SkillEffects/Skill_DarkCloud.h"

#include "Field/Player.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Tweens/Tweens.h"

void Skill_DarkCloud::FindParts() {
    if (_found) return;
    _found = true;
    _startParticle = FindPart<Engine::ParticleSystem>(_startName);
    _loopParticle = FindPart<Engine::ParticleSystem>(_loopName);
}

void Skill_DarkCloud::SetPosition(Engine::Vec3 start) {
    transform()->SetLocalScale(1.0f);
    // A new target can come before the last glide is over; two moves at once would pull the
    // transform to different points.
    Engine::Tweens::Kill(_glide);
    _glide = Engine::Tweens::Move(transform(), start, GlideSeconds);
}

void Skill_DarkCloud::Skill() {
    FindParts();
    CountUse();
    if (Engine::ParticleSystem* loop = _loopParticle.Get()) loop->gameObject()->SetActive(false);
    Engine::ParticleSystem* start = _startParticle.Get();
    if (start == nullptr) return;
    start->gameObject()->SetActive(true);
    if (_attachStartToWeapon)
        if (Player* player = Manager::Player())
            if (Engine::Transform* weapon = player->WeaponEffectParent()) {
                start->transform()->SetParent(weapon, false);
                start->transform()->SetLocalPosition(Define::Zero3);
            }
    RestartParticle(start);
    // Without this, the wait of an earlier cast would show the loop in the middle of the new
    // burst.
    Engine::Routines::Kill(_loopStart);
    _loopStart = Engine::Routines::Run(StartLoopLater(this, start->Settings().Duration), "", gameObject());
}

Engine::Routine Skill_DarkCloud::StartLoopLater(Skill_DarkCloud* self, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (Engine::ParticleSystem* loop = self->_loopParticle.Get()) {
        loop->gameObject()->SetActive(true);
        RestartParticle(loop);
    }
}

void Skill_DarkCloud::WhenSkillEnd(bool reverseCall) {
    // The start particle may be riding on the hero's weapon: it comes home before the pool takes
    // the effect back.
    if (Engine::ParticleSystem* start = _startParticle.Get())
        if (start->transform()->Parent() != transform() && !start->transform()->IsChildOf(transform()))
            start->transform()->SetParent(transform(), false);
    // A skill that ends during the burst must not have its loop switched on afterwards.
    Engine::Routines::Kill(_loopStart);
    SkillEffect::WhenSkillEnd(reverseCall);
}

void Skill_DarkCloud::OnDestroy() { Engine::Routines::Kill(_loopStart); }
