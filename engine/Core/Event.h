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
//   later in the same invocation, so a subscriber may go away once it has unsubscribed;
// - an event destroyed or assigned over during an invocation calls no further handler.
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
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            _slots = std::move(other._slots);
            _nextToken = other._nextToken;
        }
        return *this;
    }
    // A handler may destroy the event's owner: the invocation still running calls no one after.
    ~Event() { Clear(); }

    Token Subscribe(std::function<void(Args...)> handler) {
        Token token = _nextToken++;
        auto next = Edit();
        next->push_back(std::make_shared<Slot>(Slot{token, std::move(handler), true}));
        _slots = std::move(next);
        return token;
    }
    // True when the token was subscribed.
    bool Unsubscribe(Token token) {
        if (!_slots) return false;
        for (std::size_t i = 0; i < _slots->size(); ++i) {
            if ((*_slots)[i]->Id != token) continue;
            (*_slots)[i]->Live = false;
            auto next = Edit();
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            _slots = std::move(next);
            return true;
        }
        return false;
    }
    // Runs every frame in places: changes replace the list instead of editing it, so an
    // invocation only holds on to the list it started with and allocates nothing.
    void Invoke(Args... args) const {
        std::shared_ptr<const Slots> snapshot = _slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->Live && slot->Handler) slot->Handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }
    void Clear() {
        if (_slots)
            for (auto& slot : *_slots) slot->Live = false;
        _slots.reset();
    }
    std::size_t Count() const { return _slots ? _slots->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        Token Id;
        std::function<void(Args...)> Handler;
        bool Live;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // A fresh copy of the list to change and then install.
    std::shared_ptr<Slots> Edit() const {
        return _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
    }
    void CopyFrom(const Event& other) {
        if (other._slots) {
            auto next = std::make_shared<Slots>();
            for (const auto& s : *other._slots) next->push_back(std::make_shared<Slot>(*s));
            _slots = std::move(next);
        }
        _nextToken = other._nextToken;
    }

    std::shared_ptr<Slots> _slots;
    Token _nextToken = 1;
};

} // namespace Engine
