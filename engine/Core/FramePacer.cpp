#include "engine/Core/FramePacer.h"

#include <algorithm>

namespace Engine {

namespace {
// Keeps rounding of the sleeper's arithmetic from squeezing cap + 1 presents into one second.
constexpr double Slack = 1e-7;
} // namespace

void FramePacer::SetCap(int fps) {
    fps = std::max(fps, 0);
    if (fps == _cap) return;
    // Keep the newest presents that still matter under the new cap, oldest first.
    std::vector<double> kept;
    const size_t keep = std::min(_held, static_cast<size_t>(fps));
    for (size_t i = _held - keep; i < _held; ++i) kept.push_back(_recent[(_oldest + i) % _recent.size()]);
    _cap = fps;
    _recent.assign(static_cast<size_t>(fps), 0.0);
    std::copy(kept.begin(), kept.end(), _recent.begin());
    _oldest = 0;
    _held = kept.size();
    _onGrid = false;
}

double FramePacer::WindowBound() const {
    if (_cap <= 0 || _held < static_cast<size_t>(_cap)) return -1.0;
    return _recent[_oldest] + 1.0 + Slack;
}

double FramePacer::Delay(double now) const {
    if (_cap <= 0) return 0.0;
    const double due = _onGrid ? _next : WindowBound();
    return std::max(0.0, due - now);
}

void FramePacer::Remember(double at) {
    if (_recent.empty()) return;
    if (_held < _recent.size()) {
        _recent[(_oldest + _held) % _recent.size()] = at;
        ++_held;
    } else {
        _recent[_oldest] = at;
        _oldest = (_oldest + 1) % _recent.size();
    }
}

void FramePacer::Roll(double now) {
    if (!_started) return;
    if (now - _windowStart >= 2.0) {
        // Whole seconds without a present: the last one counted nothing.
        _perSecond = 0;
        _inWindow = 0;
        _windowStart += static_cast<double>(static_cast<long long>(now - _windowStart));
        return;
    }
    if (now - _windowStart >= 1.0) {
        _perSecond = _inWindow;
        _inWindow = 0;
        _windowStart += 1.0;
    }
}

void FramePacer::Presented(double at) {
    if (!_started) {
        _started = true;
        _windowStart = at;
    }
    Roll(at);
    ++_inWindow;

    if (_cap <= 0) return;
    const double period = 1.0 / _cap;
    // The deadline this present was due at, or itself when it starts (or restarts) the grid.
    const double deadline = (_onGrid && at - _next <= period) ? _next : at;
    _onGrid = true;
    Remember(at);
    _next = std::max(deadline + period, WindowBound());
}

} // namespace Engine
