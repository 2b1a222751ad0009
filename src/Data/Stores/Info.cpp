#include "Data/Stores/Info.h"

#include <algorithm>

#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/Enums/RenewalType.h"
#include "Data/Stores/SnapshotJson.h"
#include "engine/Core/Log.h"

namespace Stores {

namespace {

using nlohmann::ordered_json;
using namespace SnapshotJson;

// Each dungeon ticket comes back three a day, up to ten.
constexpr int64_t TicketsPerDay = 3;
constexpr int64_t TicketCap = 10;

// The renewal period of a shop item, if either shop sells it.
std::optional<RenewalType> RenewalOf(int32_t itemId) {
    if (DbInAppShop::Have(itemId)) return DbInAppShop::Get(itemId).RenewalInterval;
    if (DbInGameShop::Have(itemId)) return DbInGameShop::Get(itemId).RenewalInterval;
    return std::nullopt;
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

Info Info::Get(const std::string& now) {
    Info info;
    info.currency = Currency(DbUserCurrency::Get(0));
    info.equip = Equip(DbUserEquip::Get(0));
    info.level = Level(DbUserLevel::Get(0));
    info.levelPoint = LevelPoint(DbUserLevelPoint::Get(0));
    info.stat = Stat(DbUserStat::Get(0));
    info.time = now;
    return info;
}

std::string Info::ToJson() const {
    ordered_json buyList = ordered_json::array();
    for (const Buying& b : currency.buy) buyList.push_back({{"ItemId", b.ItemId}, {"BuyCnt", b.BuyCnt}});
    ordered_json j;
    j["currency"] = {{"gold", currency.gold},
                     {"dia", currency.dia},
                     {"weaponGS", currency.weaponGS},
                     {"accGS", currency.accGS},
                     {"skillGS", currency.skillGS},
                     {"awakeningS", currency.awakeningS},
                     {"levelPoint", currency.levelPoint},
                     {"awakeningDT", currency.awakeningDT},
                     {"skillGDT", currency.skillGDT},
                     {"buy", buyList}};
    j["equip"] = {{"weapon", equip.weapon}, {"accessory", equip.accessory}, {"skills", equip.skills}};
    j["level"] = {{"level", level.level},
                  {"exp", level.exp},
                  {"stage", level.stage},
                  {"isStageClear", level.isStageClear},
                  {"awakeningStoneDungeonStage", level.awakeningStoneDungeonStage},
                  {"skillGrowthStoneDungeonStage", level.skillGrowthStoneDungeonStage}};
    j["levelPoint"] = {{"attackLevel", levelPoint.attackLevel}, {"hpLevel", levelPoint.hpLevel},
                       {"cpLevel", levelPoint.cpLevel},         {"cdrLevel", levelPoint.cdrLevel},
                       {"sdLevel", levelPoint.sdLevel},         {"ebrLevel", levelPoint.ebrLevel},
                       {"gbrLevel", levelPoint.gbrLevel}};
    j["stat"] = {{"attackLevel", stat.attackLevel},
                 {"hpLevel", stat.hpLevel},
                 {"cpLevel", stat.cpLevel},
                 {"cdrLevel", stat.cdrLevel},
                 {"hprLevel", stat.hprLevel}};
    j["time"] = time;
    return j.dump();
}

std::optional<Info> Info::FromJson(std::string_view text) {
    const std::string key = Key;
    nlohmann::json root = Parse(text, key);
    if (root.is_null()) return std::nullopt;
    Object(root, key, "");
    Info info;

    const auto& c = Object(Member(root, "currency", key, ""), key, ".currency");
    info.currency.gold = Read<int64_t>(c, "gold", key, ".currency");
    info.currency.dia = Read<int64_t>(c, "dia", key, ".currency");
    info.currency.weaponGS = Read<int64_t>(c, "weaponGS", key, ".currency");
    info.currency.accGS = Read<int64_t>(c, "accGS", key, ".currency");
    info.currency.skillGS = Read<int64_t>(c, "skillGS", key, ".currency");
    info.currency.awakeningS = Read<int64_t>(c, "awakeningS", key, ".currency");
    info.currency.levelPoint = Read<int64_t>(c, "levelPoint", key, ".currency");
    info.currency.awakeningDT = Read<int64_t>(c, "awakeningDT", key, ".currency");
    info.currency.skillGDT = Read<int64_t>(c, "skillGDT", key, ".currency");
    const auto& buy = Array(Member(c, "buy", key, ".currency"), key, ".currency.buy");
    for (size_t i = 0; i < buy.size(); ++i) {
        std::string path = ".currency.buy[" + std::to_string(i) + "]";
        const auto& b = Object(buy[i], key, path);
        info.currency.buy.emplace_back(Read<int32_t>(b, "ItemId", key, path), Read<int32_t>(b, "BuyCnt", key, path));
    }

    const auto& e = Object(Member(root, "equip", key, ""), key, ".equip");
    info.equip.weapon = Read<int32_t>(e, "weapon", key, ".equip");
    info.equip.accessory = Read<int32_t>(e, "accessory", key, ".equip");
    const auto& skills = Array(Member(e, "skills", key, ".equip"), key, ".equip.skills");
    for (size_t i = 0; i < skills.size(); ++i)
        info.equip.skills.push_back(Integer<int32_t>(skills[i], key, ".equip.skills[" + std::to_string(i) + "]"));
    if (info.equip.skills.size() < static_cast<size_t>(DbUserEquip::SkillSlotCount)) {
        // Every slot must exist for the equipment rules; missing ones are empty.
        Engine::Log::Warning("Info.equip.skills: " + std::to_string(info.equip.skills.size()) + " slots saved, " +
                             std::to_string(DbUserEquip::SkillSlotCount) + " expected; the missing slots are empty");
        info.equip.skills.resize(DbUserEquip::SkillSlotCount, DbUserEquip::EmptySlot);
    }

    const auto& l = Object(Member(root, "level", key, ""), key, ".level");
    info.level.level = Read<int32_t>(l, "level", key, ".level");
    info.level.exp = Read<int64_t>(l, "exp", key, ".level");
    info.level.stage = Read<int32_t>(l, "stage", key, ".level");
    info.level.isStageClear = Read<bool>(l, "isStageClear", key, ".level");
    info.level.awakeningStoneDungeonStage = Read<int32_t>(l, "awakeningStoneDungeonStage", key, ".level");
    info.level.skillGrowthStoneDungeonStage = Read<int32_t>(l, "skillGrowthStoneDungeonStage", key, ".level");

    const auto& lp = Object(Member(root, "levelPoint", key, ""), key, ".levelPoint");
    info.levelPoint.attackLevel = Read<int32_t>(lp, "attackLevel", key, ".levelPoint");
    info.levelPoint.hpLevel = Read<int32_t>(lp, "hpLevel", key, ".levelPoint");
    info.levelPoint.cpLevel = Read<int32_t>(lp, "cpLevel", key, ".levelPoint");
    info.levelPoint.cdrLevel = Read<int32_t>(lp, "cdrLevel", key, ".levelPoint");
    info.levelPoint.sdLevel = Read<int32_t>(lp, "sdLevel", key, ".levelPoint");
    info.levelPoint.ebrLevel = Read<int32_t>(lp, "ebrLevel", key, ".levelPoint");
    info.levelPoint.gbrLevel = Read<int32_t>(lp, "gbrLevel", key, ".levelPoint");

    const auto& s = Object(Member(root, "stat", key, ""), key, ".stat");
    info.stat.attackLevel = Read<int32_t>(s, "attackLevel", key, ".stat");
    info.stat.hpLevel = Read<int32_t>(s, "hpLevel", key, ".stat");
    info.stat.cpLevel = Read<int32_t>(s, "cpLevel", key, ".stat");
    info.stat.cdrLevel = Read<int32_t>(s, "cdrLevel", key, ".stat");
    info.stat.hprLevel = Read<int32_t>(s, "hprLevel", key, ".stat");

    info.time = Read<std::string>(root, "time", key, "");
    return info;
}

DbUserCurrency::List Info::ConvertToCurrency(int32_t dayDiff) {
    if (dayDiff > 0) {
        currency.awakeningDT = std::min(TicketCap, currency.awakeningDT + TicketsPerDay * dayDiff);
        currency.skillGDT = std::min(TicketCap, currency.skillGDT + TicketsPerDay * dayDiff);
        std::vector<Buying> kept;
        for (Buying b : currency.buy) {
            std::optional<RenewalType> renewal = RenewalOf(b.ItemId);
            if (!renewal) continue; // the item left both shops
            if (*renewal == RenewalType::Daily) b.BuyCnt = 0;
            kept.push_back(b);
        }
        currency.buy = std::move(kept);
    }
    std::vector<std::shared_ptr<Buying>> counters;
    for (const Buying& b : currency.buy) counters.push_back(std::make_shared<Buying>(b));
    DbUserCurrency::List list;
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

} // namespace Stores
