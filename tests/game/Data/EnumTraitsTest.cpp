#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "Data/Enums/AllEnums.h"
#include "Utils/Define.h"

namespace {

// Every enumeration goes through the same generic checks.
template <typename E>
class EveryEnumTest : public ::testing::Test {};

using AllEnumTypes =
    ::testing::Types<CostType, CurrencyType, FullGradeType, GradeType, PlayType, PowerType, QuestCycleType, QuestType,
                     RenewalType, SettingType, SkillType, SkillUpgradeType, StageType, StatType, SummonFullType,
                     SummonType, TargetType, BgSound, EffectSound, Define::UIEvent,
                     Define::UIEffect, Define::MouseEvent, Define::Scene, Define::Sound, Define::Language,
                     Define::DungeonType>;
// Both typed tests below run once for each type in the list; a new enumeration is covered only
// after it is added there.
TYPED_TEST_SUITE(EveryEnumTest, AllEnumTypes);

TYPED_TEST(EveryEnumTest, NamesAndValuesRoundTripInAscendingOrder) {
    using E = TypeParam;
    auto values = EnumValues<E>();
    // With no values the loop would not run and the test would pass without checking anything.
    ASSERT_FALSE(values.empty());
    for (size_t i = 0; i < values.size(); ++i) {
        std::string_view name = EnumName(values[i]);
        ASSERT_FALSE(name.empty()) << EnumTypeName<E>() << " value " << EnumToInt(values[i]);
        EXPECT_EQ(EnumParse<E>(name), values[i]) << name;
        EXPECT_EQ(EnumFromInt<E>(EnumToInt(values[i])), values[i]);
        // Strictly ascending order also rules out two members with the same number.
        if (i > 0) {
            EXPECT_LT(EnumToInt(values[i - 1]), EnumToInt(values[i])) << name;
        }
    }
}

// Parsing must match the exact spelling: surrounding spaces, changed case and the member's number
// written as text are all refused.
TYPED_TEST(EveryEnumTest, ParsingRejectsNearMisses) {
    using E = TypeParam;
    for (E value : EnumValues<E>()) {
        std::string name(EnumName(value));
        std::string lower = name, upper = name;
        // The cast to unsigned char matters because std::tolower has undefined behaviour for
        // negative char values other than EOF.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& bad : {" " + name, name + " ", lower, upper, std::to_string(EnumToInt(value))}) {
            if (bad == name) continue; // names like "Hp" vs "HP" differ; an all-caps name cannot be tested
            EXPECT_FALSE(EnumTryParse<E>(bad).has_value()) << EnumTypeName<E>() << ": \"" << bad << "\"";
        }
    }
    EXPECT_FALSE(EnumTryParse<E>("").has_value());
}

// Only Value is compared; the two names serve the failure message.
struct FixedValue {
    std::string_view EnumName;
    std::string_view Member;
    int32_t Value;
};

// Looks the member up by its text, so a renamed member throws while the case array is being built,
// before any comparison.
template <typename E>
FixedValue Actual(std::string_view member) {
    return {EnumTypeName<E>(), EnumName(EnumParse<E>(member)), EnumToInt(EnumParse<E>(member))};
}

// Values that are stored in tables and saves or that break the consecutive rule.
TEST(EnumValuesTest, FixedValuesThatOthersDependOn) {
    struct Case {
        FixedValue Actual;
        int32_t Expected;
    };
    const Case cases[] = {
        {Actual<StatType>("None"), 100},
        {Actual<StatType>("SkillDamageRate"), 24},
        {Actual<PowerType>("None"), 23},
        {Actual<SummonFullType>("SkillSummon2"), 5},
        {Actual<FullGradeType>("Rare3"), 12},
        {Actual<FullGradeType>("Legendary1"), 25},
        {Actual<FullGradeType>("Mythic5"), 34},
        {Actual<CurrencyType>("Ad"), 11},
        {Actual<QuestType>("WeeklyQuestClear"), 17},
        {Actual<SkillUpgradeType>("AddAttackToPanic"), 20},
        {Actual<SkillUpgradeType>("NextAddAttackRate17"), 12},
        {Actual<EffectSound>("Skill6"), 3},
        {Actual<EffectSound>("None"), 9},
        {Actual<Define::Language>("Korean"), 5},
        {Actual<Define::Language>("Thai"), 0},
        {Actual<Define::Sound>("MaxCount"), 2},
        {Actual<SettingType>("BGMSound"), 4},
        {Actual<TargetType>("Self"), 3},
        {Actual<SkillType>("TargetAttack"), 8},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Actual.Value, c.Expected) << c.Actual.EnumName << "." << c.Actual.Member;

    EXPECT_EQ(EnumCount<StatType>(), 26u);
    EXPECT_EQ(EnumCount<FullGradeType>(), 35u);
    EXPECT_EQ(EnumCount<CurrencyType>(), 12u);
    EXPECT_EQ(EnumCount<QuestType>(), 18u);
    EXPECT_EQ(EnumCount<PowerType>(), 24u);
}

TEST(EnumValuesTest, DisplayNamesIncludeTheEnclosingType) {
    EXPECT_EQ(EnumTypeName<StatType>(), "StatType");
    EXPECT_EQ(EnumTypeName<Define::Language>(), "Define.Language");
    EXPECT_EQ(EnumTypeName<EffectSound>(), "SoundManager.EffectSound");
}

TEST(EnumParseTest, FailureNamesTheTextAndTheEnumeration) {
    EXPECT_EQ(EnumParse<Define::Language>("Korean"), Define::Language::Korean);
    try {
        EnumParse<Define::Language>("korean");
        FAIL() << "lower case must not parse";
    } catch (const EnumParseError& e) {
        EXPECT_STREQ(e.what(), "\"korean\" is not a member of Define.Language");
        EXPECT_EQ(e.Text(), "korean");
        EXPECT_EQ(e.EnumName(), "Define.Language");
    }
    // The parse error can be caught as std::runtime_error, without knowing its own type.
    EXPECT_THROW(EnumParse<CurrencyType>("Diamond"), std::runtime_error);
}

TEST(EnumNameTest, NonMemberHasNoNameAndShowsItsNumber) {
    // StatType skips 25..99; 25 is not a member even though None is 100.
    auto gap = static_cast<StatType>(25);
    EXPECT_FALSE(EnumIsMember(gap));
    // A non-member yields an empty name, so EnumToText falls back to the digits and a message
    // still shows something useful.
    EXPECT_EQ(EnumName(gap), "");
    EXPECT_EQ(EnumToText(gap), "25");
    EXPECT_EQ(EnumToText(StatType::None), "None");
    EXPECT_FALSE(EnumFromInt<StatType>(25).has_value());
    EXPECT_FALSE(EnumFromInt<GradeType>(-1).has_value());
}

// Grades take consecutive blocks of FullGradeStepCount numbers, and steps count from 1. With five
// steps, Heroic is the fifth grade and starts at 20, so its step 5 is 20 + 5 - 1 = 24. The
// expected number runs on across both loops, which also proves that the blocks leave no gaps.
TEST(FullGradeTest, BuildsAndSplitsEveryGradeAndStep) {
    int32_t expected = 0;
    for (GradeType grade : EnumValues<GradeType>()) {
        for (int32_t step = 1; step <= FullGradeStepCount; ++step, ++expected) {
            FullGradeType full = ToFullGrade(grade, step);
            EXPECT_EQ(EnumToInt(full), expected);
            EXPECT_EQ(EnumName(full), std::string(EnumName(grade)) + std::to_string(step));
            EXPECT_EQ(GradeOf(full), grade);
            EXPECT_EQ(StepOf(full), step);
        }
    }
    EXPECT_EQ(ToFullGrade(GradeType::Heroic, 5), FullGradeType::Heroic5);
    EXPECT_EQ(EnumToInt(FullGradeType::Heroic5), 24);
    EXPECT_EQ(ToFullGrade(GradeType::Mythic, 1), FullGradeType::Mythic1);
    EXPECT_EQ(EnumToInt(FullGradeType::Mythic1), 30);
}

// The step needs its own range check, because a bad one can still land on a valid number: Rare
// starts at 10, so step -1 would give 10 - 1 - 1 = 8, inside another grade's block. Mythic step 6
// would give 35, one past the last member.
TEST(FullGradeTest, RejectsStepsAndGradesOutOfRange) {
    const std::tuple<GradeType, int32_t> bad[] = {
        {GradeType::Normal, 0}, {GradeType::Mythic, 6}, {GradeType::Rare, -1}, {static_cast<GradeType>(7), 1}};
    for (const auto& [grade, step] : bad)
        EXPECT_THROW(ToFullGrade(grade, step), FullGradeError) << EnumToInt(grade) << " step " << step;
}

// Each kind owns an even number for its first offer and the next odd one for its second. Skill is
// 2, so its offers are 4 and 5.
TEST(SummonFullTypeTest, TwoProductsPerKind) {
    for (SummonType type : EnumValues<SummonType>()) {
        EXPECT_EQ(EnumToInt(ToSummonFullType(type, true)), 2 * EnumToInt(type));
        EXPECT_EQ(EnumToInt(ToSummonFullType(type, false)), 2 * EnumToInt(type) + 1);
    }
    EXPECT_EQ(ToSummonFullType(SummonType::Skill, false), SummonFullType::SkillSummon2);
    EXPECT_EQ(EnumName(ToSummonFullType(SummonType::Accessory, true)), "AccessorySummon1");
}

} // namespace
