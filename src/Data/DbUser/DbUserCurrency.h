/*
 * Declares the single record that holds the player's balances and purchase counters. The balances
 * are 64-bit fields, and the purchases are a list of shared Buying objects. VisitMembers walks
 * them all by name.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Data/DbUser/Buying.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbFieldList.h"
#include "Data/Utils/DbUserModel.h"

// The player's currencies, dungeon tickets and shop purchase counters. One record, Id 0.
class DbUserCurrency : public DbUserModel<DbUserCurrency, int32_t> {
public:
    // The nine amounts share one type, so the compiler does not notice two swapped arguments. The
    // order matches the fields below.
    DbUserCurrency(int32_t id, int64_t gold, int64_t dia, int64_t weaponGrowthStone, int64_t awakeningStone,
                   int64_t accessoryGrowthStone, int64_t skillGrowthStone, int64_t levelPoint,
                   int64_t awakeningDungeonTicket, int64_t skillGrowthDungeonTicket,
                   const std::vector<std::shared_ptr<Buying>>& buy);

    static std::string_view ClassName() { return "DbUserCurrency"; }
    static List GetInitials();

    DbField<int64_t> Gold;
    DbField<int64_t> Dia;
    DbField<int64_t> WeaponGrowthStone;
    DbField<int64_t> AwakeningStone;
    DbField<int64_t> AccessoryGrowthStone;
    DbField<int64_t> SkillGrowthStone;
    DbField<int64_t> LevelPoint;
    DbField<int64_t> AwakeningDungeonTicket;
    DbField<int64_t> SkillGrowthDungeonTicket;
    // The list stores pointers, so raising BuyCnt through one changes the object without assigning
    // a list element. Comparing two of these pointers compares identity, not the item and count
    // inside.
    DbFieldList<std::shared_ptr<Buying>> Buy;

    // A currency added above needs a line here too, or visitors skip it.
    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Gold", Gold);
        visit("Dia", Dia);
        visit("WeaponGrowthStone", WeaponGrowthStone);
        visit("AwakeningStone", AwakeningStone);
        visit("AccessoryGrowthStone", AccessoryGrowthStone);
        visit("SkillGrowthStone", SkillGrowthStone);
        visit("LevelPoint", LevelPoint);
        visit("AwakeningDungeonTicket", AwakeningDungeonTicket);
        visit("SkillGrowthDungeonTicket", SkillGrowthDungeonTicket);
        visit("Buy", Buy);
    }
};
