#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// Keeps presented frames to a cap and counts how many went out over the last whole second.
// Times are seconds on any steady clock; the caller sleeps, so tests can drive it with a fake one.
//
//     double wait = pacer.Delay(now);   // sleep this long, then present
//     pacer.Presented(now + wait);
//
// Presents are due on a grid one period apart (each deadline is the previous one plus a period),
// so a frame's own work and the sleep's overshoot are not lost. A present more than a period
// late starts the grid again from itself: no catch-up burst after a stall. On top of the grid,
// no present is due before a second has passed since the one `cap` presents earlier, so no
// span of one second ever holds more than the cap.
class FramePacer {
public:
    // 0 or less: no cap. A new cap starts a new grid at the next present.
    void SetCap(int fps);
    int Cap() const { return _cap; }
    // How long to wait from `now` before the next frame may be presented (0: at once).
    double Delay(double now) const;
    // A frame went out at `at`.
    void Presented(double at);
    // Closes the whole seconds that ended by `now`, presents or not (a hidden window counts 0).
    void Roll(double now);
    // Frames presented in the last whole second counted (0 until one second has passed).
    int PerSecond() const { return _perSecond; }

private:
    void Remember(double at);
    // Earliest moment allowed by the presents of the last second (-1 when fewer than cap).
    double WindowBound() const;

    int _cap = 0;
    bool _onGrid = false; // false: the next present starts the grid
    double _next = 0.0;   // deadline of the next present
    // The last `cap` present times, oldest at _oldest.
    std::vector<double> _recent;
    std::size_t _oldest = 0;
    std::size_t _held = 0;

    bool _started = false;
    double _windowStart = 0.0;
    int _inWindow = 0;
    int _perSecond = 0;
};

} // namespace Engine
