#include "Data/Stores/SaveTime.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "Data/Stores/SnapshotError.h"
#include "engine/System/BadInputError.h"
#include "engine/System/JsonText.h"

using namespace std::chrono;

namespace {

constexpr int64_t TicksPerSecond = 10'000'000;

// Checks the range before reading, so short text gives false instead of an overrun. On a bad
// character, out is left partly filled and must not be used.
bool Digits(std::string_view text, size_t at, size_t count, int32_t& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

} // namespace

SaveTime SaveTime::FromUtc(system_clock::time_point utc) {
    SaveTime t;
    // Floor, unlike truncation, rounds down for moments before 1970 too, which keeps the ticks of
    // the day from going negative.
    auto day = floor<days>(utc);
    t._date = year_month_day(day);
    t._ticksOfDay = duration_cast<duration<int64_t, std::ratio<1, TicksPerSecond>>>(utc - day).count();
    t._zone = "Z";
    return t;
}

SaveTime SaveTime::FromBackendClock(system_clock::time_point serverTime) { return FromUtc(serverTime + hours(8)); }

SaveTime SaveTime::FromJsonText(std::string_view jsonText, const std::string& key, const std::string& path) {
    nlohmann::json value;
    try {
        value = Engine::JsonText::Parse(jsonText, key);
    } catch (const Engine::BadInputError&) {
        // The text did not parse, so it is wrapped as a JSON string to be shown in the message.
        throw SnapshotError(key, path,
                            "expected a date-time in JSON quotes, got " +
                                Engine::JsonText::Shown(nlohmann::json(std::string(jsonText))));
    }
    if (!value.is_string())
        throw SnapshotError(key, path, "expected a date-time in JSON quotes, got " + Engine::JsonText::Shown(value));
    return FromIso(value.get<std::string>(), key, path);
}

SaveTime SaveTime::FromIso(std::string_view iso, const std::string& key, const std::string& path) {
    auto fail = [&](const std::string& what) -> SnapshotError {
        return SnapshotError(key, path,
                             Engine::JsonText::Shown(nlohmann::json(std::string(iso))) +
                                 " is not an ISO 8601 date-time (" + what + ")");
    };
    int32_t y, mo, d, h, mi, s;
    // The length test must come before the direct index reads; the || chain stops at the first
    // failure, so iso[4] to iso[16] exist when reached.
    if (!Digits(iso, 0, 4, y) || iso.size() < 19 || iso[4] != '-' || !Digits(iso, 5, 2, mo) || iso[7] != '-' ||
        !Digits(iso, 8, 2, d) || iso[10] != 'T' || !Digits(iso, 11, 2, h) || iso[13] != ':' ||
        !Digits(iso, 14, 2, mi) || iso[16] != ':' || !Digits(iso, 17, 2, s))
        throw fail("expected YYYY-MM-DDTHH:MM:SS");
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The constructor accepts impossible dates such as 2023-02-29; rejecting them here keeps the
    // later sys_days conversions meaningful.
    if (!date.ok()) throw fail("no such calendar date");
    if (h > 23 || mi > 59 || s > 59) throw fail("no such time of day");

    size_t at = 19;
    int64_t fraction = 0;
    if (at < iso.size() && iso[at] == '.') {
        ++at;
        size_t digits = 0;
        int64_t scale = TicksPerSecond;
        while (at < iso.size() && iso[at] >= '0' && iso[at] <= '9') {
            // Digits past the seventh are accepted but dropped, not rounded. For ".5" scale falls
            // to 1,000,000 and fraction becomes 5,000,000 ticks.
            if (digits < 7) {
                scale /= 10;
                fraction += (iso[at] - '0') * scale;
            }
            ++digits;
            ++at;
        }
        if (digits == 0) throw fail("no digits after the decimal point");
    }
    std::string_view zone = iso.substr(at);
    int32_t zh, zm;
    // zh and zm are set only in the six-character form, and are read only after Digits has
    // succeeded. An offset is checked but not applied.
    bool zoneOk = zone.empty() || zone == "Z" ||
                  (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && Digits(zone, 1, 2, zh) && zone[3] == ':' &&
                   Digits(zone, 4, 2, zm) && zh <= 14 && zm <= 59);
    if (!zoneOk) throw fail("unknown zone designator");

    SaveTime t;
    t._date = date;
    t._ticksOfDay = ((h * 60 + mi) * 60 + s) * TicksPerSecond + fraction;
    t._zone = std::string(zone);
    return t;
}

std::string SaveTime::ToIso() const {
    char buffer[64];
    int64_t seconds = _ticksOfDay / TicksPerSecond;
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld", static_cast<int>(_date.year()),
                  static_cast<unsigned>(_date.month()), static_cast<unsigned>(_date.day()),
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    std::string text = buffer;
    if (int64_t fraction = _ticksOfDay % TicksPerSecond; fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        // The fraction is not zero, so the trimming stops at a digit before it reaches the point:
        // 1,230,000 ticks give ".1230000", then ".123".
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    return text + _zone;
}

std::string SaveTime::ToJsonText() const { return nlohmann::json(ToIso()).dump(); }

int32_t SaveTime::DayOfYear() const {
    sys_days first{_date.year() / January / 1};
    // January 1 is zero days from itself, hence the added 1; 2024-03-01 gives 60 + 1 = 61.
    return static_cast<int32_t>((sys_days(_date) - first).count()) + 1;
}

int32_t SaveTime::DayNumber() const { return static_cast<int32_t>(sys_days(_date).time_since_epoch().count()); }

int32_t SaveTime::Weekday() const { return static_cast<int32_t>(weekday(sys_days(_date)).iso_encoding()); }

// Calendar days between the two dates as written. Day numbers within their own years would go
// negative across New Year and read 0 a year later, so a returning player would get no renewal.
int32_t SaveTime::DayDiff(const SaveTime& now, const SaveTime& saved) { return now.DayNumber() - saved.DayNumber(); }

double SaveTime::SecondsBetween(const SaveTime& now, const SaveTime& saved) {
    // The tick difference may be negative and corrects the whole days: 23:59:50 to 00:00:10 the
    // next day is 86400 - 86380 = 20 seconds.
    return static_cast<double>(DayDiff(now, saved)) * 86400.0 +
           static_cast<double>(now._ticksOfDay - saved._ticksOfDay) / 1e7;
}

bool SaveTime::IsNewWeek(const SaveTime& now, const SaveTime& saved) {
    // Friday to the next Monday is caught by 1 < 5; Monday to the following Monday has equal
    // weekdays and needs the day count, 7 > 6.
    return now.Weekday() < saved.Weekday() || DayDiff(now, saved) > 6;
}
