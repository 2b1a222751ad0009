#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/DbErrors.h"

// Key text for messages: the member name for enumeration keys, the number otherwise.
template <typename U>
std::string DbKeyText(U key) {
    if constexpr (ReflectedEnum<U>)
        return EnumToText(key);
    else
        return std::to_string(key);
}

// The records of one table in asset order, with an index by Id.
template <typename T, typename U>
class DbDictionary {
public:
    DbDictionary() = default;

    // Throws DbLoadError if two records share an Id.
    explicit DbDictionary(std::vector<T> records) : _records(std::move(records)) {
        _index.reserve(_records.size());
        for (std::size_t i = 0; i < _records.size(); ++i) {
            if (!_index.emplace(_records[i].Id, i).second)
                throw DbLoadError(std::string(T::TableName) + ": two records with Id " + DbKeyText(_records[i].Id));
        }
    }

    const T* Find(U key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_records[it->second];
    }
    const std::vector<T>& Records() const { return _records; }
    // Derived members are filled in place after loading; keys must not change.
    std::vector<T>& MutableRecords() { return _records; }

private:
    std::vector<T> _records;
    std::unordered_map<U, std::size_t> _index;
};
