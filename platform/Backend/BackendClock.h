#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The stand-in backend's clock: the system's UTC clock, shifted by an offset that a test can set
// (start at a given moment) and move (forwards or backwards). Safe to read from any thread.
class BackendClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now() const;
    // From now on the clock reads `moment` and runs on from there.
    void SetNow(TimePoint moment);
    void Advance(std::chrono::milliseconds by);

    // "2026-03-02T10:00:00Z", "2026-03-02T10:00:00.5+09:00", "2026-03-02" (midnight UTC).
    static std::optional<TimePoint> ParseIso(std::string_view text);
    // "+48h", "-30m", "+2d", "+90s", "+1d12h": a signed sum of days, hours, minutes and seconds.
    static std::optional<std::chrono::milliseconds> ParseDuration(std::string_view text);

private:
    std::atomic<int64_t> _offsetMs{0};
};

} // namespace Platform
