#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Data/Utils/DbErrors.h"

// The first table of the login list that failed to load, and why.
class StaticTableLoadError : public DbError {
public:
    StaticTableLoadError(std::string table, const std::string& cause)
        : DbError("static table " + table + " failed to load: " + cause), _table(std::move(table)) {}
    const std::string& Table() const { return _table; }

private:
    std::string _table;
};

class StaticTables {
public:
    // Loads the 39 tables of the login scene in order. On the first failure it logs the table's name and the
    // cause, loads nothing further, and throws StaticTableLoadError.
    static void LoadAll();
    // The class names of those tables, in load order.
    static std::vector<std::string_view> LoadOrder();
};
