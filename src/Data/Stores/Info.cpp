#include "Data/Stores/Info.h"

#include <algorithm>

#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/Enums/RenewalType.h"
#include "Data/Stores/SnapshotJson.h"
#include "engine/Core/Log.h"

namespace Stores {

namespace {

using namespace SnapshotJson;

// Each dungeon ticket comes back three a day, up to ten.
constexpr int64_t TicketsPerDay = 3;
constexpr int64_t TicketCap = 10;

// The renewal period of a shop item, if either shop sells it.
std::optional<RenewalType> RenewalOf(int32_t itemId) {
    // The in-app shop is asked first, so its interval wins for an id that both shops have.
    if (DbInAppShop::Have(itemId)) return DbInAppShop::Get(itemId).RenewalInterval;
    if (DbInGameShop::Have(itemId)) return DbInGameShop::Get(itemId).RenewalInterval;
    return std::nullopt;
}

// A saved count at or above the cap comes back as the cap; below it, no sum can overflow.
int64_t RenewedTickets(int64_t saved, int32_t dayDiff) {
    // With 2 saved, two days give 2 + 3 x 2 = 8, and three days give 11, which is cut to 10.
    if (saved >= TicketCap) return TicketCap;
    return std::min(TicketCap, saved + TicketsPerDay * dayDiff);
}

} // namespace

Currency::Currency(const DbUserCurrency& r)
    : gold(r.Gold.Value()),
      dia(r.Dia.Value()),
      weaponGS(r.WeaponGrowthStone.Value()),
      accGS(r.AccessoryGrowthStone.Value()),
      skillGS(r.SkillGrowthStone.Value()),
      awakeningS(r.AwakeningStone.Value()),
      levelPoint(r.LevelPoint.Value()),
      awakeningDT(r.AwakeningDungeonTicket.Value()),
      skillGDT(r.SkillGrowthDungeonTicket.Value()) {
    // The record holds its counters through pointers; null ones are skipped and the rest are saved
    // as plain values.
    for (const auto& counter : r.Buy.ToList())
        if (counter) buy.push_back(*counter);
}

Equip::Equip(const DbUserEquip& r)
    : weapon(r.Weapon.Value()), accessory(r.Accessory.Value()), skills(r.Skills.ToList()) {}

Level::Level(const DbUserLevel& r)
    : level(r.Level.Value()),
      exp(r.Exp.Value()),
      stage(r.Stage.Value()),
      isStageClear(r.IsStageClear.Value()),
      awakeningStoneDungeonStage(r.AwakeningStoneDungeonStage.Value()),
      skillGrowthStoneDungeonStage(r.SkillGrowthStoneDungeonStage.Value()) {}

LevelPoint::LevelPoint(const DbUserLevelPoint& r)
    : attackLevel(r.AttackLevel.Value()),
      hpLevel(r.HpLevel.Value()),
      cpLevel(r.CriticalProbabilityLevel.Value()),
      cdrLevel(r.CriticalDamageRateLevel.Value()),
      sdLevel(r.SkillDamageRateLevel.Value()),
      ebrLevel(r.ExpBonusRateLevel.Value()),
      gbrLevel(r.GoldBonusRateLevel.Value()) {}

Stat::Stat(const DbUserStat& r)
    : attackLevel(r.AttackLevel.Value()),
      hpLevel(r.HpLevel.Value()),
      cpLevel(r.CriticalProbabilityLevel.Value()),
      cdrLevel(r.CriticalDamageRateLevel.Value()),
      hprLevel(r.HpRecoveryLevel.Value()) {}

Attend::Attend(const DbUserAttendance& r) : days(r.Days.Value()), lastDay(r.LastDay.Value()) {}

Info Info::Get(const std::string& now) {
    Info info;
    info.currency = Currency(DbUserCurrency::Get(0));
    info.equip = Equip(DbUserEquip::Get(0));
    info.level = Level(DbUserLevel::Get(0));
    info.levelPoint = LevelPoint(DbUserLevelPoint::Get(0));
    info.stat = Stat(DbUserStat::Get(0));
    info.time = now;
    info.attend = Attend(DbUserAttendance::Get(0));
    return info;
}

std::string Info::ToJson() const { return Write(*this); }

Info Info::FromJson(std::string_view text) {
    const std::string key = Key;
    ParsedText parsed;
    // Null is refused like any other non-object (the reader names it): never a new player.
    Info info = Read<Info>(Parse(text, key, parsed), key, Path{});
    if (info.equip.skills.size() < static_cast<size_t>(DbUserEquip::SkillSlotCount)) {
        // Every slot must exist for the equipment rules; missing ones are empty.
        Engine::Log::Warning("Info.equip.skills: " + std::to_string(info.equip.skills.size()) + " slots saved, " +
                             std::to_string(DbUserEquip::SkillSlotCount) + " expected; the missing slots are empty");
        info.equip.skills.resize(DbUserEquip::SkillSlotCount, DbUserEquip::EmptySlot);
    }
    return info;
}

// Unlike the other conversions this one is not const: it writes the renewed values back into
// currency. A second call with a positive dayDiff would therefore add tickets again.
DbUserCurrency::List Info::ConvertToCurrency(int32_t dayDiff) {
    // On the same day, or when the clock went back, tickets and counters stay exactly as saved,
    // even a ticket count above the cap.
    if (dayDiff > 0) {
        currency.awakeningDT = RenewedTickets(currency.awakeningDT, dayDiff);
        currency.skillGDT = RenewedTickets(currency.skillGDT, dayDiff);
        std::vector<Buying> kept;
        // Each counter is copied, so clearing BuyCnt changes only what goes into kept.
        for (Buying b : currency.buy) {
            std::optional<RenewalType> renewal = RenewalOf(b.ItemId);
            if (!renewal) continue; // the item left both shops
            // Only daily items start again from zero. Items with another renewal type keep their
            // count, however many days have passed.
            if (*renewal == RenewalType::Daily) b.BuyCnt = 0;
            kept.push_back(b);
        }
        currency.buy = std::move(kept);
    }
    // The record takes shared pointers, so each counter gets a new object of its own, separate
    // from currency.buy.
    std::vector<std::shared_ptr<Buying>> counters;
    for (const Buying& b : currency.buy) counters.push_back(std::make_shared<Buying>(b));
    DbUserCurrency::List list;
    // The constructor takes awakeningS before accGS and skillGS, which is not the order of the
    // saved members. These are all int64_t, so swapped arguments would compile and silently
    // exchange the player's currencies.
    list.push_back(std::make_unique<DbUserCurrency>(
        0, currency.gold, currency.dia, currency.weaponGS, currency.awakeningS, currency.accGS, currency.skillGS,
        currency.levelPoint, currency.awakeningDT, currency.skillGDT, counters));
    return list;
}

DbUserEquip::List Info::ConvertToEquip() const {
    DbUserEquip::List list;
    list.push_back(std::make_unique<DbUserEquip>(0, equip.weapon, equip.accessory, equip.skills));
    return list;
}

DbUserLevel::List Info::ConvertToLevel() const {
    DbUserLevel::List list;
    list.push_back(std::make_unique<DbUserLevel>(0, level.level, level.exp, level.stage, level.isStageClear,
                                                 level.awakeningStoneDungeonStage, level.skillGrowthStoneDungeonStage));
    return list;
}

DbUserLevelPoint::List Info::ConvertToLevelPoint() const {
    DbUserLevelPoint::List list;
    list.push_back(std::make_unique<DbUserLevelPoint>(0, levelPoint.attackLevel, levelPoint.hpLevel, levelPoint.cpLevel,
                                                      levelPoint.cdrLevel, levelPoint.sdLevel, levelPoint.ebrLevel,
                                                      levelPoint.gbrLevel));
    return list;
}

DbUserStat::List Info::ConvertToStat() const {
    DbUserStat::List list;
    list.push_back(
        std::make_unique<DbUserStat>(0, stat.attackLevel, stat.hpLevel, stat.cpLevel, stat.cdrLevel, stat.hprLevel));
    return list;
}

DbUserAttendance::List Info::ConvertToAttendance() const {
    DbUserAttendance::List list;
    list.push_back(std::make_unique<DbUserAttendance>(0, attend.days, attend.lastDay));
    return list;
}

} // namespace Stores
