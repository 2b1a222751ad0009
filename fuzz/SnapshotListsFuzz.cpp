// The four saved lists and "Time", as five texts separated by NUL bytes (JSON holds none): they
// read and convert to records, or are refused with our own errors.
#include "FuzzTarget.h"
#include "SnapshotTables.h"

#include "Data/Stores/Have.h"
#include "Data/Stores/SaveTime.h"
#include "Data/Utils/DbErrors.h"
#include "Data/Utils/DbUserError.h"
#include "engine/System/BadInputError.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::LoadShippedTables();
    std::string_view text = Fuzz::Text(data, size);
    std::array<std::string_view, 5> parts = {"[]", "[]", "[]", "[]", "\"2024-03-09T12:00:00Z\""};
    for (std::size_t i = 0; i < parts.size() && !text.empty(); ++i) {
        std::size_t end = text.find('\0');
        parts[i] = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    try {
        Stores::Have have = Stores::Have::FromJson(parts[0], parts[1], parts[2], parts[3]);
        SaveTime saved = SaveTime::FromJsonText(parts[4], "Time");
        const SaveTime now = SaveTime::FromUtc(std::chrono::sys_days{std::chrono::year{2024} / 3 / 11});
        (void)have.ConvertToWeapon();
        (void)have.ConvertToAccessory();
        (void)have.ConvertToSkill();
        (void)have.ConvertToQuest(SaveTime::DayDiff(now, saved), SaveTime::IsNewWeek(now, saved));
    } catch (const Engine::BadInputError&) {
    } catch (const DbError&) {
    } catch (const DbUserError&) {}
    return 0;
}
