/*
 * Checks the real player records: what a new player starts with, and how item power, quest rewards
 * and purchase counters behave. Item and quest records are built from the static tables that
 * PlayerTablesFixture supplies, so those tables must be in place before Set is called or a record
 * is constructed. Weapons and accessories recompute Power when Growth or Awakening is assigned,
 * and that inner assignment notifies the record again. The counts expected here follow from that
 * chain.
 */
#include <gtest/gtest.h>

#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "PlayerTablesFixture.h"

namespace {

// Every field and list element of a record belongs to it and reports `id`.
template <typename Record>
void ExpectOwnedFields(Record& record, int32_t id) {
    // VisitMembers hands over each member with its own type, so this body is compiled separately
    // for plain fields and for lists.
    record.VisitMembers([&](const char* name, const auto& field) {
        EXPECT_EQ(field.Model(), &record) << name;
        EXPECT_EQ(field.Id(), id) << name;
        // Chosen at compile time: only a member whose value is a container has front(). For plain
        // fields the loop is left out, which is what lets one visitor serve both kinds. The
        // expression is not evaluated, so an empty list does no harm.
        if constexpr (requires { field.Value().front(); }) {
            for (const auto& element : field.Value()) {
                EXPECT_EQ(element->Model(), &record) << name;
                EXPECT_EQ(element->Id(), id) << name;
            }
        }
    });
}

// Keeps the notifications of the whole record apart from those of its Power field alone.
struct Count {
    int record = 0;
    int power = 0;
};

} // namespace

class DbUserRecordsTest : public PlayerTablesFixture {};

TEST_F(DbUserRecordsTest, NewPlayerInitialValues) {
    // No stored list stands for a new player, so each table fills itself from its initial records.
    DbUserCurrency::Set(std::nullopt);
    DbUserEquip::Set(std::nullopt);
    DbUserLevel::Set(std::nullopt);
    DbUserLevelPoint::Set(std::nullopt);
    DbUserStat::Set(std::nullopt);
    DbUserPlay::Set(std::nullopt);
    DbUserBadge::Set(std::nullopt);

    auto& currency = DbUserCurrency::Get(0);
    for (auto* f : {&currency.Gold, &currency.Dia, &currency.WeaponGrowthStone, &currency.AwakeningStone,
                    &currency.AccessoryGrowthStone, &currency.SkillGrowthStone, &currency.LevelPoint})
        EXPECT_EQ(f->Value(), 0);
    // Dungeon tickets are the exception among the currencies: a new player gets three of each
    // kind.
    EXPECT_EQ(currency.AwakeningDungeonTicket.Value(), 3);
    EXPECT_EQ(currency.SkillGrowthDungeonTicket.Value(), 3);
    EXPECT_EQ(currency.Buy.Count(), 0);

    auto& equip = DbUserEquip::Get(0);
    EXPECT_EQ(equip.Weapon.Value(), 0);
    EXPECT_EQ(equip.Accessory.Value(), 0);
    // Four slots, each at -1 until a skill Id is put in.
    EXPECT_EQ(equip.Skills.ToList(), (std::vector<int32_t>{-1, -1, -1, -1}));

    auto& level = DbUserLevel::Get(0);
    EXPECT_EQ(level.Level.Value(), 1);
    EXPECT_EQ(level.Exp.Value(), 0);
    EXPECT_EQ(level.Stage.Value(), 1);
    EXPECT_FALSE(level.IsStageClear.Value());
    EXPECT_EQ(level.AwakeningStoneDungeonStage.Value(), 1);
    EXPECT_EQ(level.SkillGrowthStoneDungeonStage.Value(), 1);
    EXPECT_EQ(level.Power.Value(), 0);

    // Level points all start at 0 and stats all at 1. Visiting the members covers fields added
    // later as well.
    DbUserLevelPoint::Get(0).VisitMembers([](const char* n, const auto& f) { EXPECT_EQ(f.Value(), 0) << n; });
    DbUserStat::Get(0).VisitMembers([](const char* n, const auto& f) { EXPECT_EQ(f.Value(), 1) << n; });

    auto& play = DbUserPlay::Get(0);
    EXPECT_EQ(play.KillCount.Value(), 0);
    EXPECT_TRUE(play.CheckKillCount.Value());
    EXPECT_EQ(play.TimeLimit.Value(), 0);
    EXPECT_EQ(play.BossHp.Value(), 0.0f);

    auto& badge = DbUserBadge::Get(0);
    // A sum of 0 means that all five lists are empty, since a count cannot be negative.
    EXPECT_EQ(badge.Stats.Count() + badge.Quests.Count() + badge.Weapons.Count() + badge.Accessories.Count() +
                  badge.Skills.Count(),
              0);
    EXPECT_FALSE(badge.LevelPoint.Value() || badge.LevelUp.Value() || badge.Dungeon.Value() || badge.Summon.Value());

    ExpectOwnedFields(currency, 0);
    ExpectOwnedFields(equip, 0);
    ExpectOwnedFields(level, 0);
    ExpectOwnedFields(play, 0);
    ExpectOwnedFields(badge, 0);
}

TEST_F(DbUserRecordsTest, ItemAndQuestInitialsFollowTheTables) {
    DbUserWeapon::Set(std::nullopt);
    DbUserAccessory::Set(std::nullopt);
    DbUserSkill::Set(std::nullopt);
    DbUserQuest::Set(std::nullopt);

    std::vector<int32_t> ids;
    // One record is made for each row of the weapon table, and the records keep the order of the
    // rows.
    DbUserWeapon::ForEach([&](DbUserWeapon& w) {
        ids.push_back(w.Id());
        EXPECT_EQ(w.Count.Value() + w.Awakening.Value() + w.Growth.Value(), 0);
        EXPECT_FALSE(w.Have.Value());
        EXPECT_EQ(w.Power.Value(), 0);
        ExpectOwnedFields(w, w.Id()); // per-item fields report the item's Id
    });
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(DbUserAccessory::EntityCount(), 2);
    // Meta() leads from the player's record to the static row with the same Id.
    EXPECT_EQ(DbUserSkill::Get(11).Meta().Grade, GradeType::Heroic);

    ASSERT_EQ(DbUserQuest::EntityCount(), 3);
    EXPECT_EQ(DbUserQuest::Get(WeeklyQuest).ToDo.Value(), QuestType::MonsterKillCount);
    ExpectOwnedFields(DbUserQuest::Get(WeeklyQuest), WeeklyQuest);
}

TEST_F(DbUserRecordsTest, ItemPowerByGradeInThirtyTwoBits) {
    struct Case {
        int32_t weaponId;
        int32_t awakening;
        int32_t growth;
        int64_t power;
    };
    // Power is growth times the grade's growth step plus awakening times its awakening step. In
    // the last row 2800000000 does not fit a signed 32-bit value, so 4294967296 is taken off. The
    // result is kept in 64 bits, but the wrapped number is the expected one.
    const Case cases[] = {
        {1, 0, 1, 100},               // Normal growth
        {1, 2, 3, 2300},              // Normal: 3*100 + 2*1000
        {2, 1, 1, 2200},              // Magic: 200 + 2000
        {3, 1, 0, 7000},              // Mythic awakening
        {3, 0, 4000000, -1494967296}, // 4000000 * 700 wraps around in 32 bits
    };
    for (const auto& c : cases) {
        // The constructor already knows growth and awakening, so Power has to be right without any
        // assignment having happened.
        DbUserWeapon w(c.weaponId, 0, c.awakening, c.growth, true);
        EXPECT_EQ(w.GetPower(), c.power) << c.weaponId << " " << c.awakening << " " << c.growth;
        EXPECT_EQ(w.Power.Value(), c.power) << "the full constructor computes Power";
    }
}

TEST_F(DbUserRecordsTest, GradeOutsideTheSevenRaisesInvalidGrade) {
    // Replaces the whole weapon table with a single row whose grade is outside the enum's known
    // values. Computing the power fails on it, so the constructor throws and no record comes into
    // being.
    DbWeapon::SetRecords({Item<DbWeapon>(9, static_cast<GradeType>(7))});
    try {
        DbUserWeapon w(9, 0, 0, 0, false);
        FAIL() << "a weapon of grade 7 was built";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "잘못된 등급");
    }
    // The table now holds weapon 9 only, so weapon 4 has no row to take a grade from.
    EXPECT_THROW(DbUserWeapon(4, 0, 0, 0, false), std::runtime_error) << "no table row";
}

TEST_F(DbUserRecordsTest, WeaponAndAccessoryPowerFollowsGrowthAndAwakening) {
    DbUserWeapon::Set(std::nullopt);
    DbUserAccessory::Set(std::nullopt);
    DbUserSkill::Set(std::nullopt);

    // The counters are held by reference and must outlive the notifications they count. Weapons,
    // accessories and skills share this helper because it uses only AnyValueChanged and Power.
    auto watch = [](auto& item, Count& count) {
        item.AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs&) { ++count.record; });
        item.Power.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++count.power; });
    };

    auto& weapon = DbUserWeapon::Get(1);
    Count w;
    watch(weapon, w);
    // Assigning Growth sets off the recomputation of Power from inside the notification; the test
    // never touches Power.
    weapon.Growth.SetValue(1);
    EXPECT_EQ(weapon.Power.Value(), 100);
    EXPECT_EQ(w.power, 1);
    weapon.Growth.SetValue(1); // the same value again still recomputes and re-assigns
    EXPECT_EQ(weapon.Power.Value(), 100);
    EXPECT_EQ(w.power, 2);
    EXPECT_EQ(w.record, 4); // Growth and Power, twice
    weapon.Awakening.SetValue(1);
    // Growth is still 1, so this is 1 * 100 + 1 * 1000.
    EXPECT_EQ(weapon.Power.Value(), 1100);

    auto& accessory = DbUserAccessory::Get(2);
    accessory.Awakening.SetValue(2);
    EXPECT_EQ(accessory.Power.Value(), 6000); // Rare: 2 * 3000

    auto& skill = DbUserSkill::Get(10);
    Count s;
    watch(skill, s);
    // Skills have no such link from Growth to Power, unlike the two kinds above.
    skill.Growth.SetValue(5);
    EXPECT_EQ(skill.Power.Value(), 0) << "a skill keeps the power it was built with";
    EXPECT_EQ(s.power, 0);
    // Growth 2 at the Heroic grade gives 2 * 500.
    EXPECT_EQ(DbUserSkill(11, 0, 0, 2, true).Power.Value(), 1000) << "but its constructor computes it";
}

TEST_F(DbUserRecordsTest, QuestRewardReadiness) {
    struct Case {
        int32_t count;
        bool rewarded;
        bool can;
    };
    // The goal is 100 and reaching it is enough. Going beyond it keeps the reward available, and a
    // reward already taken blocks it at any count.
    const Case cases[] = {
        {99, false, false}, {100, false, true}, {150, false, true}, {150, true, false}, {100, true, false},
    };
    for (const auto& c : cases) {
        DbUserQuest q(WeeklyQuest, c.count, c.rewarded, QuestType::MonsterKillCount);
        EXPECT_EQ(q.CanRewarded(), c.can) << c.count << " " << c.rewarded;
    }
}

TEST_F(DbUserRecordsTest, QuestKeepsTheToDoItWasMadeWith) {
    DbUserQuest::Set(std::nullopt);
    // The table changes after the records were made. The daily quest's row now asks for SkillUse,
    // while the record goes on with the AdWatch it copied. Meta() reads the current table, so the
    // two may differ.
    DbQuest::SetRecords({Quest(DailyQuest, QuestCycleType::Daily, QuestType::SkillUse, 1),
                         Quest(WeeklyQuest, QuestCycleType::Weekly, QuestType::MonsterKillCount, 100),
                         Quest(RepeatQuest, QuestCycleType::Repeat, QuestType::PlayTime, 60)});
    EXPECT_EQ(DbUserQuest::Get(DailyQuest).ToDo.Value(), QuestType::AdWatch);
    EXPECT_EQ(DbUserQuest::Get(DailyQuest).Meta().ToDo, QuestType::SkillUse);
}

TEST_F(DbUserRecordsTest, EquippingASkillSlotNotifiesTheRecordTwice) {
    DbUserEquip::Set(std::nullopt);
    auto& equip = DbUserEquip::Get(0);
    int record = 0, slots = 0;
    equip.AnyValueChanged.Subscribe([&](DbUserModel<>&, const DbEventArgs& a) {
        EXPECT_EQ(a.Id, 0);
        ++record;
    });
    equip.Skills.ValueChanged.Subscribe([&](DbField<>&, const DbEventArgs&) { ++slots; });
    // Slot 2 reports to the record, then the list reports to it again. Subscribers of the list
    // itself are called once.
    equip.Skills.SetValue(2, 10);
    EXPECT_EQ(record, 2);
    EXPECT_EQ(slots, 1);
    EXPECT_EQ(equip.Skills.ToList(), (std::vector<int32_t>{-1, -1, 10, -1}));
}

TEST_F(DbUserRecordsTest, PurchaseCountersAreSharedObjects) {
    // The counter is held through a shared pointer, here and in the record's list.
    auto counter = std::make_shared<Buying>(AppDaily, 1);
    DbUserCurrency currency(0, 0, 0, 0, 0, 0, 0, 0, 3, 3, {counter});
    counter->BuyCnt = 4; // counted up in place by the purchase rules
    EXPECT_EQ(currency.Buy.ToList()[0]->BuyCnt, 4);
    // The same object comes back, not an equal copy, so an increase made outside is seen by the
    // record without assigning the list.
    EXPECT_EQ(currency.Buy.ToList()[0], counter);
    // Such an element is written as its type name, so the count cannot be read from this text.
    EXPECT_EQ(currency.Buy.GetValue(), "[Buying]");
}
