#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Controller/QuestController.h"
#include "Controller/Utils/Controller.h"
#include "Controller/Utils/ItemRules.h"
#include "Controller/Utils/WeightedDraw.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbSummon/DbSummonGradeProbability.h"
#include "Data/DbSummon/DbSummonNumberProbability.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Enums/FullGradeType.h"
#include "Services/GameServices.h"
#include "engine/Core/Random.h"

// The rules the weapon and accessory collections share: copies from summons and drops, growth,
// awakening, merging five copies into the next full grade, and the first acquisition. Self names
// what differs:
//   static constexpr QuestType GrowthQuest, MergeQuest, SummonQuest;
//   static constexpr const char* AcquiredEvent;     // analytics name before the Id
//   static int32_t DropChance(const DbStageReward&); static const std::vector<int32_t>& Drops(...);
//   static void RecomputeAfterMergeAll(); static void RecomputeAfterAcquisition();
template <typename Self, typename Record>
class EquipmentController : public Controller<Self> {
public:
    static constexpr int32_t MaxAwakening = 7;
    // Ids above this one log their first acquisition.
    static constexpr int32_t LoggedIdsAbove = 25;
    static constexpr int32_t MergeCopies = 5;

    // Forces the instance into being (it watches every record's copies).
    void Init() {}

    bool CanGrowth(const Record& item) const { return ItemRules::CanGrowth(item); }
    // Growth stones for the next growth level.
    int64_t GetGrowthStoneCount(const Record& item) const { return ItemRules::GetGrowthStoneCount(item); }
    // One growth level; pays nothing. Refused (false, no change) when CanGrowth is false.
    bool Growth(Record& item) {
        if (!CanGrowth(item)) return false;
        GrowthStep(item);
        return true;
    }

    bool CanAwakening(const Record& item) const { return ItemRules::CanAwakening<MaxAwakening>(item); }
    int32_t GetAwakeningEquipCount(const Record& item) const { return ItemRules::GetAwakeningEquipCount(item); }
    int64_t GetAwakeningStoneCount(const Record& item) const { return ItemRules::GetAwakeningStoneCount(item); }
    // Consumes the copies, raises the awakening and applies its option; pays no stones.
    bool Awakening(Record& item) { return ItemRules::Awaken<MaxAwakening>(item); }

    // Not the top full grade, and at least five copies.
    bool CanMerge(const Record& item) const {
        return item.Meta().FullGrade != FullGradeType::Mythic5 && item.Count.Value() >= MergeCopies;
    }
    // Five copies into one of the next full grade. Refused (false, no change) when CanMerge is false.
    bool Merge(Record& item) {
        if (!CanMerge(item)) return false;
        Record& next = Record::Get(item.Id() + 1);
        item.Count.SetValue(item.Count.Value() - MergeCopies);
        next.Count.SetValue(next.Count.Value() + 1);
        QuestController::I().DoQuests(Self::MergeQuest, 1);
        return true;
    }
    bool AnyThingToMerge() const {
        return Record::HaveAny([this](const Record& item) { return CanMerge(item); });
    }
    // Every record in Id order merged as far as it goes; copies made go on merging when their own
    // record is visited later in the pass.
    void MergeAll() {
        Record::ForEach([this](Record& item) { MergeToMax(item); });
        Self::RecomputeAfterMergeAll();
    }

    // A summon of `count` items: the full grade of each, in draw order. Each distinct result raises
    // its record's copies once, by its tally.
    std::vector<FullGradeType> AddRandom(int32_t count) {
        std::vector<FullGradeType> drawn;
        std::vector<std::pair<FullGradeType, int32_t>> tally;
        auto grades = GradeRows();
        auto steps = StepRows();
        for (int32_t i = 0; i < count; ++i) {
            FullGradeType base = WeightedDraw::Pick(grades, std::string(DbSummonGradeProbability::TableName));
            int32_t step = WeightedDraw::Pick(steps, std::string(DbSummonNumberProbability::TableName));
            auto key = static_cast<FullGradeType>(static_cast<int32_t>(base) + step);
            drawn.push_back(key);
            auto it = std::find_if(tally.begin(), tally.end(), [key](const auto& t) { return t.first == key; });
            if (it == tally.end())
                tally.emplace_back(key, 1);
            else
                ++it->second;
        }
        // Every result must have its item before any copy is handed out.
        std::vector<std::pair<Record*, int32_t>> paid;
        for (const auto& [key, n] : tally) {
            auto items = Record::GetAll([key = key](const Record& item) { return item.Meta().FullGrade == key; });
            if (items.empty())
                throw std::runtime_error(std::string(Record::ClassName()) + ": no item of full grade " +
                                         std::string(EnumName(key)) + " to summon");
            paid.emplace_back(items.front(), n);
        }
        for (auto& [item, n] : paid) item->Count.SetValue(item->Count.Value() + n);
        QuestController::I().DoQuests(Self::SummonQuest, count);
        return drawn;
    }

    // The drop roll of one field kill: a percent chance of one copy of an item of the stage's list.
    void GetMonsterKillReward() {
        const DbStageReward& row = DbStageReward::Get(DbUserLevel::Get(0).Stage.Value());
        int32_t r = Engine::Random::Range(0, 100);
        const std::vector<int32_t>& drops = Self::Drops(row);
        if (r >= Self::DropChance(row) || drops.empty()) return;
        int32_t id = drops[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(drops.size())))];
        Record& item = Record::Get(id);
        item.Count.SetValue(item.Count.Value() + 1);
    }

    // Sum of every record's power.
    static int64_t GetPower() {
        int64_t sum = 0;
        Record::ForEach([&sum](Record& item) { sum += item.Power.Value(); });
        return sum;
    }

    // What AddRandom draws from (and the odds panel shows): the step-1 rows of the grade table
    // in key order.
    static std::vector<WeightedDraw::Row<FullGradeType>> GradeRows() {
        std::vector<WeightedDraw::Row<FullGradeType>> rows;
        DbSummonGradeProbability::ForEach([&rows](const DbSummonGradeProbability& row) {
            if (static_cast<int32_t>(row.Id) % MergeCopies == 0) rows.push_back({row.Id, row.Probability});
        });
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
        return rows;
    }

    // Steps 0..4 inside a grade, in key order.
    static std::vector<WeightedDraw::Row<int32_t>> StepRows() {
        std::vector<WeightedDraw::Row<int32_t>> rows;
        DbSummonNumberProbability::ForEach([&rows](const DbSummonNumberProbability& row) {
            if (row.Id >= 0 && row.Id < MergeCopies) rows.push_back({row.Id, row.Probability});
        });
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
        return rows;
    }

    // Every change of a record's copies: the first copy makes the item owned at growth 1.
    void OnCountUpdated(const DbEventArgs& e) {
        Record& item = Record::Get(e.Id);
        if (item.Have.Value()) return;
        item.Have.SetValue(true);
        GrowthStep(item);
        Self::RecomputeAfterAcquisition();
        if (item.Id() > LoggedIdsAbove)
            GameServices::LogEvent(std::string(Self::AcquiredEvent) + std::to_string(item.Id()));
    }

protected:
    EquipmentController() {
        Record::ForEach([](Record& item) {
            item.Count.ValueChanged.Subscribe([](DbField<>&, const DbEventArgs& e) { Self::I().OnCountUpdated(e); });
        });
    }

private:
    void GrowthStep(Record& item) {
        item.Growth.SetValue(item.Growth.Value() + 1);
        TotalStatController& totals = TotalStatController::I();
        totals.CalculateAttack();
        totals.CalculateHp();
        QuestController::I().DoQuests(Self::GrowthQuest, 1);
    }

    void MergeToMax(Record& item) {
        if (item.Meta().FullGrade == FullGradeType::Mythic5) return;
        int32_t c = item.Count.Value();
        if (c < MergeCopies) return;
        int32_t q = c / MergeCopies;
        Record& next = Record::Get(item.Id() + 1);
        next.Count.SetValue(next.Count.Value() + q);
        item.Count.SetValue(c - MergeCopies * q);
        QuestController::I().DoQuests(Self::MergeQuest, q);
    }
};
