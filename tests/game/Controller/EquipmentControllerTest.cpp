/*
 * Checks merging, summoning, drops, growth, awakening and power for equipment through one typed
 * suite. WeaponKind and AccessoryKind supply the controller, the record type, the quest types and
 * the drop fields. Setting a record's Count is the usual way in: the first copy makes the item
 * owned, which moves growth to 1, counts a growth quest step and may log an event. Tests therefore
 * take a baseline or clear the event names before the action they measure.
 */
#include "ProgressionFixture.h"

#include <map>

// Weapons and accessories follow the same rules; every case runs for both.
namespace {

// Maps the generic test code to the weapon side. AccessoryKind must offer the same member names,
// or the suite does not compile.
struct WeaponKind {
    using Controller = WeaponController;
    using Record = DbUserWeapon;
    static constexpr const char* Event = "GetWeapon";
    static constexpr QuestType Growth = QuestType::WeaponGrowth;
    static constexpr QuestType Merge = QuestType::WeaponMerge;
    static constexpr QuestType Summon = QuestType::WeaponSummon;
    static void SetDrop(DbStageReward& row, int32_t chance, std::vector<int32_t> ids) {
        row.WeaponProbability = chance;
        row.Weapons = std::move(ids);
    }
};

struct AccessoryKind {
    using Controller = AccessoryController;
    using Record = DbUserAccessory;
    static constexpr const char* Event = "GetAccessory";
    static constexpr QuestType Growth = QuestType::AccessoryGrowth;
    static constexpr QuestType Merge = QuestType::AccessoryMerge;
    static constexpr QuestType Summon = QuestType::AccessorySummon;
    static void SetDrop(DbStageReward& row, int32_t chance, std::vector<int32_t> ids) {
        row.AccessoryProbability = chance;
        row.Accessories = std::move(ids);
    }
};

// The quests installed here act as step counters. Their goal of 1000 does not stop the count,
// which reaches 2000 in one test, so Quests gives the steps made so far.
template <typename Kind>
class EquipmentControllerTest : public ProgressionFixture {
protected:
    using Record = typename Kind::Record;
    enum : int32_t { GrowthQuest, MergeQuest, SummonQuest };

    void SetUp() override {
        ProgressionFixture::SetUp();
        DbQuest::SetRecords({Quest(GrowthQuest, QuestCycleType::Repeat, Kind::Growth, 1000, CurrencyType::Dia, 1),
                             Quest(MergeQuest, QuestCycleType::Repeat, Kind::Merge, 1000, CurrencyType::Dia, 1),
                             Quest(SummonQuest, QuestCycleType::Repeat, Kind::Summon, 1000, CurrencyType::Dia, 1)});
        // The quest records are rebuilt after the quest rows change, so that the new quests have
        // records to count in. StartField comes last and meets the finished tables and records.
        DbUserQuest::Init(DbUserQuest::GetInitials());
        StartField();
    }

    static typename Kind::Controller& C() { return Kind::Controller::I(); }
    static Record& Item(int32_t id) { return Record::Get(id); }
    static int32_t Quests(int32_t id) { return DbUserQuest::Get(id).Count.Value(); }
    static Record& Owned(int32_t id, int32_t count) {
        Item(id).Count.SetValue(count); // the first copy makes it owned at growth 1
        return Item(id);
    }
    // Changes just the first stage reward row, the one the kills in these tests are paid from. The
    // rows are copied, edited and installed again, and the controller follows the new chance at
    // the next kill.
    static void SetDrop(int32_t chance, std::vector<int32_t> ids) {
        auto rows = DbStageReward::All();
        Kind::SetDrop(rows[0], chance, std::move(ids));
        DbStageReward::SetRecords(rows);
    }
    // Counts the assignments of a record's copies.
    static std::shared_ptr<int> CountWrites(Record& item) {
        // The handler shares ownership of the counter, which keeps it alive after this function
        // returns and for as long as the handler exists.
        auto writes = std::make_shared<int>(0);
        item.Count.ValueChanged.Subscribe([writes](DbField<>&, const DbEventArgs&) { ++*writes; });
        return writes;
    }
};

using Kinds = ::testing::Types<WeaponKind, AccessoryKind>;
class KindNames {
public:
    template <typename T>
    static std::string GetName(int) {
        return std::is_same_v<T, WeaponKind> ? "Weapon" : "Accessory";
    }
};
TYPED_TEST_SUITE(EquipmentControllerTest, Kinds, KindNames);

TYPED_TEST(EquipmentControllerTest, MergeAllTurns125CopiesOfTheFirstGradeIntoOneOfTheFourth) {
    // Inherited members need this-> because the base class of a typed test depends on the type
    // parameter.
    this->Item(1).Count.SetValue(125);
    this->Events.Names.clear();
    // Read after the 125 copies are set, because the first acquisition of item 1 already counted a
    // growth step.
    int32_t growthBefore = this->Quests(this->GrowthQuest);
    ASSERT_TRUE(this->C().AnyThingToMerge());

    // Five copies make one of the next item, and the same call goes on with what it just made: 125
    // give 25, 25 give 5 and 5 give 1. The merge quest counts each copy made, 31 in all.
    this->C().MergeAll();

    std::vector<int32_t> counts;
    for (int32_t id = 1; id <= 5; ++id) counts.push_back(this->Item(id).Count.Value());
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 0, 0, 1, 0}));
    EXPECT_EQ(this->Quests(this->MergeQuest), 25 + 5 + 1);
    for (int32_t id = 2; id <= 4; ++id) { // each made copy was a first acquisition
        EXPECT_TRUE(this->Item(id).Have.Value()) << id;
        EXPECT_EQ(this->Item(id).Growth.Value(), 1) << id;
    }
    EXPECT_FALSE(this->Item(5).Have.Value());
    EXPECT_EQ(this->Quests(this->GrowthQuest), growthBefore + 3);
    EXPECT_TRUE(this->Events.Names.empty()); // Ids up to 25 are not logged
    EXPECT_FALSE(this->C().AnyThingToMerge());
}

TYPED_TEST(EquipmentControllerTest, MergingLeavesTheRemainder) {
    // Nine copies pay for one merge of five and leave four, one short of another.
    this->Owned(1, 9);
    ASSERT_TRUE(this->C().CanMerge(this->Item(1)));
    EXPECT_TRUE(this->C().Merge(this->Item(1)));
    EXPECT_EQ(this->Item(1).Count.Value(), 4);
    EXPECT_EQ(this->Item(2).Count.Value(), 1);
    EXPECT_EQ(this->Quests(this->MergeQuest), 1);
    EXPECT_FALSE(this->C().CanMerge(this->Item(1)));
    EXPECT_FALSE(this->C().Merge(this->Item(1))); // four copies: refused
    EXPECT_EQ(this->Item(1).Count.Value(), 4);
    EXPECT_EQ(this->Item(2).Count.Value(), 1);

    this->Item(1).Count.SetValue(9);
    this->C().MergeAll();
    EXPECT_EQ(this->Item(1).Count.Value(), 4);
    EXPECT_EQ(this->Item(2).Count.Value(), 2);
    EXPECT_EQ(this->Quests(this->MergeQuest), 2);
}

TYPED_TEST(EquipmentControllerTest, TheTopGradeNeverMerges) {
    // Five copies are enough to merge a lower item, so the refusals come from the grade.
    auto& top = this->Owned(ProgressionFixture::ItemCount, 5);
    ASSERT_EQ(top.Meta().FullGrade, FullGradeType::Mythic5);
    EXPECT_FALSE(this->C().CanMerge(top));
    EXPECT_FALSE(this->C().AnyThingToMerge());
    EXPECT_FALSE(this->C().Merge(top));
    this->C().MergeAll();
    EXPECT_EQ(top.Count.Value(), 5);
    EXPECT_EQ(this->Quests(this->MergeQuest), 0);
}

TYPED_TEST(EquipmentControllerTest, AFirstAcquisitionFromADropASummonOrAMerge) {
    struct Case {
        const char* how;
        int32_t id;
        const char* event;
    };
    // Ids 25 and 26 sit on either side of the logging limit. The text Event only marks that a log
    // is expected; the real name comes from the kind, such as GetWeapon26.
    const Case cases[] = {{"drop", 25, nullptr},  {"drop", 26, "Event"},  {"summon", 26, "Event"},
                          {"summon", 3, nullptr}, {"merge", 27, "Event"}, {"merge", 2, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.id));
        // Each case needs a player who has not had the item yet, so controllers and records are
        // rebuilt as in setup.
        ControllerRegistry::ResetForTests();
        ProgressionFixture::InstallProgressionRecords(false);
        DbUserQuest::Init(DbUserQuest::GetInitials());
        this->StartField();
        this->Events.Names.clear();
        auto full = static_cast<FullGradeType>(c.id - 1);
        if (std::string(c.how) == "drop") {
            this->SetDrop(100, {c.id});
            this->C().GetMonsterKillReward();
        } else if (std::string(c.how) == "summon") {
            // Forces the summon result by giving its grade and its step the whole 10000. For id 3
            // the value is 2: 2 / 5 * 5 = 0 picks the first grade and 2 % 5 = 2 the third step.
            // For id 26 the value is 25, which gives 25 and step 0.
            ProgressionFixture::SetGradeOdds({{static_cast<FullGradeType>(static_cast<int32_t>(full) / 5 * 5), 10000}});
            std::vector<int32_t> steps(5, 0);
            steps[static_cast<size_t>(static_cast<int32_t>(full) % 5)] = 10000;
            ProgressionFixture::SetStepOdds(steps);
            EXPECT_EQ(this->C().AddRandom(1), std::vector<FullGradeType>{full});
        } else {
            this->Item(c.id - 1).Count.SetValue(5);
            this->Events.Names.clear(); // the merged-from item's own first copy may log
            ASSERT_TRUE(this->C().Merge(this->Item(c.id - 1)));
        }
        auto& item = this->Item(c.id);
        EXPECT_EQ(item.Count.Value(), 1);
        EXPECT_TRUE(item.Have.Value());
        EXPECT_EQ(item.Growth.Value(), 1);
        int32_t growthSteps = this->Quests(this->GrowthQuest);
        if (c.event) {
            EXPECT_EQ(this->Events.Names, std::vector<std::string>{TypeParam::Event + std::to_string(c.id)});
        } else {
            EXPECT_TRUE(this->Events.Names.empty());
        }

        // A later copy changes nothing but the count.
        item.Count.SetValue(item.Count.Value() + 1);
        EXPECT_EQ(item.Growth.Value(), 1);
        EXPECT_EQ(this->Quests(this->GrowthQuest), growthSteps);
        EXPECT_EQ(this->Events.Names.size(), c.event ? 1u : 0u);
    }
}

TYPED_TEST(EquipmentControllerTest, ASummonRaisesEachDistinctResultOnceByItsTally) {
    // All odds sit on the Rare grade and on step index 3, so each of the ten draws is Rare4.
    ProgressionFixture::SetGradeOdds({{FullGradeType::Rare1, 10000}});
    ProgressionFixture::SetStepOdds({0, 0, 0, 10000, 0});
    auto& rare4 = this->Item(static_cast<int32_t>(FullGradeType::Rare4) + 1);
    auto writes = this->CountWrites(rare4);

    auto drawn = this->C().AddRandom(10);

    EXPECT_EQ(drawn, std::vector<FullGradeType>(10, FullGradeType::Rare4));
    EXPECT_EQ(rare4.Count.Value(), 10);
    // Ten equal results arrive as a single assignment, so handlers run once for the item, while
    // the quest still counts ten draws.
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(this->Quests(this->SummonQuest), 10);
}

TYPED_TEST(EquipmentControllerTest, SummonsFollowTheOddsOfBothTables) {
    // The chances of both tables multiply: Normal1 is 2500/10000 x 5000/10000 = 1/8, or 500 of
    // 4000 draws, and Magic1 is 3/8, or 1500.
    ProgressionFixture::SetGradeOdds({{FullGradeType::Normal1, 2500}, {FullGradeType::Magic1, 7500}});
    ProgressionFixture::SetStepOdds({5000, 0, 0, 0, 5000});
    std::map<FullGradeType, int> seen;
    std::map<int32_t, int> writes;
    for (int32_t id = 1; id <= ProgressionFixture::ItemCount; ++id)
        this->Item(id).Count.ValueChanged.Subscribe([&writes](DbField<>&, const DbEventArgs& e) { ++writes[e.Id]; });

    auto drawn = this->C().AddRandom(4000);

    for (FullGradeType g : drawn) ++seen[g];
    ASSERT_EQ(seen.size(), 4u); // only Normal1, Normal5, Magic1, Magic5 are possible
    // Draws vary, so the counts get a margin of just under four standard deviations, which are
    // about 21 at 500 and 31 at 1500.
    EXPECT_NEAR(seen[FullGradeType::Normal1], 500, 80);
    EXPECT_NEAR(seen[FullGradeType::Normal5], 500, 80);
    EXPECT_NEAR(seen[FullGradeType::Magic1], 1500, 120);
    EXPECT_NEAR(seen[FullGradeType::Magic5], 1500, 120);
    for (const auto& [grade, n] : seen) {
        int32_t id = static_cast<int32_t>(grade) + 1;
        EXPECT_EQ(this->Item(id).Count.Value(), n);
        EXPECT_EQ(writes[id], 1);
    }
}

TYPED_TEST(EquipmentControllerTest, OddsThatAddToLessThanTheWholeKeepTheirProportionsAndNoneCannotBeDrawn) {
    // Weights count relative to their sum: 100 of 400 is a quarter, or 500 of 2000 draws, and the
    // lone step weight of 1 makes the first step certain.
    ProgressionFixture::SetGradeOdds(
        {{FullGradeType::Normal1, 100}, {FullGradeType::Rare1, 300}}); // adds to 400 of 10000
    ProgressionFixture::SetStepOdds({1, 0, 0, 0, 0});
    std::map<FullGradeType, int> seen;
    for (FullGradeType g : this->C().AddRandom(2000)) ++seen[g];
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[FullGradeType::Normal1], 500, 80);
    EXPECT_NEAR(seen[FullGradeType::Rare1], 1500, 80);

    // With no odds at all there is nothing to choose from, so AddRandom throws before it counts a
    // quest step.
    ProgressionFixture::SetGradeOdds({});
    EXPECT_THROW(this->C().AddRandom(1), std::runtime_error);
    EXPECT_EQ(this->Quests(this->SummonQuest), 2000); // the refused summon counted nothing
}

TYPED_TEST(EquipmentControllerTest, DropChancesOfZeroAndOneHundred) {
    struct Case {
        int32_t chance;
        int32_t drops;
    };
    // A negative drops value marks the case that can only be checked within a margin: 50 % of 200
    // kills is about 100.
    for (const Case& c : {Case{0, 0}, Case{100, 200}, Case{50, -1}}) {
        SCOPED_TRACE(c.chance);
        this->Item(1).Count.SetValue(0);
        this->Item(2).Count.SetValue(0);
        this->SetDrop(c.chance, {1, 2});
        for (int i = 0; i < 200; ++i) this->C().GetMonsterKillReward();
        int32_t total = this->Item(1).Count.Value() + this->Item(2).Count.Value();
        if (c.drops >= 0) {
            EXPECT_EQ(total, c.drops);
        } else {
            EXPECT_NEAR(total, 100, 25);
        }
        if (c.chance == 100) { // both items of the list come up
            EXPECT_GT(this->Item(1).Count.Value(), 50);
            EXPECT_GT(this->Item(2).Count.Value(), 50);
        }
    }
}

TYPED_TEST(EquipmentControllerTest, GrowthNeedsOwnershipStopsAtTheCapAndCostsTheNextLevelsStones) {
    auto& item = this->Item(2); // Normal2
    EXPECT_FALSE(this->C().CanGrowth(item));
    EXPECT_FALSE(this->C().Growth(item));
    EXPECT_EQ(item.Growth.Value(), 0);

    this->Owned(2, 1);
    // Baseline after the acquisition; growth then goes from 1 to 5, which is four more steps.
    int32_t steps = this->Quests(this->GrowthQuest);
    EXPECT_EQ(this->C().GetGrowthStoneCount(item), 10 * 2 + 1); // growth 1 -> 2 of a Normal2
    while (this->C().CanGrowth(item)) ASSERT_TRUE(this->C().Growth(item));
    EXPECT_EQ(item.Growth.Value(), 5); // the cap at awakening 0
    EXPECT_EQ(this->Quests(this->GrowthQuest), steps + 4);
    EXPECT_FALSE(this->C().Growth(item));
    EXPECT_EQ(item.Growth.Value(), 5);
}

TYPED_TEST(EquipmentControllerTest, GrowthRaisesTheTotals) {
    // The row type is taken from what Meta() returns, stripped of reference and const, so the same
    // lines edit the table of either kind.
    auto rows = std::decay_t<decltype(this->Item(1).Meta())>::All();
    rows[0].OwnGrowthAttack = 10; // +10 % attack per growth level
    rows[0].OwnGrowthHp = 20;
    std::decay_t<decltype(this->Item(1).Meta())>::SetRecords(rows);
    TotalStatController& totals = TotalStatController::I();
    // The totals are read before the item is owned, so the later values show that the bonus
    // reached a controller already in use.
    ASSERT_EQ(totals.Attack(), 10); // the gold stats at level 1
    ASSERT_EQ(totals.Hp(), 10);

    auto& item = this->Owned(1, 1); // growth 1
    this->C().Growth(item);         // growth 2
    EXPECT_EQ(totals.Attack(), 12); // 10 x (1 + 2 x 10 %)
    EXPECT_EQ(totals.Hp(), 14);     // 10 x (1 + 2 x 20 %)
}

TYPED_TEST(EquipmentControllerTest, AwakeningConsumesTheCopiesOfTheNextLevelUpToSeven) {
    auto& item = this->Owned(1, 30);
    // Set directly to reach the last step. The copies needed equal the next level, so going from 6
    // to 7 takes 7 of the 30 and leaves 23.
    item.Awakening.SetValue(6);
    EXPECT_EQ(this->C().GetAwakeningEquipCount(item), 7);
    EXPECT_EQ(this->C().GetAwakeningStoneCount(item), 700);
    ASSERT_TRUE(this->C().CanAwakening(item));
    ASSERT_TRUE(this->C().Awakening(item));
    EXPECT_EQ(item.Awakening.Value(), 7);
    EXPECT_EQ(item.Count.Value(), 23);
    EXPECT_FALSE(this->C().CanAwakening(item)); // at the top whatever the copies
    EXPECT_FALSE(this->C().Awakening(item));
    EXPECT_EQ(item.Count.Value(), 23);
    EXPECT_EQ(item.Awakening.Value(), 7);
    // The cap rose with the awakening.
    EXPECT_TRUE(this->C().CanGrowth(item));

    auto& poor = this->Owned(2, 2);
    poor.Awakening.SetValue(2);
    EXPECT_FALSE(this->C().CanAwakening(poor)); // three copies needed
    EXPECT_FALSE(this->C().Awakening(poor));
    EXPECT_EQ(poor.Count.Value(), 2);
    EXPECT_FALSE(this->C().CanAwakening(this->Item(3))); // not owned
}

TYPED_TEST(EquipmentControllerTest, AwakeningAppliesTheOptionItUnlocks) {
    auto& item = this->Owned(1, 30);
    TotalStatController& totals = TotalStatController::I();
    int64_t critical = totals.CriticalProbability();
    item.Awakening.SetValue(2);
    this->C().Awakening(item); // option 3: critical probability, worth 30
    EXPECT_EQ(totals.CriticalProbability(), critical + 30);
    // Jumps to the last step; the first awakening used 3 of the 30 copies, so 27 remain for the 7
    // needed.
    item.Awakening.SetValue(6);
    float speed = totals.MoveSpeed();
    this->C().Awakening(item); // option 7: move speed, which only weapons raise
    if constexpr (std::is_same_v<TypeParam, WeaponKind>)
        EXPECT_FLOAT_EQ(totals.MoveSpeed(), speed + 0.7f);
    else
        EXPECT_FLOAT_EQ(totals.MoveSpeed(), speed);
}

TYPED_TEST(EquipmentControllerTest, PowerIsTheSumOfEveryRecordsPower) {
    EXPECT_EQ(this->C().GetPower(), 0);
    this->Owned(1, 1);
    this->Owned(7, 1);
    // The controller already answered 0 above, so the sum below has to follow records that changed
    // since.
    this->Item(7).Awakening.SetValue(2);
    EXPECT_EQ(this->C().GetPower(), this->Item(1).Power.Value() + this->Item(7).Power.Value());
    EXPECT_GT(this->Item(7).Power.Value(), this->Item(1).Power.Value());
}

} // namespace
