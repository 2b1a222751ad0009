/*
 * Takes one soul through three stages, each with its own child object: Skill shows the rise,
 * StartFlying the flight and Arrive the burst together with the hit. The end of the rise animation
 * leads to the second stage and the end of the move tween to the third. SetPosition has to come
 * before the flight, since it gives both the target and the point the soul leaves from.
 */
#include "Field/SkillEffects/Skill_ExplosiveSoul.h"

#include "Utils/Define.h"

#include "engine/Animation/SkeletonAnimation.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Transform.h"
#include "engine/Particles/ParticleSystem.h"
#include "engine/Tweens/Tweens.h"

void Skill_ExplosiveSoul::FindParts() {
    if (_found) return;
    _found = true;
    _start = FindPart("Skill04_Explosive soul1");
    _startAnimation = FindPart<Engine::SkeletonAnimation>("Skill04_Explosive soul1");
    _move = FindPart("Skill04_Explosive soul2");
    _flame = FindPart<Engine::ParticleSystem>("Pyrm_FlameB_Purple Looped");
    _torch = FindPart<Engine::ParticleSystem>("ToonFireTorchIntensePurple");
    _end = FindPart("Skill04_Explosive soul3");
    _burst = FindPart<Engine::ParticleSystem>("Skill04_Explosive soul3");
}

void Skill_ExplosiveSoul::SetPosition(Engine::Transform* parent, Engine::Vec3 start) {
    _target = parent;
    transform()->SetPosition(start);
}

void Skill_ExplosiveSoul::Skill() {
    FindParts();
    CountUse();
    SetActive(_start.Get(), true);
    SetActive(_move.Get(), false);
    SetActive(_end.Get(), false);
    Engine::SkeletonAnimation* rise = _startAnimation.Get();
    // With no rise animation there would be no Complete callback to start the flight, so it starts
    // here.
    if (rise == nullptr || !rise->HasAnimation("01Start")) {
        StartFlying();
        return;
    }
    // The callback acts only if the soul still exists and has this same generation, so one left
    // over from an earlier use does nothing.
    const uint32_t generation = Generation();
    Engine::Ref<Skill_ExplosiveSoul> self = this;
    rise->SetAnimation(0, "01Start", false).Complete = [self, generation](Engine::TrackEntry&) {
        if (Skill_ExplosiveSoul* soul = self.Get(); soul && soul->Generation() == generation) soul->StartFlying();
    };
}

// When the target is gone or was not set, the soul's own position becomes the destination, so the
// flight covers no distance.
void Skill_ExplosiveSoul::StartFlying() {
    SetActive(_start.Get(), false);
    SetActive(_move.Get(), true);
    RestartParticle(_flame.Get());
    RestartParticle(_torch.Get());
    // Where the monster stands now: the soul does not chase it on.
    const Engine::Vec3 to = _target ? _target->Position() : transform()->Position();
    // The sign of the X distance picks the side: from X 2 to X 5 it is 3, so LookRight; from 5 to
    // 2, or straight up with 0, LookLeft.
    if (Engine::GameObject* move = _move.Get())
        move->GetTransform()->SetLocalScale(to.X - transform()->Position().X > 0.0f ? Define::LookRight
                                                                                    : Define::LookLeft);
    const uint32_t generation = Generation();
    Engine::Ref<Skill_ExplosiveSoul> self = this;
    _fly = Engine::Tweens::Move(transform(), to, FlySeconds).OnComplete([self, generation] {
        if (Skill_ExplosiveSoul* soul = self.Get(); soul && soul->Generation() == generation) soul->Arrive();
    });
}

void Skill_ExplosiveSoul::Arrive() {
    SetActive(_move.Get(), false);
    SetActive(_end.Get(), true);
    RestartParticle(_burst.Get());
    Hit();
    // The template releases the copy when its burst stops; one without a burst goes at once.
    if (_burst.Get() == nullptr) SkillEffect::WhenSkillEnd(false);
}

void Skill_ExplosiveSoul::OnDestroy() { _fly.Kill(); }
