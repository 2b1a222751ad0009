#include "Controller/BadgeController.h"

#include <algorithm>

#include "Controller/AttendanceController.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Controller/MailController.h"
#include "Controller/StatController.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"

namespace {

struct Bound {
    // The initialiser looks record 0 up when a Bound is created, so that record must exist by the
    // first use of State().
    DbUserBadge& data = DbUserBadge::Get(0);
};

DbUserBadge& State() { return ClassState<Bound>().data; }

// One gold change recomputes the badge of each gold stat; without this test all of them would be
// written even when none flipped.
void SetIfChanged(DbField<bool>& badge, bool on) {
    if (badge.Value() != on) badge.SetValue(on);
}

bool AnyOn(const DbFieldList<bool>& list) {
    return std::any_of(list.Value().begin(), list.Value().end(), [](const auto& e) { return e->Value(); });
}

// Filters both the building of the stat list and its refresh. The two must use the same filter, or
// the refresh would index entries that were never made.
bool GoldStat(const DbStat& row) { return row.GoldMaxLevel > 0; }

// Asks for a single level; any answer other than 1 leaves the badge off.
bool CanBuyOneLevel(const DbStat& row) { return StatController::I().Get(row).CanLevelUp(1, true) == 1; }

// One off entry per Id from 1 to the highest, each carrying its Id; Ids without a record are fillers.
template <typename Record>
BadgeController::BadgeList ItemBadges() {
    std::vector<int32_t> ids;
    Record::ForEach([&ids](Record& item) { ids.push_back(item.Id()); });
    std::sort(ids.begin(), ids.end());
    BadgeController::BadgeList list;
    // Carries on across records, which fills the gaps. With Ids 2 and 5 the first pass adds
    // entries for 1 and 2 and the second for 3, 4 and 5, so Id 5 sits at index 4. Without records
    // the list stays empty.
    int32_t next = 1;
    for (int32_t id : ids) {
        for (; next <= id; ++next) list.push_back(std::make_unique<DbField<bool>>(false, next, &State()));
    }
    return list;
}

// New marks follow the growth of items not owned when the badges were built.
template <typename Record, typename Handler>
void WatchNewItems(Handler handler) {
    Record::ForEach([handler](Record& item) {
        // Tested once, when subscribing. An item that starts at growth 0 stays subscribed, so a
        // later change from 1 to 2 calls the handler just as the first from 0 to 1 does.
        if (item.Growth.Value() != 0) return;
        item.Growth.ValueChanged.Subscribe([handler](DbField<>&, const DbEventArgs& e) { handler(e); });
    });
}

// Item lists begin at Id 1, so Id 7 is entry 6. The value is written even if it is the same as
// before.
void Mark(DbFieldList<bool>& list, int32_t id, bool on) { list.At(id - 1).SetValue(on); }

} // namespace

DbUserBadge& BadgeController::Data() { return State(); }

BadgeController::BadgeController() {
    DbUserBadge& data = State();
    data.Stats.SetValue(GetAllStatBadges());
    data.Quests.SetValue(GetAllQuestBadges());
    data.Weapons.SetValue(GetAllWeaponsBadges());
    data.Accessories.SetValue(GetAllAccessoriesBadges());
    data.Skills.SetValue(GetAllSkillsBadges());

    OnLevelPointUpdated();
    OnExpUpdated();
    OnSummonUpdated();
    OnDungeonUpdated();
    OnAttendanceUpdated();

    DbUserCurrency& currency = CurrencyController::Data();
    currency.Gold.ValueChanged.Subscribe([](DbField<>&, const DbEventArgs&) { BadgeController::I().OnStatUpdated(); });
    currency.Dia.ValueChanged.Subscribe([](DbField<>&, const DbEventArgs&) { BadgeController::I().OnSummonUpdated(); });
    currency.LevelPoint.ValueChanged.Subscribe(
        [](DbField<>&, const DbEventArgs&) { BadgeController::I().OnLevelPointUpdated(); });
    auto dungeon = [](DbField<>&, const DbEventArgs&) { BadgeController::I().OnDungeonUpdated(); };
    currency.AwakeningDungeonTicket.ValueChanged.Subscribe(dungeon);
    currency.SkillGrowthDungeonTicket.ValueChanged.Subscribe(dungeon);
    LevelController::Data().Exp.ValueChanged.Subscribe(
        [](DbField<>&, const DbEventArgs&) { BadgeController::I().OnExpUpdated(); });

    auto quest = [](DbField<>&, const DbEventArgs& e) { BadgeController::I().OnQuestUpdated(e); };
    DbUserQuest::ForEach([quest](DbUserQuest& q) { q.Count.ValueChanged.Subscribe(quest); });
    // A repeat quest's collection lowers its count, which refreshes it already.
    DbUserQuest::ForEach([quest](DbUserQuest& q) {
        if (q.Meta().Cycle != QuestCycleType::Repeat) q.IsRewarded.ValueChanged.Subscribe(quest);
    });

    WatchNewItems<DbUserWeapon>([](const DbEventArgs& e) { BadgeController::I().OnWeaponUpdated(e); });
    WatchNewItems<DbUserAccessory>([](const DbEventArgs& e) { BadgeController::I().OnAccessoryUpdated(e); });
    WatchNewItems<DbUserSkill>([](const DbEventArgs& e) { BadgeController::I().OnSkillUpdated(e); });
}

bool BadgeController::IsStatBadgeOn() { return AnyOn(State().Stats); }
bool BadgeController::IsQuestBadgeOn() { return AnyOn(State().Quests); }
bool BadgeController::IsWeaponBadgeOn() { return AnyOn(State().Weapons); }
bool BadgeController::IsAccessoryBadgeOn() { return AnyOn(State().Accessories); }
bool BadgeController::IsSkillBadgeOn() { return AnyOn(State().Skills); }

bool BadgeController::IsQuestBadgeOn(QuestCycleType cycle) {
    const auto& quests = State().Quests.Value();
    for (size_t i = 0; i < quests.size(); ++i) {
        if (!quests[i]->Value()) continue;
        int32_t id = static_cast<int32_t>(i);
        // The position in the list is taken as the quest's Id, so entry 3 is judged by the cycle
        // of quest 3. Have guards Get against a position without a row.
        if (DbQuest::Have(id) && DbQuest::Get(id).Cycle == cycle) return true;
    }
    return false;
}

void BadgeController::CheckWeapon(int32_t id) { Mark(State().Weapons, id, false); }
void BadgeController::CheckAccessory(int32_t id) { Mark(State().Accessories, id, false); }
void BadgeController::CheckSkill(int32_t id) { Mark(State().Skills, id, false); }

void BadgeController::OnStatUpdated() {
    DbUserBadge& data = State();
    DbStat::ForEach(GoldStat, [&data](const DbStat& row) {
        // Indexes by the StatType value, while the list was filled in row order. The two agree
        // only if the gold stats come first, in order and without gaps: were stat 1 not sold for
        // gold, stat 2 would sit at entry 1.
        SetIfChanged(data.Stats.At(static_cast<int32_t>(row.Id)), CanBuyOneLevel(row));
    });
}

void BadgeController::OnLevelPointUpdated() {
    SetIfChanged(State().LevelPoint, CurrencyController::Data().LevelPoint.Value() > 0);
}

void BadgeController::OnExpUpdated() { SetIfChanged(State().LevelUp, LevelController::CanLevelUp()); }

void BadgeController::OnSummonUpdated() {
    // Holding exactly the lowest cost is enough: if the cheapest product cost 100, 100 Dia would
    // light the badge and 99 would not.
    SetIfChanged(State().Summon, CurrencyController::Data().Dia.Value() >= DbSummonProduct::GetMinCost());
}

void BadgeController::OnMailUpdated() { SetIfChanged(State().Mail, MailController::I().HasUnread()); }

void BadgeController::OnDungeonUpdated() {
    const DbUserCurrency& currency = CurrencyController::Data();
    SetIfChanged(State().Dungeon,
                 currency.AwakeningDungeonTicket.Value() > 0 || currency.SkillGrowthDungeonTicket.Value() > 0);
}

void BadgeController::OnAttendanceUpdated() { SetIfChanged(State().Attendance, AttendanceController::CanClaim()); }

void BadgeController::OnQuestUpdated(const DbEventArgs& e) {
    // The quest's Id serves as both list position and record key, so quest Ids must run from 0
    // without gaps, in the order the list was built.
    SetIfChanged(State().Quests.At(e.Id), DbUserQuest::Get(e.Id).CanRewarded());
}

void BadgeController::OnWeaponUpdated(const DbEventArgs& e) { Mark(State().Weapons, e.Id, true); }
void BadgeController::OnAccessoryUpdated(const DbEventArgs& e) { Mark(State().Accessories, e.Id, true); }
void BadgeController::OnSkillUpdated(const DbEventArgs& e) { Mark(State().Skills, e.Id, true); }

BadgeController::BadgeList BadgeController::GetAllStatBadges() const {
    BadgeList list;
    DbStat::ForEach(GoldStat, [&list](const DbStat& row) {
        // These entries carry Id 0, unlike the item entries; a stat's badge is identified by its
        // position alone.
        list.push_back(std::make_unique<DbField<bool>>(CanBuyOneLevel(row), 0, &State()));
    });
    return list;
}

BadgeController::BadgeList BadgeController::GetAllQuestBadges() const {
    BadgeList list;
    DbQuest::ForEach([&list](const DbQuest& row) {
        // The player may have no record for a quest. It still gets an entry, off, because skipping
        // it would shift the position of each quest after it.
        const DbUserQuest* quest = DbUserQuest::Find(row.Id);
        list.push_back(std::make_unique<DbField<bool>>(quest && quest->CanRewarded(), 0, &State()));
    });
    return list;
}

BadgeController::BadgeList BadgeController::GetAllWeaponsBadges() const { return ItemBadges<DbUserWeapon>(); }
BadgeController::BadgeList BadgeController::GetAllAccessoriesBadges() const { return ItemBadges<DbUserAccessory>(); }
BadgeController::BadgeList BadgeController::GetAllSkillsBadges() const { return ItemBadges<DbUserSkill>(); }
