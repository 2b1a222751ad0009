#pragma once

#include <nlohmann/json_fwd.hpp>

// What the state report shows of the hero's side of a fight, under "field": "player" (state, hp,
// max hp, position, attack buff, target Id; null without a hero), "skillEffects" (the live effects
// by name) and "skillCoolTimes" (each bar slot's skill and seconds left).
class HeroState {
public:
    static void AddTo(nlohmann::json& field);
};
