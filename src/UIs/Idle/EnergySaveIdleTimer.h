#pragma once

// The wait before energy save turns itself on: game seconds without any input. Input starts the
// wait again; while held (a popup open, the login, the switch off) the wait stands still.
class EnergySaveIdleTimer {
public:
    static constexpr double IdleSeconds = 180.0;

    // One frame of `seconds` game time. True once, when the wait runs out (it then starts again).
    bool Step(double seconds, bool input, bool held);
    void Restart() { _idle = 0.0; }
    // Game seconds without input counted so far.
    double Idle() const { return _idle; }

private:
    double _idle = 0.0;
};
