#include "Data/Utils/EventsManager.h"

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"

#include <algorithm>

namespace {

template <typename State>
Engine::Routine Refresh(std::weak_ptr<State> weak) {
    co_await Engine::WaitFrame();
    std::shared_ptr<State> state = weak.lock();
    if (!state) co_return;
    // Cleared after the refresh: what the refresh writes itself (a screen marking what it shows as
    // seen, say) is absorbed, so a refresh never keeps scheduling itself frame after frame. Cleared
    // also when it throws, so one failed refresh does not silence the screen for good.
    struct ClearWhenDone {
        State& S;
        ~ClearWhenDone() { S.Updating = false; }
    } clear{*state};
    if (state->Handler) state->Handler();
}

} // namespace

EventsManager::EventsManager(Engine::Component* owner, Config config)
    : _owner(owner),
      _config(std::move(config)),
      _state(std::make_shared<State>()),
      _link(std::make_shared<EventsManager*>(this)) {
    _state->Handler = _config.Handler;
    for (DbField<>* field : _config.UpdatedField) Subscribe(field);
    for (DbUserModel<>* entity : _config.UpdatedEntity) Subscribe(entity);
}

// Sources are not touched here: at exit the records may already be gone. What is still
// subscribed then holds only a weak link and does nothing.
EventsManager::~EventsManager() { *_link = nullptr; }

void EventsManager::Subscribe(DbField<>* field) {
    if (field == nullptr) return;
    if (std::any_of(_fieldSubs.begin(), _fieldSubs.end(), [field](const auto& s) { return s.Target == field; })) return;
    uint64_t token = field->ValueChanged.Subscribe([link = _link](DbField<>&, const DbEventArgs&) {
        if (*link) (*link)->Handler();
    });
    _fieldSubs.push_back({field, token});
}

void EventsManager::Subscribe(DbUserModel<>* entity) {
    if (entity == nullptr) return;
    if (std::any_of(_entitySubs.begin(), _entitySubs.end(), [entity](const auto& s) { return s.Target == entity; }))
        return;
    uint64_t token = entity->AnyValueChanged.Subscribe([link = _link](DbUserModel<>&, const DbEventArgs&) {
        if (*link) (*link)->Handler();
    });
    _entitySubs.push_back({entity, token});
}

void EventsManager::Handler() {
    if (_state->Updating) return;
    Engine::Component* owner = _owner.Get();
    if (owner == nullptr || !owner->IsActiveAndEnabled()) return;
    _state->Updating = true;
    Engine::Routines::Run(Refresh(std::weak_ptr<State>(_state)), "", owner->Owner());
}

void EventsManager::Dispose() {
    for (const auto& s : _fieldSubs) s.Target->ValueChanged.Unsubscribe(s.Token);
    for (const auto& s : _entitySubs) s.Target->AnyValueChanged.Unsubscribe(s.Token);
    _fieldSubs.clear();
    _entitySubs.clear();
}

void EventsManager::Reconnect() {
    for (DbField<>* field : _config.UpdatedField) {
        Subscribe(field);
        Handler();
    }
    for (DbUserModel<>* entity : _config.UpdatedEntity) {
        Subscribe(entity);
        Handler();
    }
}

void EventsManager::Set(std::function<void()> newHandler, std::vector<DbField<>*> newUpdated) {
    _config.Handler = std::move(newHandler);
    _state->Handler = _config.Handler;
    _config.UpdatedField = std::move(newUpdated);
    Reconnect();
}

void EventsManager::Set(std::function<void()> newHandler, std::vector<DbUserModel<>*> newUpdated) {
    _config.Handler = std::move(newHandler);
    _state->Handler = _config.Handler;
    _config.UpdatedEntity = std::move(newUpdated);
    Reconnect();
}
