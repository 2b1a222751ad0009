/*
 * Writes the hero's part of the state report into a JSON object that the caller owns: the player,
 * the running skill effects and the skill bar's cool times. The same three keys are set in any
 * case, so a script can test them before a game runs; without a player the first is null, and
 * without a manager the effects are an empty list.
 */
#include "Automation/HeroState.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Controller/Ports/SkillBarPort.h"
#include "Data/Enums/EnumTraits.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "Field/SkillEffects/SkillEffect.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"

namespace {
const char* StateName(Player::PlayerState state) {
    switch (state) {
    case Player::PlayerState::Die: return "Die";
    case Player::PlayerState::Action: return "Action";
    case Player::PlayerState::Moving: return "Moving";
    case Player::PlayerState::Idle: return "Idle";
    case Player::PlayerState::Skill: return "Skill";
    case Player::PlayerState::SkillTime: return "SkillTime";
    case Player::PlayerState::Wait: return "Wait";
    }
    // Answers for a value that has no case above.
    return "?";
}
} // namespace

void HeroState::AddTo(nlohmann::json& field) {
    if (const Player* player = Manager::Player()) {
        const Engine::Vec3 pos = player->Position();
        const Monster* target = player->Target();
        // A target that is no longer valid is written as null, the same as no target, so targetId
        // is present whenever there is a player.
        field["player"] = {{"state", StateName(player->State())},
                           {"hp", player->GetStat().Hp},
                           {"maxHp", player->GetStat().maxHp},
                           {"position", {pos.X, pos.Y}},
                           {"attackBuff", player->SkillAttackBuff()},
                           {"targetId", target && target->IsValid() ? nlohmann::json(target->Id()) : nlohmann::json()}};
    } else {
        field["player"] = nullptr;
    }
    nlohmann::json effects = nlohmann::json::array();
    // Skill() is asked for only once the manager exists. Effects whose handle yields no object are
    // left out.
    if (Manager::Exists())
        for (const auto& effect : Manager::Skill().Effects())
            if (const SkillEffect* e = effect.Get()) effects.push_back(e->gameObject()->Name());
    field["skillEffects"] = std::move(effects);
    nlohmann::json coolTimes = nlohmann::json::array();
    const SkillBarPort& bar = SkillBarPort::Current();
    // Each slot gets an entry, so the index in the array is the slot number.
    for (int32_t slot = 0; slot < SkillBarPort::SlotCount; ++slot)
        coolTimes.push_back({{"skill", bar.SkillAt(slot)}, {"left", bar.CoolTimeLeft(slot)}});
    field["skillCoolTimes"] = std::move(coolTimes);
}
