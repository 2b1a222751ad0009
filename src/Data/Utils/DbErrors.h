#pragma once

#include <stdexcept>
#include <string>

// Failures of the static tables. All of them carry a message that names the table.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Get of a key the table does not hold.
class DbKeyNotFoundError : public DbError {
public:
    DbKeyNotFoundError(const std::string& table, const std::string& key)
        : DbError(table + ": no record with Id " + key), _table(table), _key(key) {}
    const std::string& Table() const { return _table; }
    const std::string& Key() const { return _key; }

private:
    std::string _table;
    std::string _key;
};

// A lookup before the table was loaded.
class DbNotLoadedError : public DbError {
public:
    explicit DbNotLoadedError(const std::string& table) : DbError(table + ": the table is not loaded") {}
};

// A level, step or grade outside what a table operation accepts.
class DbArgumentOutOfRangeError : public DbError {
public:
    DbArgumentOutOfRangeError(const std::string& operation, const std::string& paramName, const std::string& detail)
        : DbError(operation + ": argument \"" + paramName + "\" " + detail), _paramName(paramName) {}
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

// A table asset that is missing, cannot be decoded, or holds a key twice.
class DbLoadError : public DbError {
public:
    using DbError::DbError;
};

// A text of a record (skill script, reward text) that does not read.
class DbTextFormatError : public DbError {
public:
    using DbError::DbError;
};
