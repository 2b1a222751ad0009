#include "game/NewPlayerFixture.h"

#include "Data/DbString/DbLanguage.h"
#include "Data/Enums/EnumTraits.h"
#include "UIs/Quest/QuestProgressText.h"

#include <string>

namespace {

class QuestProgressTextTest : public NewPlayerTest {};

// Play time is counted in seconds; the line reads in minutes or whole hours, rounded down, and
// every other quest reads as grouped counts. "\u00A0" is French's group separator.
TEST_F(QuestProgressTextTest, PlayTimeReadsInMinutesOrHoursAndCountsAreGrouped) {
    using L = Define::Language;
    struct Case {
        L language;
        QuestType todo;
        int64_t count, goal;
        const char* expected;
    };
    const Case cases[] = {
        {L::English, QuestType::PlayTime, 0, 600, "0/10 min"},
        {L::English, QuestType::PlayTime, 305, 600, "5/10 min"},
        {L::English, QuestType::PlayTime, 599, 600, "9/10 min"}, // never met before it is
        {L::English, QuestType::PlayTime, 600, 600, "10/10 min"},
        {L::English, QuestType::PlayTime, 1250, 600, "20/10 min"}, // a repeat quest past its goal
        {L::English, QuestType::PlayTime, 1799, 1800, "29/30 min"},
        {L::English, QuestType::PlayTime, 0, 18000, "0/5 h"},
        {L::English, QuestType::PlayTime, 5400, 18000, "1.5/5 h"},
        {L::English, QuestType::PlayTime, 7200, 18000, "2/5 h"},
        {L::English, QuestType::PlayTime, 17999, 18000, "4.9/5 h"},
        {L::English, QuestType::PlayTime, 90, 5400, "1/90 min"}, // not whole hours: minutes
        {L::English, QuestType::MonsterKillCount, 1200, 5000, "1,200/5,000"},
        {L::English, QuestType::MonsterKillCount, 4, 5000, "4/5,000"},
        {L::French, QuestType::PlayTime, 5400, 18000, "1,5/5 h"},
        {L::French, QuestType::PlayTime, 180, 600, "3/10 min"},
        {L::French, QuestType::MonsterKillCount, 4, 5000, "4/5\u00A0000"},
        {L::Korean, QuestType::PlayTime, 180, 600, "3/10분"},
        {L::Japanese, QuestType::PlayTime, 7200, 18000, "2/5時間"},
        {L::Chinese, QuestType::PlayTime, 180, 1800, "3/30分钟"},
        {L::Thai, QuestType::PlayTime, 180, 600, "3/10 นาที"},
        {L::Thai, QuestType::PlayTime, 5400, 18000, "1.5/5 ชม."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.language)) + " " + std::string(EnumName(c.todo)) + " " +
                     std::to_string(c.count) + "/" + std::to_string(c.goal));
        DbLanguage::SetFileNameByLanguage(c.language);
        EXPECT_EQ(QuestProgressText::Of(c.todo, c.count, c.goal), c.expected);
    }
}

} // namespace
