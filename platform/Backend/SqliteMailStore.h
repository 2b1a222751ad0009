#pragma once

#include "platform/Backend/MailStore.h"

#include <functional>
#include <mutex>

namespace Platform {

class SqliteDatabase;

// Mail in the SQLite store, on its connection. Its tables keep a schema of their own beside the
// store's (made when missing), so mail needs no step of the store's migrations.
class SqliteMailStore final : public MailStore {
public:
    // `writing`: the store's guard, taken around every write (its lock and its file check).
    SqliteMailStore(SqliteDatabase& db, std::function<std::unique_lock<std::mutex>()> writing)
        : _db(db), _writing(std::move(writing)) {}
    static void CreateSchema(SqliteDatabase& db);

    int64_t Send(const MailDraft& draft, int64_t nowMs) override;
    MailList List(const std::string& playerId, int64_t nowMs) override;
    MailList Claim(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) override;
    void MarkRead(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) override;

private:
    Mail Find(const std::string& playerId, int64_t id, int64_t nowMs);

    SqliteDatabase& _db;
    std::function<std::unique_lock<std::mutex>()> _writing;
};

} // namespace Platform
