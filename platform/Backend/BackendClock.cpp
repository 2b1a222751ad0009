/*
 * Keeps a shifted UTC clock as one atomic millisecond offset from the system clock, and reads two
 * text forms, moments and signed durations. Both parsers are static and leave the offset alone.
 * They must use up the whole text, or they return nullopt.
 */
#include "platform/Backend/BackendClock.h"

#include <charconv>
#include <cstdlib>

namespace Platform {

namespace {

// Reads exactly count decimal digits at pos, with no sign or space. The bounds are checked first,
// so a caller may pass a pos near or past the end. On failure out may hold a partial value.
bool Digits(std::string_view s, size_t pos, size_t count, int& out) {
    if (pos + count > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

BackendClock::TimePoint BackendClock::Now() const {
    return std::chrono::system_clock::now() + std::chrono::milliseconds(_offsetMs.load());
}

void BackendClock::SetNow(TimePoint moment) {
    // Only the difference is kept, so the clock goes on running; for a moment two days ahead the
    // offset is 172800000.
    auto offset = std::chrono::duration_cast<std::chrono::milliseconds>(moment - std::chrono::system_clock::now());
    _offsetMs.store(offset.count());
}

void BackendClock::Advance(std::chrono::milliseconds by) { _offsetMs.fetch_add(by.count()); }

std::optional<BackendClock::TimePoint> BackendClock::ParseIso(std::string_view s) {
    using namespace std::chrono;
    int y, mo, d, h = 0, mi = 0, sec = 0;
    if (!Digits(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d))
        return std::nullopt;
    year_month_day date{year{y}, month{unsigned(mo)}, day{unsigned(d)}};
    // Digits() lets any two digits through, so this is what refuses month 13 or 30 February.
    if (!date.ok()) return std::nullopt;
    size_t pos = 10;
    int64_t ms = 0, zoneMinutes = 0;
    if (pos < s.size()) {
        if (s[pos] != 'T' || !Digits(s, pos + 1, 2, h) || s.size() < pos + 9 || s[pos + 3] != ':' ||
            !Digits(s, pos + 4, 2, mi) || s[pos + 6] != ':' || !Digits(s, pos + 7, 2, sec) || h > 23 || mi > 59 ||
            sec > 59)
            return std::nullopt;
        pos += 9;
        if (pos < s.size() && s[pos] == '.') {
            size_t start = ++pos;
            // The scale falls 100, 10, 1, 0: ".5" gives 500 ms, and digits after the third add
            // nothing.
            int64_t scale = 100;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                ms += (s[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
            if (pos == start) return std::nullopt;
        }
        if (pos == s.size()) return std::nullopt; // a time of day needs its zone
        if (s[pos] == 'Z') {
            ++pos;
        } else if (s[pos] == '+' || s[pos] == '-') {
            int zh, zm;
            if (!Digits(s, pos + 1, 2, zh) || s.size() < pos + 6 || s[pos + 3] != ':' || !Digits(s, pos + 4, 2, zm))
                return std::nullopt;
            // "-05:30" gives -(5 * 60 + 30) = -330.
            zoneMinutes = (zh * 60 + zm) * (s[pos] == '-' ? -1 : 1);
            pos += 6;
        } else {
            return std::nullopt;
        }
    }
    if (pos != s.size()) return std::nullopt;
    // Local time minus its zone gives UTC: 10:00 at +09:00 is 01:00Z.
    auto t = sys_days(date) + hours(h) + minutes(mi) + seconds(sec) + milliseconds(ms) - minutes(zoneMinutes);
    return time_point_cast<system_clock::duration>(t);
}

std::optional<std::chrono::milliseconds> BackendClock::ParseDuration(std::string_view s) {
    if (s.size() < 3 || (s[0] != '+' && s[0] != '-')) return std::nullopt;
    int64_t sign = s[0] == '-' ? -1 : 1;
    int64_t total = 0;
    size_t pos = 1;
    while (pos < s.size()) {
        int64_t value = 0;
        auto [end, ec] = std::from_chars(s.data() + pos, s.data() + s.size(), value);
        // A number with no unit letter after it ends where the text ends and is refused.
        if (ec != std::errc() || end == s.data() + s.size() || value > 1'000'000) return std::nullopt;
        pos = static_cast<size_t>(end - s.data());
        int64_t unit = 0;
        switch (s[pos]) {
        case 'd': unit = 86'400'000; break;
        case 'h': unit = 3'600'000; break;
        case 'm': unit = 60'000; break;
        case 's': unit = 1'000; break;
        default: return std::nullopt;
        }
        // "+1d12h" adds 86400000 and 43200000, giving 129600000 ms; the leading sign applies to
        // the whole sum.
        total += value * unit;
        ++pos;
    }
    return std::chrono::milliseconds(sign * total);
}

} // namespace Platform
