#pragma once

#include "Simulation/ProgressTable.h"

#include <chrono>
#include <string>

// A new player played by AutoPlayer for a set simulated time: a progress bar on standard error
// while it runs, then the table (progress.csv) and the plot (progress.png) in the output folder.
class Simulation {
public:
    // One row per simulated minute.
    static constexpr double SampleSeconds = 60.0;
    // The pace is told once per simulated day.
    static constexpr double DaySeconds = 86400.0;

    Simulation(double hours, std::string outDir);

    double Seconds() const { return _seconds; }
    // Where a simulated run keeps its save: a fresh folder inside the output folder.
    std::string DataDir() const;
    // Empties the output folder's save so the run starts as a new player; false with a reason on failure.
    bool PrepareFolders(std::string& error) const;

    // Each frame: the player acts, a row is taken each simulated minute, the bar is redrawn.
    void OnFrame(double now);
    // The last row, the table and the plot; throws std::runtime_error naming the file that failed.
    void Finish(double now);
    const ProgressTable& Table() const { return _table; }

private:
    void Sample(double now);
    void DrawBar(double now, bool last);
    // Simulated seconds per CPU and per wall second since the day began, on standard error.
    void TellPace(double now);

    double _seconds;
    std::string _outDir;
    ProgressTable _table;
    double _nextSample = 0;
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::time_point _lastBar;
    double _dayStart = 0;
    double _dayStartCpu = 0;
    std::chrono::steady_clock::time_point _dayStartWall;
};
