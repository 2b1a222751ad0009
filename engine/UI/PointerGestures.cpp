/*
 * Gestures wait in one shared list that a before-frame hook, Step, plays into Input. A gesture's
 * first step sends its down; later steps send moves along the line and finally the up, after which
 * the gesture is removed. Tap, Hold and Drag differ only in end point and duration.
 */
#include "engine/UI/PointerGestures.h"

#include "engine/Core/FrameHooks.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Gesture {
    int Id = 0;
    Vec2 From, To;
    float Seconds = 0;
    std::optional<double> Start; // game time of the frame before the down
    bool Down = false;
    Vec2 Last;
};

struct State {
    bool installed = false;
    std::vector<Gesture> gestures;
};

State& S() {
    static State s;
    return s;
}

// Before each frame's input poll: what the pointer does in that frame.
void Step() {
    auto& list = S().gestures;
    double now = Time::NowDouble();
    for (auto& g : list) {
        // The clock starts with the down, and the continue leaves the up to a later step, so even
        // a gesture of zero seconds spans two frames.
        if (!g.Start) {
            g.Start = now;
            g.Down = true;
            g.Last = g.From;
            Input::InjectPointerEvent(g.Id, Input::PointerPhase::Down, g.From);
            continue;
        }
        float elapsed = static_cast<float>(now - *g.Start);
        // A drag of 0.5 s from (0, 0) to (100, 0) is at (50, 0) after 0.25 s; zero seconds jumps
        // to the end without dividing by zero.
        float t = g.Seconds > 0 ? std::min(1.0f, elapsed / g.Seconds) : 1.0f;
        Vec2 at = Vec2::Lerp(g.From, g.To, t);
        if (!(at == g.Last)) {
            Input::InjectPointerEvent(g.Id, Input::PointerPhase::Move, at);
            g.Last = at;
        }
        // The small margin absorbs float rounding, which could otherwise delay the up by a frame.
        if (elapsed + 1e-6f >= g.Seconds) {
            Input::InjectPointerEvent(g.Id, Input::PointerPhase::Up, at);
            g.Down = false;
        }
    }
    std::erase_if(list, [](const Gesture& g) { return g.Start && !g.Down; });
}

Gesture Make(int id, Vec2 from, Vec2 to, float seconds) {
    Gesture g;
    g.Id = id;
    g.From = from;
    g.To = to;
    g.Seconds = std::max(0.0f, seconds);
    return g;
}

void Add(Gesture g) {
    auto& s = S();
    // The hook is added once, with the first gesture, and stays for later ones.
    if (!s.installed) {
        s.installed = true;
        FrameHooks::Add(FramePhase::BeforeFrame, Step);
    }
    s.gestures.push_back(g);
}

} // namespace

void PointerGestures::Tap(Vec2 at, int id) { Add(Make(id, at, at, 0)); }
void PointerGestures::Hold(Vec2 at, float seconds, int id) { Add(Make(id, at, at, seconds)); }
void PointerGestures::Drag(Vec2 from, Vec2 to, float seconds, int id) { Add(Make(id, from, to, seconds)); }

bool PointerGestures::Busy() { return !S().gestures.empty(); }

void PointerGestures::CancelAll() {
    // A gesture that has not sent its down needs no up and is just dropped.
    for (const auto& g : S().gestures)
        if (g.Down) Input::InjectPointerEvent(g.Id, Input::PointerPhase::Up, g.Last);
    S().gestures.clear();
}

} // namespace Engine
