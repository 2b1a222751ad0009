/*
 * Runs an effect that times its own end: Skill plays the start animation, queues the active loop
 * and starts EndLater, which calls End after ActiveSeconds. End plays the closing animation and
 * then gives the object to the resource manager's Destroy. WhenSkillEnd leaves both the timer and
 * the object alone, while OnDisable stops the timer.
 */
#include "Field/SkillEffects/Skill_GraspOfTheDead.h"

#include "Field/Cameras/CameraController.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Animation/Animator.h"
#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/GameObject.h"

void Skill_GraspOfTheDead::FindParts() {
    if (_prepared) return;
    _prepared = true;
    _skeleton = FindFirst<Engine::SkeletonAnimation>();
    _animator = FindFirst<Engine::Animator>();
}

// The first frame of a fresh copy prepares it and hides it until a skill places it.
void Skill_GraspOfTheDead::Update() {
    // A cast before the first frame has already set _prepared through Skill, so Update does not
    // hide a copy in use.
    if (_prepared) return;
    FindParts();
    gameObject()->SetActive(false);
}

void Skill_GraspOfTheDead::SetPosition(Engine::Vec3 start) {
    gameObject()->SetActive(true);
    AttachToPlayerRoot(start);
}

void Skill_GraspOfTheDead::Skill() {
    FindParts();
    CountUse();
    gameObject()->SetActive(true);
    if (Engine::SkeletonAnimation* skeleton = _skeleton.Get()) {
        // The shake waits for the start animation to finish; the loop is queued behind it on the
        // same track and needs no callback.
        skeleton->SetAnimation(0, "0Start", false).Complete = [](Engine::TrackEntry&) {
            if (CameraController* camera = CameraController::I()) camera->Shake(ShakePower);
        };
        skeleton->AddAnimation(0, "1Active", true, 0.0f);
    }
    if (Engine::Animator* animator = _animator.Get()) animator->Play("Skill19_AuraStart");
    // A recast gets the full ActiveSeconds; the old timer would end it early.
    Engine::Routines::Kill(_endTimer);
    _endTimer = Engine::Routines::Run(EndLater(this), "", gameObject());
}

// Deactivating or destroying the object first cancels it (the routine belongs to the object).
Engine::Routine Skill_GraspOfTheDead::EndLater(Skill_GraspOfTheDead* self) {
    co_await Engine::WaitSeconds(ActiveSeconds);
    self->End();
}

void Skill_GraspOfTheDead::End() {
    if (Engine::Animator* animator = _animator.Get()) animator->Play("Skill19_AuraEnd");
    Engine::SkeletonAnimation* skeleton = _skeleton.Get();
    const uint32_t generation = Generation();
    Engine::Ref<Skill_GraspOfTheDead> self = this;
    // Shared by both ways out: at once without an end animation, otherwise on its completion. The
    // generation check keeps a late completion from destroying a copy in a later use.
    auto release = [self, generation] {
        if (Skill_GraspOfTheDead* grasp = self.Get(); grasp && grasp->Generation() == generation)
            Manager::Resource().Destroy(grasp->gameObject());
    };
    if (skeleton == nullptr || !skeleton->HasAnimation("3End")) {
        release();
        return;
    }
    skeleton->SetAnimation(0, "3End", false).Complete = [release](Engine::TrackEntry&) { release(); };
}

void Skill_GraspOfTheDead::OnDisable() { Engine::Routines::Kill(_endTimer); }

void Skill_GraspOfTheDead::WhenSkillEnd(bool reverseCall) {
    _hitAction.clear();
    if (reverseCall) Manager::Skill().RemoveMe(this);
}
