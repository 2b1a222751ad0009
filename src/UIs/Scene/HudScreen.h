#pragma once

#include "Utils/EventsManager.h"

#include "engine/Core/Component.h"

#include <functional>
#include <memory>
#include <vector>

// A field HUD screen: refreshes on changes of the records it shows, once on the next frame and
// only while it is active; listening stops while it is disabled and resumes (with a refresh)
// when it is enabled again.
class HudScreen : public Engine::Component {
protected:
    // Subscribes `refresh` to the fields and runs it once now.
    void Listen(std::function<void()> refresh, std::vector<DbField<>*> fields) {
        refresh();
        _events.push_back(
            std::make_unique<EventsManager>(this, EventsManager::Config{std::move(refresh), std::move(fields), {}}));
    }
    void OnEnable() override {
        for (auto& events : _events) events->Reconnect();
    }
    void OnDisable() override {
        for (auto& events : _events) events->Dispose();
    }

private:
    std::vector<std::unique_ptr<EventsManager>> _events;
};
