#pragma once

// What the runner does after a command: go on at once, let game time or frames pass, or stop.
struct ScriptStep {
    enum class Kind { Continue, WaitSeconds, WaitFrames, Quit };
    Kind kind = Kind::Continue;
    double seconds = 0;
    long long frames = 0;

    static ScriptStep Next() { return {}; }
    static ScriptStep Seconds(double s) { return {Kind::WaitSeconds, s, 0}; }
    static ScriptStep Frames(long long n) { return {Kind::WaitFrames, 0, n}; }
    static ScriptStep Stop() { return {Kind::Quit, 0, 0}; }
};
