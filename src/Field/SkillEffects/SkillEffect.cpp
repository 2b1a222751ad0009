#include "Field/SkillEffects/SkillEffect.h"

#include <string>

#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"

void SkillEffect::SetPosition(Engine::Vec3, Engine::Vec3) { ReportUnsupported("two points"); }
void SkillEffect::SetPosition(Engine::Vec3) { ReportUnsupported("one point"); }
void SkillEffect::SetPosition(Engine::Transform*, Engine::Vec3) { ReportUnsupported("a target"); }

void SkillEffect::WhenSkillEnd(bool reverseCall) {
    _hitAction.clear();
    Manager::Resource().Destroy(gameObject());
    if (reverseCall) Manager::Skill().RemoveMe(this);
}

void SkillEffect::SetHitAction(std::function<void()> action) {
    if (action) _hitAction.push_back(std::move(action));
}

void SkillEffect::Hit() {
    if (_hitAction.empty()) return;
    _running.assign(_hitAction.begin(), _hitAction.end());
    for (auto& action : _running) action();
    _running.clear();
}

void SkillEffect::SkillEnd() { WhenSkillEnd(true); }

bool SkillEffect::OnAnimationEvent(std::string_view name) {
    if (name == "Hit") {
        Hit();
        return true;
    }
    if (name == "SkillEnd") {
        SkillEnd();
        return true;
    }
    return false;
}

void SkillEffect::RestartParticle(Engine::ParticleSystem*) {}

void SkillEffect::AttachToPlayerRoot(Engine::Vec3 start) { PlaceAt(start); }

void SkillEffect::PlaceAt(Engine::Vec3 start) {
    transform()->SetLocalScale(1.0f);
    transform()->SetPosition(start);
}

void SkillEffect::ReportUnsupported(std::string_view form) const {
    Engine::Log::Error(gameObject()->Name() + ": this effect cannot be placed at " + std::string(form));
}
