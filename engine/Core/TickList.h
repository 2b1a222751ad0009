#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Engine {

// The members an engine system advances each frame. Members may join or leave while the list
// is walked: one that leaves is skipped from then on, one that joins is first visited by the
// next walk. Never allocates once grown.
template <class T>
class TickList {
public:
    void Add(T* item) { _items.push_back(item); }
    // Keeps the list ordered by less; not while the list is walked (indices would shift).
    template <class Less>
    void InsertSorted(T* item, Less less) {
        _items.insert(std::upper_bound(_items.begin(), _items.end(), item, less), item);
    }
    // Drops the members pred picks, and any holes; waits while the list is walked.
    template <class Pred>
    void EraseIf(Pred pred) {
        if (_walking > 0) return;
        std::erase_if(_items, [&](T* item) { return item == nullptr || pred(item); });
        _holes = false;
    }
    void Remove(T* item) {
        auto it = std::find(_items.begin(), _items.end(), item);
        if (it == _items.end()) return;
        if (_walking > 0) {
            *it = nullptr;
            _holes = true;
        } else {
            _items.erase(it);
        }
    }
    template <class Fn>
    void ForEach(Fn&& fn) {
        ++_walking;
        std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* item = _items[i]) fn(item);
        if (--_walking == 0 && _holes) {
            std::erase(_items, nullptr);
            _holes = false;
        }
    }
    std::size_t Size() const {
        return _items.size() - static_cast<std::size_t>(std::count(_items.begin(), _items.end(), nullptr));
    }
    const std::vector<T*>& Items() const { return _items; } // may hold nulls while walked

private:
    std::vector<T*> _items;
    int _walking = 0;
    bool _holes = false;
};

} // namespace Engine
