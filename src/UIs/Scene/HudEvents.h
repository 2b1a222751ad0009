#pragma once

#include "Data/Utils/EventsManager.h"

#include <functional>
#include <memory>
#include <vector>

// The record listeners of a field HUD screen: each refreshes once on the next frame after a change
// and only while the screen is active. The screen disposes them when disabled and reconnects them
// (which refreshes it) when enabled again.
class HudEvents {
public:
    // Subscribes `refresh` to the fields for `owner` and runs it once now.
    void Listen(Engine::Component* owner, std::function<void()> refresh, std::vector<DbField<>*> fields) {
        refresh();
        _events.push_back(
            std::make_unique<EventsManager>(owner, EventsManager::Config{std::move(refresh), std::move(fields), {}}));
    }
    void Reconnect() {
        for (auto& events : _events) events->Reconnect();
    }
    void Dispose() {
        for (auto& events : _events) events->Dispose();
    }

private:
    std::vector<std::unique_ptr<EventsManager>> _events;
};
