#pragma once

#include "Controller/Ports/UIReward.h"
#include "Utils/Define.h"

#include <cstdint>
#include <optional>
#include <string>

// What the dungeon screens decide on their own: which stages are open or cleared, the stage a
// dungeon opens on, the ticket, reward and first-clear texts, and the sweep of a cleared stage.
namespace DungeonScreenRules {

// Tickets are renewed to this many a day; the text shows holdings against it (more may be held).
inline constexpr int64_t DailyTickets = 10;
inline constexpr int32_t FirstClearId = 138;
inline constexpr int32_t SkillGrowthTitleId = 1204;
inline constexpr int32_t AwakeningTitleId = 1205;

// The dungeon's record: the lowest stage whose first clear is unpaid.
int32_t Record(Define::DungeonType type);
int64_t Tickets(Define::DungeonType type);
// Dungeon stages in the table (keys 1 .. count).
int32_t StageCount(Define::DungeonType type);

// A stage is open up to the record and cleared below it.
constexpr bool IsOpen(int32_t stage, int32_t record) { return stage >= 1 && stage <= record; }
constexpr bool IsCleared(int32_t stage, int32_t record) { return stage >= 1 && stage < record; }
// The stage a dungeon opens on: its record, or the last stage once every stage is cleared.
int32_t OpeningStage(int32_t record, int32_t stageCount);

std::string TicketText(int64_t tickets); // "3/10"
int32_t TitleId(Define::DungeonType type);
// "Awakening Stone <color=#FFBD39>120</color>"
std::string RewardText(Define::DungeonType type, int32_t stage);
// Empty for a cleared stage; else the first-clear reward in colour.
std::string FirstClearRewardText(Define::DungeonType type, int32_t stage, int32_t record);
// The stones one clear of the stage pays.
UIReward StoneReward(Define::DungeonType type, int32_t stage);

// A sweep of a cleared stage: one ticket, the stage's stones; no first-clear reward, no record
// change. Nothing (and nothing spent) for a stage not cleared or without a ticket.
std::optional<UIReward> Sweep(Define::DungeonType type, int32_t stage);

} // namespace DungeonScreenRules
