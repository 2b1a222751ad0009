#include "Controller/StatLevel.h"

#include "Controller/CurrencyController.h"
#include "Controller/TotalStatController.h"
#include "Controller/Utils/ControllerMath.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbUser/DbUserCurrency.h"

StatLevel::StatLevel(const DbStat& meta, DbField<int32_t>& level, LevelRow row, float multiply, std::string form,
                     PowerType powerType, DbUserModel<>& record)
    : Multiply(multiply),
      Form(std::move(form)),
      Level(level),
      _meta(meta),
      _row(std::move(row)),
      _powerType(powerType) {
    if (_powerType != PowerType::None) _power = std::make_unique<DbField<int64_t>>(0, 0, &record);
    SetValueByLevel();
}

StatType StatLevel::GetStatType() const { return _meta->Id; }
const DbStat& StatLevel::StatMeta() const { return _meta.Get(); }

void StatLevel::SetValueByLevel() {
    int64_t value = 0, cost = 0;
    if (!_row(Level.Value(), value, cost)) return;
    _cost = cost;
    _value = value;
    if (_power) _power->SetValue(ControllerMath::Product32(Level.Value(), DbPower::Get(_powerType).Value));
}

// Checks neither the maximum nor the gold, so callers ask CanLevelUp first. Apply comes last
// because the totals read the refreshed Value().
void StatLevel::LevelUp(int32_t levelUpCount) {
    Level.SetValue(Level.Value() + levelUpCount);
    SetValueByLevel();
    TotalStatController::I().Apply(GetStatType());
}

int32_t StatLevel::CanLevelUp(int32_t count, bool checkGold) const {
    int32_t n = ControllerMath::LevelsLeft(Level.Value(), _meta->GoldMaxLevel, count);
    // Also turns a zero or negative count into 0.
    if (n <= 0) return 0;
    if (checkGold && CurrencyController::Data().Gold.Value() < _cost * n) return 0;
    return n;
}

LevelPreview StatLevel::PreviewNextLevel() const {
    LevelPreview preview{.Level = Level.Value(), .Value = _value};
    int64_t nextValue = 0, nextCost = 0;
    // The maximum is tested first, so no row is looked up beyond it; on this path NextValue and
    // Cost stay unset.
    if (preview.Level >= _meta->GoldMaxLevel || !_row(preview.Level + 1, nextValue, nextCost)) {
        preview.AtMax = true;
        return preview;
    }
    preview.NextValue = nextValue;
    preview.Cost = _cost;
    return preview;
}
