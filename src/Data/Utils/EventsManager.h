#pragma once

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

#include "engine/Core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Component;
}

// A screen's refresh on changes of the records it shows: any number of changes in one frame
// give one call of the handler, on the next frame, and none while the screen is hidden. A
// screen makes one per group of sources when it is set up, calls Dispose when it is disabled
// and Reconnect when it is enabled again (which refreshes it once).
class EventsManager {
public:
    struct Config {
        std::function<void()> Handler;
        std::vector<DbField<>*> UpdatedField;
        std::vector<DbUserModel<>*> UpdatedEntity;
    };

    // Subscribes to every field's and every record's change.
    EventsManager(Engine::Component* owner, Config config);
    // A refresh still pending is dropped, and subscriptions left (no Dispose) do nothing.
    ~EventsManager();
    EventsManager(const EventsManager&) = delete;
    EventsManager& operator=(const EventsManager&) = delete;

    // Schedules the refresh for the next frame unless one is pending or the owner is gone,
    // inactive or disabled.
    void Handler();
    // Unsubscribes from every source it subscribed to.
    void Dispose();
    // Subscribes again to every source of the configuration (fields, then records), never twice
    // to one, and asks for one refresh.
    void Reconnect();
    // New handler and sources, then Reconnect. The replaced sources stay subscribed until
    // Dispose (they only cause extra refreshes).
    void Set(std::function<void()> newHandler, std::vector<DbField<>*> newUpdated);
    void Set(std::function<void()> newHandler, std::vector<DbUserModel<>*> newUpdated);

    const Config& GetConfig() const { return _config; }
    bool Updating() const { return _state->Updating; }
    // Sources subscribed now.
    size_t SubscriptionCount() const { return _fieldSubs.size() + _entitySubs.size(); }

private:
    struct State {
        std::function<void()> Handler;
        bool Updating = false;
    };
    template <typename Source>
    struct Subscription {
        Source* Target;
        uint64_t Token;
    };

    void Subscribe(DbField<>* field);
    void Subscribe(DbUserModel<>* entity);

    Engine::Ref<Engine::Component> _owner;
    Config _config;
    std::shared_ptr<State> _state;
    std::vector<Subscription<DbField<>>> _fieldSubs;
    std::vector<Subscription<DbUserModel<>>> _entitySubs;
    // What the subscribed handlers reach this manager through; cleared when it goes.
    std::shared_ptr<EventsManager*> _link;
};
