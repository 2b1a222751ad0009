#include "UIs/Quest/QuestProgressText.h"

#include "UIs/Utils/LanguageText.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include <algorithm>

namespace {

constexpr int64_t SecondsPerMinute = 60;
constexpr int64_t SecondsPerHour = 3600;

// "{0}/{1} min" with both figures.
std::string Pair(int32_t formatId, const std::string& count, const std::string& goal) {
    std::string format = LanguageText(formatId);
    if (auto at = format.find("{1}"); at != std::string::npos) format.replace(at, 3, goal);
    return StringMaker::Fill(format, count);
}

} // namespace

std::string QuestProgressText::Of(QuestType todo, int64_t count, int64_t goal) {
    if (todo != QuestType::PlayTime) return NumberFormat::Progress(count, goal);
    count = std::max<int64_t>(count, 0);
    if (goal >= SecondsPerHour && goal % SecondsPerHour == 0) {
        // Tenths of an hour, rounded down; a whole number of hours without its ".0".
        const int64_t tenths = count * 10 / SecondsPerHour;
        const std::string shown = tenths % 10 == 0 ? NumberFormat::Count(tenths / 10)
                                                   : NumberFormat::Format(static_cast<double>(tenths) / 10.0, "N1");
        return Pair(HoursTextId, shown, NumberFormat::Count(goal / SecondsPerHour));
    }
    const int64_t goalMinutes = (goal + SecondsPerMinute - 1) / SecondsPerMinute;
    return Pair(MinutesTextId, NumberFormat::Count(count / SecondsPerMinute), NumberFormat::Count(goalMinutes));
}
