#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A storage failure, with SQLite's own reason and the step that failed.
class StorageError : public std::runtime_error {
public:
    StorageError(const std::string& what, int code) : std::runtime_error(what), _code(code) {}
    int Code() const { return _code; }

private:
    int _code;
};

// One SQLite connection, used from one thread.
class SqliteDatabase {
public:
    // `vfs` empty: SQLite's default file layer.
    SqliteDatabase(const std::string& path, const std::string& vfs = {});
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void Exec(const std::string& sql);
    sqlite3* Handle() const { return _db; }
    int64_t Changes() const;
    std::string Message() const;

    class Statement {
    public:
        Statement(SqliteDatabase& db, std::string_view sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        Statement& Bind(int index, std::string_view text);
        Statement& Bind(int index, int64_t value);
        // True while a row is there.
        bool Step();
        void Run() { Step(); }
        std::string Text(int column) const;
        int64_t Int(int column) const;
        bool IsNull(int column) const;

    private:
        SqliteDatabase& _db;
        sqlite3_stmt* _stmt = nullptr;
    };

    // BEGIN IMMEDIATE ... COMMIT; rolled back when the scope is left without Commit().
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& db);
        ~Transaction();
        void Commit();

    private:
        SqliteDatabase& _db;
        bool _done = false;
    };

private:
    [[noreturn]] void Fail(const std::string& step, int code) const;

    sqlite3* _db = nullptr;
    std::string _path;
};

} // namespace Platform
