#include "engine/Core/FramePacer.h"

#include <algorithm>

namespace Engine {

void FramePacer::SetCap(int fps) {
    _cap = std::max(fps, 0);
    _next = 0.0;
}

double FramePacer::Delay(double now) const {
    if (_cap <= 0 || !_started) return 0.0;
    return std::max(0.0, _next - now);
}

void FramePacer::Presented(double at) {
    if (!_started) {
        _started = true;
        _windowStart = at;
    }
    if (_cap > 0) {
        // A whole period from the last present, never a catch-up burst after a stall. The
        // microsecond over keeps rounding from squeezing cap + 1 presents into one second.
        _next = at + 1.0 / _cap + 1e-6;
    }
    while (at - _windowStart >= 1.0) {
        _perSecond = _inWindow;
        _inWindow = 0;
        _windowStart += 1.0;
    }
    ++_inWindow;
}

} // namespace Engine
