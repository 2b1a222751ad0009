#include "engine/Core/Clock.h"

#include <algorithm>

namespace Engine {

double Clock::NextStep() {
    if (_fixed) return _step;
    auto now = std::chrono::steady_clock::now();
    if (!_started) {
        _started = true;
        _last = now;
        // The first frame has nothing to measure against; take a nominal 1/60 s.
        return std::min(1.0 / 60.0, _maxStep);
    }
    double dt = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return std::clamp(dt, 0.0, _maxStep);
}

} // namespace Engine
