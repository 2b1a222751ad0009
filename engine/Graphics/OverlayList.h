#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace Engine {

class Renderer;

// The screen pictures drawn over the world, lowest order first, equal orders in the order they
// were added. Adding costs the log of the distinct orders, removing is constant: a crowd of damage
// numbers comes and goes every frame. Ids carry a generation, so a stale one removes nothing.
class OverlayList {
public:
    using Id = std::uint64_t; // never 0
    using Draw = std::function<void(Renderer&, float scale)>;

    Id Add(int order, Draw draw);
    void Remove(Id id);
    bool Contains(Id id) const;
    std::size_t Count() const { return _count; }

    // Draws every overlay in order. One added meanwhile waits for the next pass; one removed
    // meanwhile is not drawn, and its callback lives until the pass ends (it may remove itself).
    void DrawAll(Renderer& renderer, float scale);

    void Clear();

private:
    struct Slot {
        Draw Callback;
        int Order = 0;
        std::uint32_t Generation = 1;
        std::int32_t Prev = -1;
        std::int32_t Next = -1;
        bool Live = false;
    };
    // The slot of a live id, or -1.
    std::int32_t Find(Id id) const;
    void Free(std::int32_t index);

    // A deque: a callback running while another is added does not move.
    std::deque<Slot> _slots;
    std::vector<std::int32_t> _free;
    std::int32_t _head = -1;
    // The last slot of each order, where the next of that order goes.
    std::map<int, std::int32_t> _lastOfOrder;
    std::size_t _count = 0;
    int _drawing = 0;
    std::vector<Id> _pass;
    std::vector<std::int32_t> _freeAfterPass;
};

} // namespace Engine
