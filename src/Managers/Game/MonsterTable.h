#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Monster;

// The field's live monsters by Id, walked in insertion order (which decides ties between equally
// near monsters). Lookup by Id is a direct index; adding and removing allocate nothing once the
// capacity is reached (it is reserved up front). Ids run 0 .. MaxId.
class MonsterTable {
public:
    struct Entry {
        int32_t Id;
        Monster* Value;
    };

    explicit MonsterTable(int32_t maxId, size_t reserve = 256);

    // False (and nothing changes) when the Id is out of range or already held.
    bool Add(int32_t id, Monster* monster);
    // False when the Id is not held. Keeps the order of the others.
    bool Remove(int32_t id);
    Monster* Find(int32_t id) const;
    bool Contains(int32_t id) const { return Find(id) != nullptr; }
    void Clear();

    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    const Entry& At(size_t index) const { return _entries[index]; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    // Id -> index in _entries, or -1.
    std::vector<int32_t> _index;
};
