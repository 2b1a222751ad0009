/*
 * Merges input from the device and from injected calls into one snapshot per poll. Injected keys,
 * pointer state and events wait in the shared InputState until Poll takes them in after the
 * device's own; the key and pointer getters then give the same answers until the next Poll or
 * Reset. Pointers have two views: a single primary one with held, down and up flags, and an event
 * stream by id that Apply filters.
 */
#include "engine/Input/Input.h"

#include <algorithm>
#include <map>
#include <optional>

namespace Engine {

namespace {
struct InputState {
    bool Back = false;
    bool Console = false;
    bool AnyKey = false;
    bool Held = false;
    bool Down = false;
    bool Up = false;
    Vec2 Position;
    int InjectedBack = 0;
    int InjectedConsole = 0;
    // Only the last InjectPointer before a poll counts here, while PendingEvents keeps each
    // change.
    std::optional<std::pair<bool, Vec2>> PendingPointer;
    bool InjectedHeld = false;
    std::function<bool()> OverUI;
    std::vector<Input::PointerEvent> PendingEvents;
    std::vector<Input::PointerEvent> Events;
    std::map<int, Vec2> Pointers; // pointers down after the last poll
};
InputState& S() {
    static InputState s;
    return s;
}

// Keeps the stream consistent: a down only for a free id, moves and ups only for a held one.
void Apply(InputState& s, const Input::PointerEvent& e) {
    bool held = s.Pointers.count(e.Id) > 0;
    switch (e.Phase) {
    case Input::PointerPhase::Down:
        if (held) return;
        s.Pointers[e.Id] = e.Position;
        break;
    case Input::PointerPhase::Move:
        if (!held) return;
        s.Pointers[e.Id] = e.Position;
        break;
    case Input::PointerPhase::Up:
        if (!held) return;
        s.Pointers.erase(e.Id);
        break;
    }
    s.Events.push_back(e);
}
} // namespace

bool Input::BackKeyDown() { return S().Back; }
bool Input::ConsoleKeyDown() { return S().Console; }
bool Input::AnyKeyDown() { return S().AnyKey; }
bool Input::PointerHeld() { return S().Held; }
bool Input::PointerDown() { return S().Down; }
bool Input::PointerUp() { return S().Up; }
Vec2 Input::PointerPosition() { return S().Position; }

bool Input::IsPointerOverUI() {
    auto& q = S().OverUI;
    return q ? q() : false;
}

void Input::SetPointerOverUIQuery(std::function<bool()> query) { S().OverUI = std::move(query); }

const std::vector<Input::PointerEvent>& Input::PointerEvents() { return S().Events; }

std::vector<int> Input::HeldPointers() {
    std::vector<int> ids;
    for (const auto& [id, pos] : S().Pointers) ids.push_back(id);
    return ids;
}

void Input::InjectBackKey() { S().InjectedBack += 1; }
void Input::InjectConsoleKey() { S().InjectedConsole += 1; }

void Input::InjectPointer(bool held, Vec2 referencePos) {
    auto& s = S();
    s.PendingPointer = std::make_pair(held, referencePos);
    // Pointer 0 as the event system sees it: a change of held state is a down or an up.
    bool wasHeld = s.InjectedHeld;
    // Events still waiting count too: after an injected down in the same frame, a release must
    // queue an up although InjectedHeld is still false.
    for (const auto& e : s.PendingEvents)
        if (e.Id == 0) wasHeld = e.Phase != PointerPhase::Up;
    PointerPhase phase = held == wasHeld ? PointerPhase::Move : held ? PointerPhase::Down : PointerPhase::Up;
    // A move with nothing held adds no event; the position still reaches the next poll through
    // PendingPointer.
    if (phase == PointerPhase::Move && !held) return;
    s.PendingEvents.push_back({0, phase, referencePos});
}

void Input::InjectPointerEvent(int id, PointerPhase phase, Vec2 referencePos) {
    S().PendingEvents.push_back({id, phase, referencePos});
}

void Input::Poll(const DeviceState& device) {
    auto& s = S();
    s.Back = device.BackPresses > 0 || s.InjectedBack > 0;
    s.InjectedBack = 0;
    s.Console = device.ConsolePresses > 0 || s.InjectedConsole > 0;
    s.InjectedConsole = 0;
    s.AnyKey = device.KeyPresses > 0 || s.Back || s.Console;

    s.Events.clear();
    for (const auto& e : device.PointerEvents) Apply(s, e);
    for (const auto& e : s.PendingEvents) Apply(s, e);
    s.PendingEvents.clear();

    // Taken before Held is overwritten, as Down and Up are its changes between two polls.
    bool wasHeld = s.Held;
    if (device.PointerMoved || device.PointerPressed) s.Position = device.PointerPosition;
    if (s.PendingPointer) {
        s.InjectedHeld = s.PendingPointer->first;
        s.Position = s.PendingPointer->second;
        s.PendingPointer.reset();
    }
    // PointerPressed keeps a quick tap visible: a press and release before one poll give Held and
    // Down now, then Up at the next poll if nothing else is held.
    s.Held = device.PointerHeld || device.PointerPressed || s.InjectedHeld;
    s.Down = s.Held && !wasHeld;
    s.Up = !s.Held && wasHeld;
}

void Input::Reset() { S() = InputState{}; }

} // namespace Engine
