/*
 * Reads a skill action script: a type, then up to three numbers in order.
 */
#include "Data/DbEquipment/SkillToDo.h"

#include <string>

#include "Data/Utils/DbErrors.h"
#include "Data/Utils/DbText.h"

SkillToDo::SkillToDo(std::string_view text) {
    auto fields = DbText::Split(text, ':');
    auto type = EnumTryParse<SkillType>(fields[0]);
    if (!type)
        throw DbTextFormatError("skill action \"" + std::string(text) +
                                "\": " + EnumParseError(fields[0], EnumTypeName<SkillType>()).what());
    Type = *type;
    float* values[] = {&Value1, &Value2, &Value3};
    // Field 0 is the type, so field i goes to values[i - 1]: "DotAttack:1.2:5:0.5" stores 1.2, 5
    // and 0.5. Fields after the fourth are ignored.
    for (std::size_t i = 1; i < fields.size() && i <= 3; ++i) {
        auto v = DbText::ParseFloat(fields[i]);
        if (!v)
            throw DbTextFormatError("skill action \"" + std::string(text) + "\": \"" + std::string(fields[i]) +
                                    "\" is not a number");
        *values[i - 1] = *v;
    }
}
