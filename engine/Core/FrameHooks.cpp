/*
 * Keeps one event per frame phase, plus a map from each id handed out to the phase and token
 * behind it. Add wraps the hook, subscribes it and records that pair; Remove looks the pair up to
 * unsubscribe; Run invokes the phase's event. All three share one state built on first use.
 */
#include "engine/Core/FrameHooks.h"

#include "engine/Core/Event.h"
#include "engine/Core/Log.h"

#include <array>
#include <unordered_map>

namespace Engine {

namespace {
// Counts phases from the last enumerator, 7 + 1 = 8, so Shutdown must stay last or later phases
// would index past the array.
constexpr std::size_t kPhases = static_cast<std::size_t>(FramePhase::Shutdown) + 1;
struct HookState {
    std::array<Event<>, kPhases> Phases;
    std::unordered_map<FrameHooks::Id, std::pair<FramePhase, Event<>::Token>> Tokens;
    // Ids start at 1 and only grow, so removing 0 or an id already removed finds nothing.
    FrameHooks::Id Next = 1;
};
HookState& S() {
    static HookState s;
    return s;
}
} // namespace

FrameHooks::Id FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    auto& s = S();
    // Each hook is guarded on its own so one failing system does not stop the others.
    auto token = s.Phases[static_cast<std::size_t>(phase)].Subscribe([fn = std::move(hook)] {
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook failed: ") + e.what());
        } catch (...) {
            Log::Error("frame hook failed with an unknown exception");
        }
    });
    Id id = s.Next++;
    s.Tokens.emplace(id, std::make_pair(phase, token));
    return id;
}

void FrameHooks::Remove(Id id) {
    auto& s = S();
    auto it = s.Tokens.find(id);
    if (it == s.Tokens.end()) return;
    s.Phases[static_cast<std::size_t>(it->second.first)].Unsubscribe(it->second.second);
    s.Tokens.erase(it);
}

void FrameHooks::Run(FramePhase phase) { S().Phases[static_cast<std::size_t>(phase)].Invoke(); }

} // namespace Engine
