/*
 * Turns a colon-separated script into a SkillTarget. The first field selects the type, and the
 * type decides whether the second is read as a bool or as a number. Absent fields keep their
 * defaults, and an unreadable one throws with the whole script quoted.
 */
#include "Data/DbEquipment/SkillTarget.h"

#include <string>

#include "Data/Utils/DbErrors.h"
#include "Data/Utils/DbText.h"

namespace {

[[noreturn]] void Fail(std::string_view text, const std::string& what) {
    throw DbTextFormatError("skill target \"" + std::string(text) + "\": " + what);
}

float Number(std::string_view text, std::string_view field) {
    if (auto v = DbText::ParseFloat(field)) return *v;
    Fail(text, "\"" + std::string(field) + "\" is not a number");
}

} // namespace

SkillTarget::SkillTarget(std::string_view text) {
    auto fields = DbText::Split(text, ':');
    auto type = EnumTryParse<TargetType>(fields[0]);
    if (!type) Fail(text, EnumParseError(fields[0], EnumTypeName<TargetType>()).what());
    Type = *type;
    if (fields.size() >= 2) {
        if (Type == TargetType::Range) {
            if (DbText::EqualsIgnoreCase(fields[1], "true"))
                Value = true;
            else if (DbText::EqualsIgnoreCase(fields[1], "false"))
                Value = false;
            else
                Fail(text, "\"" + std::string(fields[1]) + "\" is not True or False");
        } else {
            Value1 = Number(text, fields[1]);
        }
    }
    // The third field is a number for every type: "Range:True:3.5" sets Value to true and Value2
    // to 3.5, and Value1 stays 0.
    if (fields.size() >= 3) Value2 = Number(text, fields[2]);
}
