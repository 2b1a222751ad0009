#include "UIs/Utils/StringMaker.h"

#include "Data/DbDefinition/DbSkillUpgrade.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbString/DbLanguage.h"
#include "Utils/NumberFormat.h"

namespace {

const std::string& LanguageText(int32_t id) { return DbLanguage::Get(id).Value; }

// Hundredths of a percent as a percent figure; 32-bit like the rest of the game's factors.
std::string CriticalPercent(int64_t value) { return NumberFormat::Format(static_cast<float>(value) * 0.01f, "N2"); }

// Every `marker` of format replaced by value.
std::string FillOne(std::string_view format, std::string_view marker, std::string_view value) {
    std::string out;
    out.reserve(format.size() + value.size());
    size_t start = 0;
    for (size_t at; (at = format.find(marker, start)) != std::string_view::npos; start = at + marker.size()) {
        out.append(format.substr(start, at - start));
        out.append(value);
    }
    out.append(format.substr(start));
    return out;
}

} // namespace

std::string StringMaker::Fill(std::string_view format, std::string_view value) { return FillOne(format, "{0}", value); }

std::string StringMaker::Fill(std::string_view format, std::string_view value0, std::string_view value1) {
    // {1} first: a value0 that itself reads "{1}" stays as it is.
    return FillOne(FillOne(format, "{1}", value1), "{0}", value0);
}

std::string StringMaker::GetSkillUpgradeAwakeningString(SkillUpgradeType type, int64_t value) {
    return Fill(LanguageText(DbSkillUpgrade::Get(type).NameId), NumberFormat::Count(value));
}

std::string StringMaker::GetAwakeningString(StatType type, int64_t value) {
    const std::string& format = LanguageText(DbStat::Get(type).NameId);
    if (type == StatType::CriticalProbability) return Fill(format, CriticalPercent(value));
    return Fill(format, NumberFormat::Count(value));
}

std::string StringMaker::GetIncreaseString(StatType type, int64_t value1, int64_t value2) {
    const std::string& format = LanguageText(DbStat::Get(type).NameId);
    if (type == StatType::CriticalProbability) {
        return Fill(format, CriticalPercent(value1)) + " > <color=#C4FF5D>" +
               NumberFormat::Format(static_cast<float>(value2) * 0.0001f, "P2") + "</color>";
    }
    // The unit after the figure ("Attack +{0}%") goes with the next value too, or "+3% > 4" reads
    // as if the next value dropped its percent.
    const size_t last = format.rfind("{0}");
    const std::string_view unit =
        last == std::string::npos ? std::string_view() : std::string_view(format).substr(last + 3);
    return Fill(format, NumberFormat::Count(value1)) + " > <color=#C4FF5D>" + NumberFormat::Count(value2) +
           std::string(unit) + "</color>";
}
