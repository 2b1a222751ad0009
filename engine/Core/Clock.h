#pragma once

#include <chrono>

namespace Engine {

// Gives each frame its step: a fixed step (headless, tests, simulation) or the real time since
// the previous frame, clamped so a stall does not turn into one huge step.
class Clock {
public:
    static Clock Fixed(double step) { return Clock(true, step, 0.0); }
    static Clock Real(double maxStep) { return Clock(false, 0.0, maxStep); }

    double NextStep();
    bool IsFixed() const { return _fixed; }

private:
    Clock(bool fixed, double step, double maxStep) : _fixed(fixed), _step(step), _maxStep(maxStep) {}

    bool _fixed;
    double _step;
    double _maxStep;
    bool _started = false;
    std::chrono::steady_clock::time_point _last;
};

} // namespace Engine
