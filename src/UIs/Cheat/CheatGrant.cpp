/*
 * Carries out the console's grants by writing to the user's records or through CurrencyController,
 * and builds the Korean result line for each. Item picks the record type from the category and
 * hands over to GrantCopies, which finds the record by its displayed name and adds copies with
 * AddCopies.
 */
#include "UIs/Cheat/CheatGrant.h"

#include "Controller/CurrencyController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserWeapon.h"

#include <limits>
#include <stdexcept>

namespace CheatGrant {

namespace {

// The lookup runs before any write, so a failed one changes nothing. Names are compared in the
// language DbLanguage currently gives, and the name must match exactly.
template <typename Record>
void GrantCopies(const std::string& name, int32_t amount) {
    Record& record = Record::Get([&name](const Record& r) { return DbLanguage::Get(r.Meta().NameId).Value == name; });
    record.Count.SetValue(AddCopies(record.Count.Value(), amount));
    if (!record.Have.Value()) record.Have.SetValue(true);
}

std::string Added(const std::string& what, int32_t amount) { return what + "을 " + std::to_string(amount) + "개 추가"; }

} // namespace

// The sum is made in 64 bits so that it can be compared before narrowing: 2147483600 + 100 gives
// 2147483700, which is returned as 2147483647.
int32_t AddCopies(int32_t count, int64_t amount) {
    int64_t sum = static_cast<int64_t>(count) + amount;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

std::string Currency(CurrencyType type, int32_t amount) {
    CurrencyController::I().GetReward(type, amount);
    return Added(DbLanguage::Get(DbCurrency::Get(type).NameId).Value, amount);
}

std::string Item(Category category, const std::string& name, int32_t amount) {
    switch (category) {
    case Category::Weapon: GrantCopies<DbUserWeapon>(name, amount); break;
    case Category::Accessory: GrantCopies<DbUserAccessory>(name, amount); break;
    case Category::Skill: GrantCopies<DbUserSkill>(name, amount); break;
    default:
        throw std::invalid_argument("cheat: category " + std::to_string(static_cast<int32_t>(category)) +
                                    " holds no items");
    }
    return Added(name, amount);
}

std::string Experience(int32_t amount) {
    DbField<int64_t>& exp = DbUserLevel::Get(0).Exp;
    // Experience is 64-bit: a granted 32-bit amount cannot carry it past its limit in practice,
    // but stop there rather than wrap.
    int64_t value = exp.Value();
    // Compares against the room left instead of adding first, since the addition itself could
    // overflow. This holds for amounts of zero or more, as in Counts.
    exp.SetValue(value > std::numeric_limits<int64_t>::max() - amount ? std::numeric_limits<int64_t>::max()
                                                                      : value + amount);
    return "경험치 " + std::to_string(amount) + " 추가";
}

// optionText goes only into the message; the stored value is language.
std::string Language(Define::Language language, const std::string& optionText) {
    DbUserSetting::Get(0).Language.SetValue(language);
    return "게임을 재시작하면 " + optionText + "로 언어가 변경됩니다.";
}

} // namespace CheatGrant
