/*
 * Defines the awakening columns and lookups that concrete tables inherit by passing themselves as
 * T. A level goes through one range check and then indexes a small array built from the numbered
 * columns. Option and value belong together, so callers read both with the same level, while the
 * growth cap is a separate lookup.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Data/Enums/StatType.h"
#include "Data/Utils/DbModel.h"

// Layout shared by the weapon and accessory awakening tables. Awakening levels run 0..7: OptionN/ValueN is
// the stat bonus unlocked at level N, LevelN the growth cap while at level N.
template <typename T>
class DbEquipmentAwakening : public DbModel<T, int32_t> {
public:
    // The lookup arrays have MaxAwakening + 1 entries, as level 0 counts too. Raising this without
    // extending them would let the check pass an index beyond their end.
    static constexpr int32_t MaxAwakening = 7;

    StatType Option1{};
    int32_t Value1 = 0;
    StatType Option2{};
    int32_t Value2 = 0;
    StatType Option3{};
    int32_t Value3 = 0;
    StatType Option4{};
    int32_t Value4 = 0;
    StatType Option5{};
    int32_t Value5 = 0;
    StatType Option6{};
    int32_t Value6 = 0;
    StatType Option7{};
    int32_t Value7 = 0;
    // Unlike the options, the caps have a column for level 0, because an item that was never
    // awakened also has a growth limit.
    int32_t Level0 = 0;
    int32_t Level1 = 0;
    int32_t Level2 = 0;
    int32_t Level3 = 0;
    int32_t Level4 = 0;
    int32_t Level5 = 0;
    int32_t Level6 = 0;
    int32_t Level7 = 0;

    // Level 0 has no option: StatType::None and 0.
    StatType GetOption(int32_t level) const {
        CheckLevel("GetOption", level);
        // The leading None shifts the options so that the level is the index: level 1 gives
        // Option1, level 7 gives Option7.
        const StatType options[] = {StatType::None, Option1, Option2, Option3, Option4, Option5, Option6, Option7};
        return options[level];
    }
    int32_t GetValue(int32_t level) const {
        CheckLevel("GetValue", level);
        const int32_t values[] = {0, Value1, Value2, Value3, Value4, Value5, Value6, Value7};
        return values[level];
    }
    int32_t GetLevel(int32_t level) const {
        CheckLevel("GetLevel", level);
        // No filler entry is needed here: level 0 reads Level0 directly.
        const int32_t levels[] = {Level0, Level1, Level2, Level3, Level4, Level5, Level6, Level7};
        return levels[level];
    }

    static constexpr auto Columns() {
        // Members are named through T because Id comes from a base that depends on T, where an
        // unqualified name would not be found.
        return std::make_tuple(
            DbColumn{"Id", &T::Id}, DbColumn{"Option1", &T::Option1}, DbColumn{"Value1", &T::Value1},
            DbColumn{"Option2", &T::Option2}, DbColumn{"Value2", &T::Value2}, DbColumn{"Option3", &T::Option3},
            DbColumn{"Value3", &T::Value3}, DbColumn{"Option4", &T::Option4}, DbColumn{"Value4", &T::Value4},
            DbColumn{"Option5", &T::Option5}, DbColumn{"Value5", &T::Value5}, DbColumn{"Option6", &T::Option6},
            DbColumn{"Value6", &T::Value6}, DbColumn{"Option7", &T::Option7}, DbColumn{"Value7", &T::Value7},
            DbColumn{"Level0", &T::Level0}, DbColumn{"Level1", &T::Level1}, DbColumn{"Level2", &T::Level2},
            DbColumn{"Level3", &T::Level3}, DbColumn{"Level4", &T::Level4}, DbColumn{"Level5", &T::Level5},
            DbColumn{"Level6", &T::Level6}, DbColumn{"Level7", &T::Level7});
    }

private:
    // Uses T::TableName so that the error names the concrete table. T is still incomplete when
    // this base is instantiated, which works because the body is compiled only once it is used.
    static void CheckLevel(const char* operation, int32_t level) {
        if (level < 0 || level > MaxAwakening)
            throw DbArgumentOutOfRangeError(std::string(T::TableName) + "." + operation, "level",
                                            std::to_string(level) + " is outside 0.." + std::to_string(MaxAwakening));
    }
};
