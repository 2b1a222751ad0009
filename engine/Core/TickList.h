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
