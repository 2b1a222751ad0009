#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "Data/DbDefinition/DbPower.h"
#include "Data/Enums/GradeType.h"
#include "Data/Enums/PowerType.h"
#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserError.h"
#include "Data/Utils/DbUserModel.h"

// What the weapon, accessory and skill records share: one record per row of their table (TMeta),
// key = the row's Id, every field reporting that Id.
template <typename T, typename TMeta>
class DbUserItem : public DbUserModel<T, int32_t> {
public:
    using List = typename DbUserModel<T, int32_t>::List;

    // Power starts as the item's power at these levels.
    DbUserItem(int32_t id, int32_t count, int32_t awakening, int32_t growth, bool have)
        : DbUserModel<T, int32_t>(id),
          Count(count, id, this),
          Awakening(awakening, id, this),
          Growth(growth, id, this),
          Have(have, id, this),
          Power(0, id, this) {
        Power.SetValue(GetPower()); // nobody listens yet
    }

    // The table row of this item; a missing row is a lookup error.
    const TMeta& Meta() const { return TMeta::Get(this->Id()); }

    // Growth and awakening levels weighted by the power table's values for the item's grade, in
    // 32-bit arithmetic that wraps like the rest of the power figures.
    int64_t GetPower() const {
        int32_t grade = static_cast<int32_t>(Meta().Grade);
        if (grade < static_cast<int32_t>(GradeType::Normal) || grade > static_cast<int32_t>(GradeType::Mythic))
            throw DbUserError("잘못된 등급");
        auto growthKey = static_cast<PowerType>(static_cast<int32_t>(PowerType::NormalGrowth) + grade);
        auto awakeningKey = static_cast<PowerType>(static_cast<int32_t>(PowerType::NormalAwakening) + grade);
        uint32_t power =
            static_cast<uint32_t>(Growth.Value()) * static_cast<uint32_t>(DbPower::Get(growthKey).Value) +
            static_cast<uint32_t>(Awakening.Value()) * static_cast<uint32_t>(DbPower::Get(awakeningKey).Value);
        return static_cast<int64_t>(static_cast<int32_t>(power));
    }

    // One record per table row, in table order, at level 0 and not owned (Power 0).
    static List GetInitials() {
        List list;
        TMeta::ForEach([&](const TMeta& row) { list.push_back(std::unique_ptr<T>(new T(row.Id, Initial{}))); });
        return list;
    }

    DbField<int32_t> Count;
    DbField<int32_t> Awakening;
    DbField<int32_t> Growth;
    DbField<bool> Have;
    DbField<int64_t> Power;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Count", Count);
        visit("Awakening", Awakening);
        visit("Growth", Growth);
        visit("Have", Have);
        visit("Power", Power);
    }

protected:
    struct Initial {};

    // An initial record: Power is not computed, so building one needs no power table.
    DbUserItem(int32_t id, Initial)
        : DbUserModel<T, int32_t>(id),
          Count(0, id, this),
          Awakening(0, id, this),
          Growth(0, id, this),
          Have(false, id, this),
          Power(0, id, this) {}

    // Keeps Power up to date whenever Awakening or Growth is assigned.
    static void KeepPowerUpToDate() {
        T::ForEach([](T& record) {
            auto update = [&record](DbField<>&, const DbEventArgs&) { record.Power.SetValue(record.GetPower()); };
            record.Awakening.ValueChanged.Subscribe(update);
            record.Growth.ValueChanged.Subscribe(update);
        });
    }
};
