/*
 * Stores entries densely in insertion order and finds them through _index, which Add, Remove and
 * Clear must keep in step with _entries.
 */
#include "Managers/Game/MonsterTable.h"

#include <cstddef>

MonsterTable::MonsterTable(int32_t maxId, size_t reserve) : _index(static_cast<size_t>(maxId) + 1, -1) {
    _entries.reserve(reserve);
}

bool MonsterTable::Add(int32_t id, Monster* monster) {
    if (id < 0 || static_cast<size_t>(id) >= _index.size() || _index[id] >= 0 || monster == nullptr) return false;
    _index[id] = static_cast<int32_t>(_entries.size());
    _entries.push_back({id, monster});
    return true;
}

bool MonsterTable::Remove(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= _index.size() || _index[id] < 0) return false;
    const size_t at = static_cast<size_t>(_index[id]);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    _index[id] = -1;
    // Entries behind the gap moved down by one: removing 8 from Ids 5, 8, 3 takes 3 from index 2
    // to 1.
    for (size_t i = at; i < _entries.size(); ++i) _index[_entries[i].Id] = static_cast<int32_t>(i);
    return true;
}

Monster* MonsterTable::Find(int32_t id) const {
    if (id < 0 || static_cast<size_t>(id) >= _index.size() || _index[id] < 0) return nullptr;
    return _entries[_index[id]].Value;
}

void MonsterTable::Clear() {
    // Resets just the held Ids, so it must run before the entries are dropped.
    for (const Entry& e : _entries) _index[e.Id] = -1;
    _entries.clear();
}
