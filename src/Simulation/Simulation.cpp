#include "Simulation/Simulation.h"

#include "Simulation/AutoPlayer.h"
#include "Simulation/ProgressPlot.h"

#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "UIs/Stage/StageResultPopups.h"

#include "engine/Core/Log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// The small addition keeps a time that rounding left just under a whole second, such as
// 59.9999999, from being cut to 59. From one day upwards the days come first: 90061 gives "1d
// 01:01:01".
std::string Clock(double seconds) {
    long long s = static_cast<long long>(seconds + 1e-6);
    char text[40];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

// Writes to a neighbouring ".part" file and renames it over the target, so a failed write leaves
// the previous file whole. The inner scope closes the stream before the rename.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // The flush above pushes buffered text out, so a full disk shows in the stream's state
        // here and not unnoticed in the destructor.
        if (!out) throw std::runtime_error("cannot write '" + file.string() + "'");
    }
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) throw std::runtime_error("cannot write '" + file.string() + "': " + ec.message());
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

} // namespace

Simulation::Simulation(double hours, std::string outDir)
    : _seconds(hours * 3600.0),
      _outDir(std::move(outDir)),
      _started(std::chrono::steady_clock::now()),
      _lastBar(_started),
      _dayStartCpu(CpuSeconds()),
      _dayStartWall(_started) {
    AutoPlayer::Reset();
}

std::string Simulation::DataDir() const { return (std::filesystem::path(_outDir) / "data").string(); }

bool Simulation::PrepareFolders(std::string& error) const {
    std::error_code ec;
    // A folder that does not exist yet is no error for remove_all, so a first run passes too.
    std::filesystem::remove_all(DataDir(), ec);
    if (!ec) std::filesystem::create_directories(DataDir(), ec);
    if (ec) error = "cannot prepare '" + DataDir() + "': " + ec.message();
    return !ec;
}

void Simulation::OnFrame(double now) {
    AutoPlayer::Act(now);
    if (now + 1e-9 >= _dayStart + DaySeconds) TellPace(now);
    if (now + 1e-9 >= _nextSample) {
        Sample(now);
        _nextSample += SampleSeconds;
        // The table so far, every simulated hour, so a long run cut short still leaves its figures.
        if (_table.Rows().size() % 60 == 0) try {
                WriteFile(std::filesystem::path(_outDir) / "progress.csv", _table.Csv());
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("simulation: ") + e.what() + "; the run goes on");
            }
    }
    // A terminal's bar is redrawn in place four times a second; a log gets a line every ten seconds.
    static const bool tty = isatty(fileno(stderr)) != 0;
    auto wall = std::chrono::steady_clock::now();
    if (wall - _lastBar >= std::chrono::milliseconds(tty ? 250 : 10000)) {
        _lastBar = wall;
        DrawBar(now, false);
    }
}

void Simulation::Sample(double now) {
    // Until both user records exist there is nothing to read, so the sample is skipped without a
    // row.
    if (!DbUserLevel::IsSet() || !DbUserCurrency::IsSet()) return;
    const DbUserLevel& level = DbUserLevel::Get(0);
    const DbUserCurrency& currency = DbUserCurrency::Get(0);
    _table.Add({now, level.Stage.Value(), level.Level.Value(), level.Power.Value(), currency.Gold.Value(),
                currency.Dia.Value(), StageResultPopups::Instance().Counts.Failures});
}

void Simulation::DrawBar(double now, bool last) {
    constexpr int Cells = 30;
    // A run of zero length counts as done. The cap at 1 also keeps Cells - filled from going
    // negative, which would turn into a huge size_t below. Half way gives 15 of each character.
    double done = _seconds > 0 ? std::min((now + 1e-6) / _seconds, 1.0) : 1.0;
    int filled = static_cast<int>(done * Cells);
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(Cells - filled), '-');
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - _started).count();
    int stage = DbUserLevel::IsSet() ? DbUserLevel::Get(0).Stage.Value() : 0;
    const bool tty = isatty(fileno(stderr)) != 0;
    // On a terminal the carriage return overwrites the previous bar, and only the last one ends
    // the line so that later messages start on their own.
    std::fprintf(stderr, "%s[%s] %3d%%  %s of %s simulated, stage %d, %.0fx real time%s", tty ? "\r" : "", bar.c_str(),
                 static_cast<int>(done * 100), Clock(now).c_str(), Clock(_seconds).c_str(), stage,
                 wall > 0 ? now / wall : 0.0, tty && !last ? "" : "\n");
    std::fflush(stderr);
}

void Simulation::TellPace(double now) {
    const double cpu = CpuSeconds();
    const auto wallNow = std::chrono::steady_clock::now();
    const double used = cpu - _dayStartCpu;
    const double wall = std::chrono::duration<double>(wallNow - _dayStartWall).count();
    const double played = now - _dayStart;
    const int day = static_cast<int>((_dayStart + 1e-6) / DaySeconds) + 1;
    const bool tty = isatty(fileno(stderr)) != 0;
    // Waiting on the disk costs wall time but no CPU: both paces tell it apart.
    std::fprintf(stderr, "%sday %d: %.0fx real time per CPU second, %.0fx per wall second (%.1f s CPU, %.1f s wall)\n",
                 tty ? "\r\033[K" : "", day, used > 0 ? played / used : 0.0, wall > 0 ? played / wall : 0.0, used,
                 wall);
    std::fflush(stderr);
    _dayStart = now;
    _dayStartCpu = cpu;
    _dayStartWall = wallNow;
}

void Simulation::Finish(double now) {
    if (now > _dayStart + 1.0) TellPace(now);
    if (_table.Rows().empty() || _table.Rows().back().Seconds < now) Sample(now);
    DrawBar(now, true);
    std::filesystem::path out(_outDir);
    WriteFile(out / "progress.csv", _table.Csv());
    ProgressPlot::WritePng(_table, (out / "progress.png").string());
    std::fprintf(stderr, "simulation: %s and %s written\n", (out / "progress.csv").string().c_str(),
                 (out / "progress.png").string().c_str());
}
