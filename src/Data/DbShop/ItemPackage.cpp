/*
 * Parses a reward text into a currency and a count, assigning both members after all checks pass.
 */
#include "Data/DbShop/ItemPackage.h"

#include <string>

#include "Data/Utils/DbErrors.h"
#include "Data/Utils/DbText.h"

ItemPackage::ItemPackage(std::string_view text) {
    auto fields = DbText::Split(text, ':');
    // Returns the exception instead of throwing it, so the throw stays visible at each check.
    auto fail = [&](const std::string& what) {
        return DbTextFormatError("shop reward \"" + std::string(text) + "\": " + what);
    };
    // Has to come before fields[1] is read below.
    if (fields.size() < 2) throw fail("expected Currency:Count");
    auto currency = EnumTryParse<CurrencyType>(fields[0]);
    if (!currency) throw fail(EnumParseError(fields[0], EnumTypeName<CurrencyType>()).what());
    auto count = DbText::ParseInt32(fields[1]);
    if (!count) throw fail("\"" + std::string(fields[1]) + "\" is not a 32-bit integer");
    Currency = *currency;
    Count = *count;
}
