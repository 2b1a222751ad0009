#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

// Everything one game session owns, one slot per type: the root's services, the controllers and
// their class-wide state, the player's records and the static tables. Exactly one store is current;
// the game makes one per run and the tests one per test (GameSession), so nothing of one run or test
// is seen by the next. Without one (tools, the first lines of main) a process-wide store serves.
//
// Slots are made on first use and destroyed newest first, so a slot made from another one (a
// controller bound to records) goes before what it refers to. Header-only: the table tool includes
// the table headers without linking the game.
class SessionState {
public:
    SessionState() = default;
    SessionState(const SessionState&) = delete;
    SessionState& operator=(const SessionState&) = delete;
    ~SessionState() { Clear(); }

    // The current store; the process-wide fallback when no session was made current.
    static SessionState& Current() {
        SessionState* current = CurrentPointer();
        return current ? *current : Fallback();
    }
    // Makes `state` current (null: the fallback) and returns the one it replaces.
    static SessionState* MakeCurrent(SessionState* state) { return std::exchange(CurrentPointer(), state); }

    // T's slot, made by T's default constructor on first use.
    template <typename T>
    T& Get() {
        return GetOr<T>([] { return std::make_unique<T>(); });
    }
    // T's slot, made by `make` (returning std::unique_ptr<T>) on first use.
    template <typename T, typename Make>
    T& GetOr(Make&& make) {
        const std::size_t id = SlotId<T>();
        if (id < _slots.size() && _slots[id]) return *static_cast<Holder<T>*>(_slots[id].get())->Value;
        std::unique_ptr<T> value = make();
        T& made = *value;
        Store(id, std::make_unique<Holder<T>>(std::move(value)));
        return made;
    }
    // T's slot, or null when it was not made.
    template <typename T>
    T* Find() const {
        const std::size_t id = SlotId<T>();
        if (id >= _slots.size() || !_slots[id]) return nullptr;
        return static_cast<Holder<T>*>(_slots[id].get())->Value.get();
    }
    // Destroys T's slot, if made; the next Get makes a new one.
    template <typename T>
    void Drop() {
        const std::size_t id = SlotId<T>();
        if (id >= _slots.size() || !_slots[id]) return;
        // Taken out first: the destructor may look the slot up again.
        std::unique_ptr<Slot> old = std::move(_slots[id]);
        std::erase(_order, id);
    }

    // Destroys every slot, newest first; slots made by a destructor meanwhile are destroyed too.
    void Clear() {
        while (!_order.empty()) {
            const std::size_t id = _order.back();
            _order.pop_back();
            std::unique_ptr<Slot> old = std::move(_slots[id]);
        }
    }
    bool Empty() const { return _order.empty(); }

private:
    struct Slot {
        virtual ~Slot() = default;
    };
    template <typename T>
    struct Holder : Slot {
        explicit Holder(std::unique_ptr<T> value) : Value(std::move(value)) {}
        std::unique_ptr<T> Value;
    };

    void Store(std::size_t id, std::unique_ptr<Slot> slot) {
        if (id >= _slots.size()) _slots.resize(id + 1);
        _slots[id] = std::move(slot);
        _order.push_back(id);
    }

    template <typename T>
    static std::size_t SlotId() {
        static const std::size_t id = NextSlotId().fetch_add(1);
        return id;
    }
    static std::atomic<std::size_t>& NextSlotId() {
        static std::atomic<std::size_t> next{0};
        return next;
    }
    static SessionState*& CurrentPointer() {
        static SessionState* current = nullptr;
        return current;
    }
    // Never destroyed: tools and the start of main may fill it, and exit must not run its slots'
    // destructors after the engine is gone.
    static SessionState& Fallback() {
        static SessionState* fallback = new SessionState();
        return *fallback;
    }

    std::vector<std::unique_ptr<Slot>> _slots; // by slot id
    std::vector<std::size_t> _order;           // ids in the order they were made
};
