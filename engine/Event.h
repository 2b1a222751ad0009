#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// An ordered list of handlers.
//
// Invoke calls the handlers subscribed when it started, in subscription order:
// - a handler subscribed during an invocation is first called by the next one;
// - a handler unsubscribed (or cleared) during an invocation is not called any more, not even
//   later in the same invocation, so a subscriber may go away once it has unsubscribed.
// Invocations may nest (a handler may invoke the same event). A handler's exception propagates
// to the caller of Invoke and ends that invocation.
template <typename... Args>
class Event {
public:
    using Token = std::uint64_t; // 0 is never a valid token

    Event() = default;
    Event(const Event& other) { CopyFrom(other); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Token Subscribe(std::function<void(Args...)> handler) {
        Token token = _nextToken++;
        _slots.push_back(std::make_shared<Slot>(Slot{token, std::move(handler), true}));
        return token;
    }
    // True when the token was subscribed.
    bool Unsubscribe(Token token) {
        for (auto it = _slots.begin(); it != _slots.end(); ++it) {
            if ((*it)->Id == token) {
                (*it)->Live = false;
                _slots.erase(it);
                return true;
            }
        }
        return false;
    }
    void Invoke(Args... args) const {
        if (_slots.empty()) return;
        auto snapshot = _slots;
        for (const auto& slot : snapshot) {
            if (slot->Live && slot->Handler) slot->Handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }
    void Clear() {
        for (auto& slot : _slots) slot->Live = false;
        _slots.clear();
    }
    std::size_t Count() const { return _slots.size(); }
    bool Empty() const { return _slots.empty(); }

private:
    struct Slot {
        Token Id;
        std::function<void(Args...)> Handler;
        bool Live;
    };
    void CopyFrom(const Event& other) {
        for (const auto& s : other._slots) _slots.push_back(std::make_shared<Slot>(*s));
        _nextToken = other._nextToken;
    }

    std::vector<std::shared_ptr<Slot>> _slots;
    Token _nextToken = 1;
};

} // namespace Engine
