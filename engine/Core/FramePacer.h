#pragma once

namespace Engine {

// Keeps presented frames to a cap and counts how many went out over the last whole second.
// Times are seconds on any steady clock; the caller sleeps, so tests can drive it with a fake one.
//
//     double wait = pacer.Delay(now);   // sleep this long, then present
//     pacer.Presented(now + wait);
class FramePacer {
public:
    // 0 or less: no cap.
    void SetCap(int fps);
    int Cap() const { return _cap; }
    // How long to wait from `now` before the next frame may be presented.
    double Delay(double now) const;
    // A frame went out at `at`.
    void Presented(double at);
    // Frames presented in the last whole second counted (0 until one second has passed).
    int PerSecond() const { return _perSecond; }

private:
    int _cap = 0;
    double _next = 0.0; // earliest moment of the next present
    bool _started = false;
    double _windowStart = 0.0;
    int _inWindow = 0;
    int _perSecond = 0;
};

} // namespace Engine
