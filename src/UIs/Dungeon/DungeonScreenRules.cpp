#include "UIs/Dungeon/DungeonScreenRules.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonReward.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonReward.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Utils/NumberFormat.h"

#include <algorithm>

namespace DungeonScreenRules {

namespace {
// A two-way split: whatever is not AwakeningStone is handled as the skill growth dungeon, so a
// third type would need every caller revisited.
bool IsAwakening(Define::DungeonType type) { return type == Define::DungeonType::AwakeningStone; }
const std::string& Lang(int32_t id) { return DbLanguage::Get(id).Value; }
} // namespace

int32_t Record(Define::DungeonType type) {
    const DbUserLevel& level = LevelController::Data();
    return IsAwakening(type) ? level.AwakeningStoneDungeonStage.Value() : level.SkillGrowthStoneDungeonStage.Value();
}

int64_t Tickets(Define::DungeonType type) {
    const DbUserCurrency& currency = CurrencyController::Data();
    return IsAwakening(type) ? currency.AwakeningDungeonTicket.Value() : currency.SkillGrowthDungeonTicket.Value();
}

int32_t StageCount(Define::DungeonType type) {
    return IsAwakening(type) ? DbAwakeningDungeonLevel::Count() : DbSkillGrowthDungeonLevel::Count();
}

// With 20 stages a record of 21 opens stage 20, and a record of 0 opens stage 1. The inner max
// keeps the upper bound at 1 or more for an empty table, since std::clamp requires low <= high.
int32_t OpeningStage(int32_t record, int32_t stageCount) { return std::clamp(record, 1, std::max(stageCount, 1)); }

std::string TicketText(int64_t tickets) {
    return NumberFormat::Count(tickets) + "/" + NumberFormat::Count(DailyTickets);
}

int32_t TitleId(Define::DungeonType type) { return IsAwakening(type) ? AwakeningTitleId : SkillGrowthTitleId; }

UIReward StoneReward(Define::DungeonType type, int32_t stage) {
    if (IsAwakening(type)) return {CurrencyType::AwakeningStone, DbAwakeningDungeonReward::Get(stage).AwakeningStone};
    return {CurrencyType::SkillGrowthStone, DbSkillGrowthDungeonReward::Get(stage).SkillGrowthStone};
}

std::string RewardText(Define::DungeonType type, int32_t stage) {
    const UIReward stones = StoneReward(type, stage);
    return Lang(stones.Currency().NameId) + " <color=#FFBD39>" + NumberFormat::Count(stones.Count) + "</color>";
}

std::string FirstClearRewardText(Define::DungeonType type, int32_t stage, int32_t record) {
    if (IsCleared(stage, record)) return {};
    CurrencyType currency;
    int64_t count;
    if (IsAwakening(type)) {
        const auto& row = DbAwakeningDungeonReward::Get(stage);
        currency = row.FirstClearReward;
        count = row.FirstClearRewardCounts;
    } else {
        const auto& row = DbSkillGrowthDungeonReward::Get(stage);
        currency = row.FirstClearReward;
        count = row.FirstClearRewardCounts;
    }
    return "<color=#FF3B00>" + Lang(FirstClearId) + "</color> " + Lang(DbCurrency::Get(currency).NameId) +
           NumberFormat::Count(count);
}

// The order matters: the cleared check comes before the ticket is spent, and the stones are paid
// only once the ticket has been taken. The returned reward is what was granted, ready for display.
std::optional<UIReward> Sweep(Define::DungeonType type, int32_t stage) {
    if (!IsCleared(stage, Record(type))) return std::nullopt;
    CurrencyController& currency = CurrencyController::I();
    const bool paid =
        IsAwakening(type) ? currency.TryUseAwakeningDungeonTicket(1) : currency.TryUseSkillGrowthDungeonTicket(1);
    if (!paid) return std::nullopt;
    const UIReward stones = StoneReward(type, stage);
    currency.GetReward(stones.Type, stones.Count);
    return stones;
}

} // namespace DungeonScreenRules
