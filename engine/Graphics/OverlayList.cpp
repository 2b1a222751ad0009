#include "engine/Graphics/OverlayList.h"

#include <iterator>

namespace Engine {

namespace {
std::uint32_t IndexOf(OverlayList::Id id) { return static_cast<std::uint32_t>(id & 0xFFFFFFFFu) - 1; }
std::uint32_t GenerationOf(OverlayList::Id id) { return static_cast<std::uint32_t>(id >> 32); }
OverlayList::Id MakeId(std::uint32_t generation, std::int32_t index) {
    return (static_cast<OverlayList::Id>(generation) << 32) | (static_cast<OverlayList::Id>(index) + 1);
}
} // namespace

OverlayList::Id OverlayList::Add(int order, Draw draw) {
    std::int32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::int32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    slot.Callback = std::move(draw);
    slot.Order = order;
    slot.Live = true;

    // After the last of the greatest order not above this one; first when there is none.
    std::int32_t after = -1;
    auto it = _lastOfOrder.upper_bound(order);
    if (it != _lastOfOrder.begin()) after = std::prev(it)->second;
    slot.Prev = after;
    slot.Next = after >= 0 ? _slots[after].Next : _head;
    if (slot.Next >= 0) _slots[slot.Next].Prev = index;
    if (after >= 0)
        _slots[after].Next = index;
    else
        _head = index;
    _lastOfOrder[order] = index;
    ++_count;
    return MakeId(slot.Generation, index);
}

std::int32_t OverlayList::Find(Id id) const {
    if (id == 0) return -1;
    const std::uint32_t index = IndexOf(id);
    if (index >= _slots.size()) return -1;
    const Slot& slot = _slots[index];
    return slot.Live && slot.Generation == GenerationOf(id) ? static_cast<std::int32_t>(index) : -1;
}

bool OverlayList::Contains(Id id) const { return Find(id) >= 0; }

void OverlayList::Remove(Id id) {
    const std::int32_t index = Find(id);
    if (index < 0) return;
    Slot& slot = _slots[index];
    auto last = _lastOfOrder.find(slot.Order);
    if (last->second == index) {
        if (slot.Prev >= 0 && _slots[slot.Prev].Order == slot.Order)
            last->second = slot.Prev;
        else
            _lastOfOrder.erase(last);
    }
    if (slot.Prev >= 0)
        _slots[slot.Prev].Next = slot.Next;
    else
        _head = slot.Next;
    if (slot.Next >= 0) _slots[slot.Next].Prev = slot.Prev;
    slot.Prev = slot.Next = -1;
    slot.Live = false;
    ++slot.Generation;
    --_count;
    // The callback may be the one running now.
    if (_drawing > 0)
        _freeAfterPass.push_back(index);
    else
        Free(index);
}

void OverlayList::Free(std::int32_t index) {
    _slots[index].Callback = nullptr;
    _free.push_back(index);
}

void OverlayList::DrawAll(Renderer& renderer, float scale) {
    // A pass inside a pass (an overlay drawing a whole frame) keeps its own list.
    std::vector<Id> nested;
    std::vector<Id>& pass = _drawing == 0 ? _pass : nested;
    pass.clear();
    for (std::int32_t i = _head; i >= 0; i = _slots[i].Next) pass.push_back(MakeId(_slots[i].Generation, i));
    ++_drawing;
    for (Id id : pass) {
        const std::int32_t index = Find(id);
        if (index >= 0) _slots[index].Callback(renderer, scale);
    }
    if (--_drawing == 0) {
        for (std::int32_t index : _freeAfterPass) Free(index);
        _freeAfterPass.clear();
    }
}

void OverlayList::Clear() {
    for (std::int32_t i = _head; i >= 0;) {
        const std::int32_t next = _slots[i].Next;
        Remove(MakeId(_slots[i].Generation, i));
        i = next;
    }
}

} // namespace Engine
