#include "engine/Input/Input.h"

#include <optional>

namespace Engine {

namespace {
struct InputState {
    bool Back = false;
    bool Held = false;
    bool Down = false;
    bool Up = false;
    Vec2 Position;
    int InjectedBack = 0;
    std::optional<std::pair<bool, Vec2>> PendingPointer;
    bool InjectedHeld = false;
    std::function<bool()> OverUI;
};
InputState& S() {
    static InputState s;
    return s;
}
} // namespace

bool Input::BackKeyDown() { return S().Back; }
bool Input::PointerHeld() { return S().Held; }
bool Input::PointerDown() { return S().Down; }
bool Input::PointerUp() { return S().Up; }
Vec2 Input::PointerPosition() { return S().Position; }

bool Input::IsPointerOverUI() {
    auto& q = S().OverUI;
    return q ? q() : false;
}

void Input::SetPointerOverUIQuery(std::function<bool()> query) { S().OverUI = std::move(query); }

void Input::InjectBackKey() { S().InjectedBack += 1; }

void Input::InjectPointer(bool held, Vec2 referencePos) { S().PendingPointer = std::make_pair(held, referencePos); }

void Input::Poll(const DeviceState& device) {
    auto& s = S();
    s.Back = device.BackPresses > 0 || s.InjectedBack > 0;
    s.InjectedBack = 0;

    bool wasHeld = s.Held;
    if (device.PointerMoved || device.PointerPressed) s.Position = device.PointerPosition;
    if (s.PendingPointer) {
        s.InjectedHeld = s.PendingPointer->first;
        s.Position = s.PendingPointer->second;
        s.PendingPointer.reset();
    }
    s.Held = device.PointerHeld || device.PointerPressed || s.InjectedHeld;
    s.Down = s.Held && !wasHeld;
    s.Up = !s.Held && wasHeld;
}

void Input::Reset() { S() = InputState{}; }

} // namespace Engine
