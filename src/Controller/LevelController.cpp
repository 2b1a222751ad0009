#include "Controller/LevelController.h"

#include <cstdio>
#include <vector>

#include "Controller/AccessoryController.h"
#include "Controller/CurrencyController.h"
#include "Controller/DungeonTypeError.h"
#include "Controller/LevelPointController.h"
#include "Controller/PlayController.h"
#include "Controller/Ports/FieldPort.h"
#include "Controller/Ports/StageResultPort.h"
#include "Controller/QuestController.h"
#include "Controller/SettingController.h"
#include "Controller/StatController.h"
#include "Controller/Utils/ClassState.h"
#include "Controller/WeaponController.h"
#include "Data/DbCharacter/DbCharacterLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonReward.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonReward.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/DbRow.h"
#include "Services/GameServices.h"

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"

namespace {

// The level's row, or none past the table's end (the level cap).
DbRow<DbCharacterLevel> LevelRow(int32_t level) {
    return DbCharacterLevel::Have(level) ? DbRow<DbCharacterLevel>(DbCharacterLevel::Get(level))
                                         : DbRow<DbCharacterLevel>();
}

// Rows are kept by key: a reload of the tables leaves nothing dangling here.
struct Bound {
    DbUserLevel& data = DbUserLevel::Get(0);
    DbRow<DbStageLevel> stageMeta{DbStageLevel::Get(data.Stage.Value())};
    DbRow<DbCharacterLevel> nextLevelMeta = LevelRow(data.Level.Value() + 1);
    int32_t lostStage = 0; // not saved: only the screens read it
};

Bound& State() { return ClassState<Bound>(); }

FieldPort& Field() { return FieldPort::Current(); }

bool IsAutoProgress() { return SettingController::Data().IsAutoProgress.Value(); }

// Calls f with the stage row of the current play.
template <typename F>
decltype(auto) WithStage(F&& f) {
    switch (Field().CurDungeon.Value()) {
    case Define::DungeonType::Field: return f(State().stageMeta.Get());
    case Define::DungeonType::AwakeningStone: return f(DbAwakeningDungeonLevel::Get(Field().CurStage));
    case Define::DungeonType::SkillGrowthStone: return f(DbSkillGrowthDungeonLevel::Get(Field().CurStage));
    }
    throw DungeonTypeError();
}

// The stage row of `stage`, or null past the table's end.
const DbStageLevel* StageRow(int32_t stage) { return DbStageLevel::Have(stage) ? &DbStageLevel::Get(stage) : nullptr; }

void EnterFieldStage(const DbStageLevel& row, bool cleared) {
    Bound& s = State();
    s.stageMeta = DbRow<DbStageLevel>(row);
    s.data.Stage.SetValue(row.Id);
    s.data.IsStageClear.SetValue(cleared);
}

// What a paid dungeon clear gives: the dungeon's stones every time, its first-clear reward once.
template <typename Reward>
void PayDungeonClear(const Reward& row, CurrencyType stone, int64_t stones, DbField<int32_t>& record,
                     int32_t clearStage) {
    CurrencyController& currency = CurrencyController::I();
    std::vector<UIReward> rewards{{stone, stones}};
    currency.GetReward(stone, stones);
    // The record holds the lowest stage whose first clear is still unpaid. With a record of 3,
    // clearing stage 3 pays the first-clear reward and moves the record to 4; clearing stage 3
    // again, or stage 2, gives the stones alone.
    if (clearStage >= record.Value()) {
        currency.GetReward(row.FirstClearReward, row.FirstClearRewardCounts);
        record.SetValue(clearStage + 1);
        rewards.push_back({row.FirstClearReward, row.FirstClearRewardCounts});
    }
    StageResultPort::Current().ShowStageClear(rewards);
    QuestController::I().DoQuests(QuestType::DungeonClear, 1);
}

void SubscribePower(DbField<int64_t>* power) {
    // Stats without a share of the power hand over null and need no listener.
    if (power == nullptr) return;
    power->ValueChanged.Subscribe([](DbField<>&, const DbEventArgs&) { LevelController::I().CalculatePower(); });
}

} // namespace

DbUserLevel& LevelController::Data() { return State().data; }
const DbStageLevel& LevelController::StageMeta() { return State().stageMeta.Get(); }
const DbCharacterLevel* LevelController::NextLevelMeta() { return State().nextLevelMeta.Find(); }

// The first sum is taken directly; from then on a change in any subscribed part recomputes the
// whole sum. The exp and gold bonus rates are left out because they carry no power. A new source
// added to ComputePower also needs a subscription here, or its changes would show only after
// another part moves.
LevelController::LevelController() {
    CalculatePower();
    DbUserWeapon::ForEach([](DbUserWeapon& weapon) { SubscribePower(&weapon.Power); });
    DbUserAccessory::ForEach([](DbUserAccessory& accessory) { SubscribePower(&accessory.Power); });
    SubscribePower(StatController::Attack().Power());
    SubscribePower(StatController::Hp().Power());
    SubscribePower(StatController::CriticalProbability().Power());
    SubscribePower(StatController::CriticalDamageRate().Power());
    SubscribePower(LevelPointController::Attack().Power());
    SubscribePower(LevelPointController::Hp().Power());
    SubscribePower(LevelPointController::CriticalProbability().Power());
    SubscribePower(LevelPointController::CriticalDamageRate().Power());
    SubscribePower(LevelPointController::SkillDamageRate().Power());
}

StageType LevelController::GetStageType() const {
    return WithStage([](const auto& row) { return row.StageType; });
}
int32_t LevelController::GetStageGoalCount() const {
    return WithStage([](const auto& row) { return row.GoalCount; });
}
int64_t LevelController::GetMonsterAttack() const {
    return WithStage([](const auto& row) { return row.MonsterAttack; });
}
int64_t LevelController::GetMonsterHp() const {
    return WithStage([](const auto& row) { return row.MonsterHp; });
}
int32_t LevelController::GetSpawnCoolTime() const {
    return WithStage([](const auto& row) { return row.SpawnCoolTime; });
}
int32_t LevelController::GetMaxMonsterCount() const {
    return WithStage([](const auto& row) { return row.MaxMonsterCount; });
}
int32_t LevelController::GetMinSpawnCount() const {
    return WithStage([](const auto& row) { return row.MinSpawnCount; });
}
int32_t LevelController::GetMaxSpawnCount() const {
    return WithStage([](const auto& row) { return row.MaxSpawnCount; });
}

std::string LevelController::GetName() const {
    return WithStage([](const auto& row) -> std::string {
        // Only the field row stores its name as text; the dungeon rows store a text id. The
        // explicit std::string return type makes the branches agree for WithStage.
        if constexpr (std::is_same_v<std::decay_t<decltype(row)>, DbStageLevel>)
            return row.Name;
        else
            return DbLanguage::Get(row.NameId).Value;
    });
}

std::string LevelController::GetBackground() const {
    return WithStage([](const auto& row) { return row.Background; });
}

bool LevelController::GetIsStageClear() const {
    // The field needs the saved mark because a refresh sets the kill count back to 0: a cleared
    // stage that is being hunted would look uncleared if its kills were compared with the goal.
    if (Field().CurDungeon.Value() == Define::DungeonType::Field) return State().data.IsStageClear.Value();
    return PlayController::I().IsClear();
}

const DbMonster& LevelController::GetRandomMonster() const {
    int32_t id = WithStage([](const auto& row) {
        // An empty list has no index to draw, so it stops here with the table and row named in the
        // error. The draw below passes the list size as the upper bound and relies on Range
        // leaving that bound out.
        if (row.Monsters.empty())
            throw std::runtime_error(std::string(std::decay_t<decltype(row)>::TableName) + " " +
                                     std::to_string(row.Id) + ": the stage lists no monsters");
        return row.Monsters[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(row.Monsters.size())))];
    });
    return DbMonster::Get(id);
}

void LevelController::GetMonsterKillReward() {
    DbUserLevel& data = State().data;
    // The reward row is chosen by the saved field stage, not by the stage being played, so this is
    // meant for field kills. PlayController calls it before it reports a clear, which keeps the
    // last kill's experience on the stage where it was earned.
    int64_t exp = DbStageReward::Get(data.Stage.Value()).Exp;
    data.Exp.SetValue(data.Exp.Value() + LevelPointController::I().ExpBonus(exp));
}

bool LevelController::CanLevelUp() {
    const DbCharacterLevel* next = State().nextLevelMeta.Find();
    return next != nullptr && State().data.Exp.Value() >= next->NeedExp;
}

float LevelController::ExpPerNeed() {
    const DbCharacterLevel* next = State().nextLevelMeta.Find();
    if (next == nullptr || next->NeedExp <= 0) return 1.0f;
    return static_cast<float>(State().data.Exp.Value()) / static_cast<float>(next->NeedExp);
}

bool LevelController::IsMaxLevel() { return State().nextLevelMeta.Find() == nullptr; }

int64_t LevelController::NextLevelNeedExp() {
    const DbCharacterLevel* next = State().nextLevelMeta.Find();
    return next ? next->NeedExp : 0;
}

void LevelController::LevelUp() {
    Bound& s = State();
    const DbCharacterLevel* next = s.nextLevelMeta.Find();
    if (next == nullptr || s.data.Exp.Value() < next->NeedExp) return;

    s.data.Level.SetValue(s.data.Level.Value() + 1);
    CurrencyController::I().GetReward(next->Reward, next->RewardCount);
    int32_t level = s.data.Level.Value();
    // The next row first: listeners of the experience (the level-up badge, the bar) read its need.
    s.nextLevelMeta = LevelRow(level + 1);
    s.data.Exp.SetValue(s.data.Exp.Value() - next->NeedExp);

    if (IsMilestone(level)) {
        char name[32];
        std::snprintf(name, sizeof name, "Level%03d", level);
        GameServices::LogEvent(name);
    }
}

void LevelController::SetFirstStage() {
    Bound& s = State();
    if (!IsAutoProgress() || !s.data.IsStageClear.Value()) return;
    // Stage ids are taken to run from 1 to Count without gaps, so at Count there is no row to
    // fetch.
    if (s.data.Stage.Value() >= DbStageLevel::Count()) return;
    EnterFieldStage(DbStageLevel::Get(s.data.Stage.Value() + 1), false);
    // The play was made for the cleared stage (hunting, no timer); the new stage must count kills.
    PlayController::I().OnStageRefreshed();
}

const DbStageLevel* LevelController::NextStage() {
    int32_t stage = State().data.Stage.Value();
    const DbStageLevel* next = StageRow(stage + 1);
    if (next != nullptr && IsAutoProgress() && next->StageType == StageType::Pass) next = StageRow(stage + 2);
    return next;
}

int32_t LevelController::LostStage() { return State().lostStage; }

bool LevelController::GoNextStage() {
    const DbStageLevel* next = NextStage();
    if (next == nullptr) return false;
    EnterFieldStage(*next, next->StageType == StageType::Pass);
    Field().GameOver(true, false, Define::DungeonType::Field, 1);
    PlayController::I().OnStageRefreshed();
    return true;
}

void LevelController::OnStageClear(Define::DungeonType clearType, int32_t clearStage) {
    Bound& s = State();
    Engine::Log::Info(clearType == Define::DungeonType::Field
                          ? "stage " + std::to_string(s.data.Stage.Value()) + " cleared"
                          : std::string(EnumName(clearType)) + " dungeon stage " + std::to_string(clearStage) +
                                " cleared");
    CurrencyController& currency = CurrencyController::I();
    switch (clearType) {
    case Define::DungeonType::Field: ClearField(); return;
    case Define::DungeonType::AwakeningStone: {
        const DbAwakeningDungeonReward& row = DbAwakeningDungeonReward::Get(clearStage);
        if (currency.TryUseAwakeningDungeonTicket(1))
            PayDungeonClear(row, CurrencyType::AwakeningStone, row.AwakeningStone, s.data.AwakeningStoneDungeonStage,
                            clearStage);
        LeaveDungeon();
        return;
    }
    case Define::DungeonType::SkillGrowthStone: {
        const DbSkillGrowthDungeonReward& row = DbSkillGrowthDungeonReward::Get(clearStage);
        if (currency.TryUseSkillGrowthDungeonTicket(1))
            PayDungeonClear(row, CurrencyType::SkillGrowthStone, row.SkillGrowthStone,
                            s.data.SkillGrowthStoneDungeonStage, clearStage);
        LeaveDungeon();
        return;
    }
    }
    throw DungeonTypeError();
}

void LevelController::ClearField() {
    Bound& s = State();
    std::vector<UIReward> rewards;
    int32_t stage = s.data.Stage.Value();
    // The mark is tested before it is set below, so the first-clear reward and the log entry
    // happen once per uncleared stage. On a repeated clear the list stays empty and the result is
    // shown without rewards.
    if (!s.data.IsStageClear.Value()) {
        const DbStageReward& row = DbStageReward::Get(stage);
        CurrencyController::I().GetReward(row.FirstClearReward, row.FirstClearRewardCounts);
        rewards.push_back({row.FirstClearReward, row.FirstClearRewardCounts});
        if (IsMilestone(stage)) GameServices::LogEvent("Stage" + std::to_string(stage));
    }
    s.data.IsStageClear.SetValue(true);
    QuestController::I().DoQuests(QuestType::MaxStageClear, 1);
    StageResultPort::Current().ShowStageClear(rewards);

    // A cleared boss stage moves on even with auto-progress off. GoNextStage refreshes the play
    // itself, so the early return avoids a second refresh.
    if ((IsAutoProgress() || s.stageMeta->StageType == StageType::Boss) && GoNextStage()) return;
    // Staying on the cleared stage (also the last one, where there is nothing to move on to): it is
    // hunted for kill rewards, without the timer that would otherwise fail a cleared boss stage.
    PlayController::I().OnStageRefreshed();
}

void LevelController::LeaveDungeon() {
    PlayController::I().OnStageRefreshed();
    if (GoNextStage()) return;
    // At the last field stage there is no next stage to move to, but the dungeon must still be
    // left; otherwise its stage would be played (and paid) again and again.
    if (Field().CurDungeon.Value() != Define::DungeonType::Field) {
        Field().GameOver(true, false, Define::DungeonType::Field, 1);
        PlayController::I().OnStageRefreshed();
    }
}

void LevelController::OnStageFailed(Define::DungeonType failedType, int32_t /*failedStage*/) {
    Bound& s = State();
    if (failedType == Define::DungeonType::Field) {
        int32_t stage = s.data.Stage.Value();
        s.lostStage = stage; // before the stage changes: its listeners read it
        if (s.data.IsStageClear.Value() || stage == 1 || s.stageMeta->StageType == StageType::Pass) {
            s.data.Stage.SetValue(stage);
        } else {
            EnterFieldStage(DbStageLevel::Get(stage - 1), true);
        }
        SettingController::I().OnStageFailed();
    }
    StageResultPort::Current().ShowStageFailed();
    PlayController::I().OnStageRefreshed();
}

void LevelController::CalculatePower() { State().data.Power.SetValue(ComputePower()); }

int64_t LevelController::ComputePower() {
    return WeaponController::GetPower() + AccessoryController::GetPower() + StatController::I().GetPower() +
           LevelPointController::I().GetPower();
}

bool LevelController::IsMilestone(int32_t number) {
    // Examples: 7, 19, 40 and 300 pass; 25, 110 and 250 do not.
    return number < 20 || (number < 100 && number % 10 == 0) || number % 100 == 0;
}
