/*
 * Wraps the SQLite C interface so that failures become StorageError and handles are released by
 * destructors. A SqliteDatabase owns the connection; a Statement or Transaction refers to it and
 * must end before it does. A statement is prepared, bound from index 1, then stepped, while its
 * columns are read from index 0.
 */
#include "platform/Backend/SqliteDatabase.h"

#include <sqlite3.h>

namespace Platform {

SqliteDatabase::SqliteDatabase(const std::string& path, const std::string& vfs) : _path(path) {
    // NOMUTEX drops SQLite's lock on the connection, so two threads must not use it at once.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(path.c_str(), &_db, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (rc != SQLITE_OK) {
        std::string reason = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        // A failed open usually still yields a handle, and the destructor does not run when the
        // constructor throws, so it is closed here. Closing null does nothing.
        sqlite3_close(_db);
        _db = nullptr;
        throw StorageError("cannot open the database " + path + ": " + reason, rc);
    }
    // Later failures carry the detailed code, for example 1034 (a failed fsync) instead of the
    // plain I/O error 10.
    sqlite3_extended_result_codes(_db, 1);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_db); }

void SqliteDatabase::Fail(const std::string& step, int code) const {
    throw StorageError(step + " failed in " + _path + ": " + sqlite3_errmsg(_db), code);
}

void SqliteDatabase::Exec(const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        std::string reason = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw StorageError("'" + sql + "' failed in " + _path + ": " + reason, rc);
    }
}

int64_t SqliteDatabase::Changes() const { return sqlite3_changes64(_db); }
std::string SqliteDatabase::Message() const { return sqlite3_errmsg(_db); }

SqliteDatabase::Statement::Statement(SqliteDatabase& db, std::string_view sql) : _db(db) {
    // Compiles only the first statement in the text; SQL with several statements has to go through
    // Exec.
    int rc = sqlite3_prepare_v2(db._db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr);
    if (rc != SQLITE_OK) db.Fail("preparing '" + std::string(sql) + "'", rc);
}

SqliteDatabase::Statement::~Statement() { sqlite3_finalize(_stmt); }

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Step.
    int rc = sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) _db.Fail("binding a value", rc);
    return *this;
}

SqliteDatabase::Statement& SqliteDatabase::Statement::Bind(int index, int64_t value) {
    int rc = sqlite3_bind_int64(_stmt, index, value);
    if (rc != SQLITE_OK) _db.Fail("binding a value", rc);
    return *this;
}

bool SqliteDatabase::Statement::Step() {
    int rc = sqlite3_step(_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    _db.Fail(std::string("'") + sqlite3_sql(_stmt) + "'", rc);
}

// NULL reads as an empty string; IsNull tells the two apart. The explicit length keeps embedded
// zero bytes.
std::string SqliteDatabase::Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(_stmt, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(_stmt, column)));
}

int64_t SqliteDatabase::Statement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }
bool SqliteDatabase::Statement::IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

// IMMEDIATE takes the write lock at once, so what is read inside cannot be changed by another
// writer before the commit.
SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : _db(db) { _db.Exec("BEGIN IMMEDIATE"); }

SqliteDatabase::Transaction::~Transaction() {
    // After a failed COMMIT SQLite may already have rolled back; a second rollback is harmless.
    if (!_done) sqlite3_exec(_db._db, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::Commit() {
    _db.Exec("COMMIT");
    // Reached only if COMMIT succeeded; otherwise Exec throws and the destructor rolls back.
    _done = true;
}

} // namespace Platform
