/*
 * Builds the currency record and the state a new player starts with. Every field is given the
 * record as its owner and 0 as the Id, since there is a single record.
 */
#include "Data/DbUser/DbUserCurrency.h"

DbUserCurrency::DbUserCurrency(int32_t id, int64_t gold, int64_t dia, int64_t weaponGrowthStone, int64_t awakeningStone,
                               int64_t accessoryGrowthStone, int64_t skillGrowthStone, int64_t levelPoint,
                               int64_t awakeningDungeonTicket, int64_t skillGrowthDungeonTicket,
                               const std::vector<std::shared_ptr<Buying>>& buy)
    : DbUserModel(id),
      Gold(gold, 0, this),
      Dia(dia, 0, this),
      WeaponGrowthStone(weaponGrowthStone, 0, this),
      AwakeningStone(awakeningStone, 0, this),
      AccessoryGrowthStone(accessoryGrowthStone, 0, this),
      SkillGrowthStone(skillGrowthStone, 0, this),
      LevelPoint(levelPoint, 0, this),
      AwakeningDungeonTicket(awakeningDungeonTicket, 0, this),
      SkillGrowthDungeonTicket(skillGrowthDungeonTicket, 0, this),
      Buy(buy, 0, this) {}

DbUserCurrency::List DbUserCurrency::GetInitials() {
    List list;
    // The first 0 is the Id and the next seven are the currencies from gold to level points. The
    // two 3s are the awakening and skill growth dungeon tickets, and no purchases are recorded
    // yet.
    list.push_back(
        std::make_unique<DbUserCurrency>(0, 0, 0, 0, 0, 0, 0, 0, 3, 3, std::vector<std::shared_ptr<Buying>>{}));
    return list;
}
