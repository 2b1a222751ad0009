#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/Utils/DbUserError.h"

// The table of one record class: the records in the order they were given, and an index by Id.
template <typename T, typename U>
struct DbUserTable {
    std::vector<std::unique_ptr<T>> Order;
    std::unordered_map<U, T*> ById;
};

// Builds a record table from a list of records; without a list, from the class's initial records.
template <typename T, typename U>
class DbUserParser {
public:
    using List = std::vector<std::unique_ptr<T>>;

    DbUserTable<T, U> GetDataAsDictionary(std::optional<List> list) const {
        if (!list) list = T::GetInitials();
        DbUserTable<T, U> table;
        table.ById.reserve(list->size());
        for (auto& record : *list) {
            if (!record) throw DbUserError(std::string(T::ClassName()) + ": the list holds an empty record");
            auto [it, added] = table.ById.emplace(record->Id(), record.get());
            if (!added) throw DbUserError(std::string(T::ClassName()) + ": duplicate Id " + KeyText(record->Id()));
            table.Order.push_back(std::move(record));
        }
        return table;
    }

    static std::string KeyText(const U& key) {
        if constexpr (std::is_integral_v<U>)
            return std::to_string(key);
        else
            return std::to_string(static_cast<int64_t>(key));
    }
};
