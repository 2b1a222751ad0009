#include "Controller/LevelPointLevel.h"

#include "Controller/CurrencyController.h"
#include "Controller/TotalStatController.h"
#include "Controller/Utils/ControllerMath.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbUser/DbUserCurrency.h"

LevelPointLevel::LevelPointLevel(const DbLevelPoint& meta, DbField<int32_t>& level, float multiply, std::string form,
                                 PowerType powerType, DbUserModel<>& record)
    : Multiply(multiply), Form(std::move(form)), Level(level), _meta(meta), _powerType(powerType) {
    if (_powerType != PowerType::None) _power = std::make_unique<DbField<int64_t>>(0, 0, &record);
    SetValueByLevel();
}

StatType LevelPointLevel::GetStatType() const { return _meta->Id; }
const DbLevelPoint& LevelPointLevel::LevelPointMeta() const { return _meta.Get(); }

void LevelPointLevel::SetValueByLevel() {
    _value = ControllerMath::Product32(Level.Value(), _meta->Value);
    // Setting the power notifies its listeners, through which LevelController updates the combat
    // power.
    if (_power) _power->SetValue(ControllerMath::Product32(Level.Value(), DbPower::Get(_powerType).Value));
}

void LevelPointLevel::LevelUp(int32_t add) {
    Level.SetValue(Level.Value() + add);
    SetValueByLevel();
    // Apply receives only the stat type, so the value has to be current before this call.
    TotalStatController::I().Apply(GetStatType());
}

int32_t LevelPointLevel::CanLevelUp(int32_t count, bool checkPoint) const {
    int32_t n = ControllerMath::LevelsLeft(Level.Value(), _meta->MaxLevel, count);
    if (n <= 0) return 0;
    // All or nothing: with 5 levels possible and 3 points held, the answer is 0, not 3.
    if (checkPoint && CurrencyController::Data().LevelPoint.Value() < n) return 0;
    return n;
}

int32_t LevelPointLevel::Reset() {
    int32_t old = Level.Value();
    Level.SetValue(0);
    SetValueByLevel();
    TotalStatController::I().Apply(GetStatType());
    return old;
}

LevelPreview LevelPointLevel::PreviewNextLevel() const {
    LevelPreview preview{.Level = Level.Value(), .Value = _value};
    if (preview.Level >= _meta->MaxLevel) {
        preview.AtMax = true;
        return preview;
    }
    preview.NextValue = ControllerMath::Product32(preview.Level + 1, _meta->Value);
    preview.Cost = 1;
    return preview;
}
