#include "UIs/Idle/EnergySaveIdleTimer.h"

bool EnergySaveIdleTimer::Step(double seconds, bool input, bool held) {
    if (input) {
        _idle = 0.0;
        return false;
    }
    if (held || seconds <= 0.0) return false;
    _idle += seconds;
    if (_idle < IdleSeconds) return false;
    _idle = 0.0;
    return true;
}
