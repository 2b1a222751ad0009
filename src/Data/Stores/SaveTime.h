#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

// The time a snapshot was saved, as written in the save: a date-time text in ISO 8601 form
// ("2024-03-09T22:05:30.123Z"), kept inside the save as JSON string text, quotes included.
// Reading keeps the calendar date and time of day exactly as written; the zone designator is
// kept but never applied, so the day rules see the same day the writer saw.
class SaveTime {
public:
    SaveTime() = default;

    // A moment on the UTC clock, written with the designator "Z".
    static SaveTime FromUtc(std::chrono::system_clock::time_point utc);
    // The backend's clock as the save keeps it: shifted by +8 hours, so the game's days (the daily
    // renewal, the check-in) turn at 16:00 UTC.
    static SaveTime FromBackendClock(std::chrono::system_clock::time_point serverTime);

    // The JSON text of a date-time: a quoted ISO 8601 text. Throws SnapshotError naming the saved
    // key and the path inside it (for example "Info" and ".time").
    static SaveTime FromJsonText(std::string_view jsonText, const std::string& key = "Time",
                                 const std::string& path = "");
    // The bare ISO 8601 text (no quotes).
    static SaveTime FromIso(std::string_view iso, const std::string& key = "Time", const std::string& path = "");

    // "2024-03-09T22:05:30.123Z": fractional seconds only as far as they are not zero.
    std::string ToIso() const;
    // The same, in quotes: the JSON text of the date-time.
    std::string ToJsonText() const;

    std::chrono::year_month_day Date() const { return _date; }
    // 1 to 366.
    int32_t DayOfYear() const;
    // Days since 1970-01-01 of the date as written: the day the daily rules count in.
    int32_t DayNumber() const;
    // Monday 1 ... Sunday 7.
    int32_t Weekday() const;

    // Calendar days from the date of `saved` to the date of `now`, as written (negative when the
    // save is dated later).
    static int32_t DayDiff(const SaveTime& now, const SaveTime& saved);
    // Seconds from `saved` to `now` as written, zones not applied (negative when the save is dated later).
    static double SecondsBetween(const SaveTime& now, const SaveTime& saved);
    // The weekday number fell (a Monday came between) or more than six days passed.
    static bool IsNewWeek(const SaveTime& now, const SaveTime& saved);

    bool operator==(const SaveTime&) const = default;

private:
    std::chrono::year_month_day _date{std::chrono::year{1}, std::chrono::January, std::chrono::day{1}};
    int64_t _ticksOfDay = 0; // 100-nanosecond units since midnight
    std::string _zone;       // "Z", "+08:00", or empty when the writer gave none
};
