#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Data/Utils/DbEventArgs.h"

// The handler list behind ValueChanged and AnyValueChanged: handlers run in subscription order,
// synchronously, each invocation over the list as it was when the invocation started. A handler
// added during an invocation first runs on the next one; a handler removed during an invocation
// that has not run yet still runs this once.
template <typename Sender>
class DbEvent {
public:
    using Handler = std::function<void(Sender&, const DbEventArgs&)>;
    using Token = uint64_t;

    DbEvent() = default;
    DbEvent(const DbEvent&) = delete;
    DbEvent& operator=(const DbEvent&) = delete;

    Token Subscribe(Handler handler) {
        auto next = std::make_shared<Entries>(_entries ? *_entries : Entries{});
        Token token = _nextToken++;
        next->push_back({token, std::make_shared<const Handler>(std::move(handler))});
        _entries = std::move(next);
        return token;
    }

    // False when the token is not (or no longer) subscribed.
    bool Unsubscribe(Token token) {
        if (!_entries) return false;
        auto next = std::make_shared<Entries>(*_entries);
        auto it = std::find_if(next->begin(), next->end(), [token](const Entry& e) { return e.token == token; });
        if (it == next->end()) return false;
        next->erase(it);
        _entries = std::move(next);
        return true;
    }

    void Clear() { _entries.reset(); }
    size_t Count() const { return _entries ? _entries->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Sender& sender, const DbEventArgs& args) const {
        // Subscribing replaces the list instead of changing it, so this copy stays as it was.
        std::shared_ptr<const Entries> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) (*e.handler)(sender, args);
    }

private:
    struct Entry {
        Token token;
        std::shared_ptr<const Handler> handler;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<const Entries> _entries;
    Token _nextToken = 1;
};
