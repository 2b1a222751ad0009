#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// What an invocation already running does with a handler unsubscribed (or cleared, or whose
// event is destroyed) after it started.
enum class RemovedDuringInvoke {
    Skipped,     // not called any more, so a subscriber may go away once it has unsubscribed
    StillCalled, // called this once: the invocation runs the whole list it started with
};

// An ordered list of handlers.
//
// Invoke calls the handlers subscribed when it started, in subscription order; a handler
// subscribed during an invocation is first called by the next one. A handler removed during an
// invocation is skipped or still called as the Removed policy says; with Skipped, an event
// destroyed or assigned over during an invocation calls no further handler. Invocations may
// nest (a handler may invoke the same event). A handler's exception propagates to the caller of
// Invoke and ends that invocation.
//
// Engine code uses Event (Skipped). The game's record notifications (DbEvent) use StillCalled:
// every watcher subscribed when a value changed hears of that change.
template <RemovedDuringInvoke Removed, typename... Args>
class BasicEvent {
public:
    using Token = std::uint64_t; // 0 is never a valid token

    BasicEvent() = default;
    BasicEvent(const BasicEvent& other) { CopyFrom(other); }
    BasicEvent& operator=(const BasicEvent& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    BasicEvent(BasicEvent&&) noexcept = default;
    BasicEvent& operator=(BasicEvent&& other) noexcept {
        if (this != &other) {
            Clear();
            _slots = std::move(other._slots);
            _nextToken = other._nextToken;
        }
        return *this;
    }
    // A handler may destroy the event's owner: the invocation still running calls no one after.
    ~BasicEvent() { Clear(); }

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
            if ((Removed == RemovedDuringInvoke::StillCalled || slot->Live) && slot->Handler) slot->Handler(args...);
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
    void CopyFrom(const BasicEvent& other) {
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

// The engine's event: a handler removed during an invocation is not called any more.
template <typename... Args>
using Event = BasicEvent<RemovedDuringInvoke::Skipped, Args...>;

} // namespace Engine
