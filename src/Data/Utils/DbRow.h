#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "Data/Utils/DbDictionary.h"
#include "Data/Utils/DbErrors.h"

// A row of the static table T kept across calls: its key, with the row found for it while the
// table stays the same load. After a reload (or a new session) the row is looked up again by key,
// so a holder never reads a freed row. T is a DbModel table keyed by K; it may be incomplete where
// a DbRow member is declared.
template <typename T, typename K = int32_t>
class DbRow {
public:
    using Key = K;

    DbRow() = default;
    // The row of `row.Id` in the current table.
    explicit DbRow(const T& row) : _key(row.Id), _row(&row), _generation(T::Generation()), _set(true) {}

    // The row, found again if the table was reloaded; throws DbKeyNotFoundError if the table no
    // longer has the key, std::logic_error if nothing was kept.
    const T& Get() const {
        if (const T* row = Find()) return *row;
        if (!_set) throw std::logic_error(std::string(T::TableName) + ": no row kept");
        throw DbKeyNotFoundError(std::string(T::TableName), DbKeyText(_key));
    }
    // The row, or null when nothing is kept or the reloaded table lacks the key.
    const T* Find() const {
        if (!_set) return nullptr;
        const uint64_t generation = T::Generation();
        if (generation != _generation) {
            _row = T::IsLoaded() ? T::Find(_key) : nullptr;
            _generation = generation;
        }
        return _row;
    }
    const T& operator*() const { return Get(); }
    const T* operator->() const { return &Get(); }

    bool IsSet() const { return _set; }
    const Key& KeyOf() const { return _key; }

private:
    Key _key{};
    mutable const T* _row = nullptr;
    mutable uint64_t _generation = 0;
    bool _set = false;
};
