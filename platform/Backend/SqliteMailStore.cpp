#include "platform/Backend/SqliteMailStore.h"

#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/MailJson.h"
#include "platform/Backend/MailRow.h"
#include "platform/Backend/MailSql.h"
#include "platform/Backend/SqliteDatabase.h"

namespace Platform {

namespace {

Mail Row(const SqliteDatabase::Statement& s, int64_t nowMs) {
    return MailFromRow(
        nowMs, [&](int c) { return s.Text(c); }, [&](int c) { return s.Int(c); });
}

} // namespace

void SqliteMailStore::CreateSchema(SqliteDatabase& db) {
    SqliteDatabase::Transaction t(db);
    db.Exec("CREATE TABLE IF NOT EXISTS mails(id INTEGER PRIMARY KEY AUTOINCREMENT,"
            " to_player TEXT REFERENCES players(id), title TEXT NOT NULL, body TEXT NOT NULL,"
            " attachments TEXT NOT NULL, sent_ms INTEGER NOT NULL, starts_ms INTEGER NOT NULL,"
            " expires_ms INTEGER NOT NULL);"
            "CREATE INDEX IF NOT EXISTS mails_by_player ON mails(to_player, expires_ms);"
            "CREATE TABLE IF NOT EXISTS mail_marks(player_id TEXT NOT NULL REFERENCES players(id),"
            " mail_id INTEGER NOT NULL REFERENCES mails(id), read_ms INTEGER, claimed_ms INTEGER,"
            " PRIMARY KEY(player_id, mail_id));");
    t.Commit();
}

int64_t SqliteMailStore::Send(const MailDraft& draft, int64_t nowMs) {
    auto writing = _writing();
    SqliteDatabase::Transaction t(_db);
    SqliteDatabase::Statement add(_db, MailSql::Send);
    add.Bind(1, draft.ToPlayer)
        .Bind(2, draft.Title)
        .Bind(3, draft.Text)
        .Bind(4, MailJson::Attachments(draft.Attachments))
        .Bind(5, nowMs)
        .Bind(6, draft.StartsMs)
        .Bind(7, draft.ExpiresMs);
    if (!add.Step()) throw StorageError("the new mail's id did not come back", 0);
    int64_t id = add.Int(0);
    while (add.Step()) {}
    t.Commit();
    return id;
}

MailList SqliteMailStore::List(const std::string& playerId, int64_t nowMs) {
    SqliteDatabase::Statement rows(_db, MailSql::List);
    rows.Bind(1, playerId)
        .Bind(2, nowMs)
        .Bind(3, nowMs - MailLimits::ClaimedGraceMs)
        .Bind(4, static_cast<int64_t>(MailLimits::MaxListed));
    MailList out;
    while (rows.Step()) out.push_back(Row(rows, nowMs));
    return out;
}

Mail SqliteMailStore::Find(const std::string& playerId, int64_t id, int64_t nowMs) {
    SqliteDatabase::Statement one(_db, MailSql::One);
    one.Bind(1, playerId).Bind(2, nowMs).Bind(3, nowMs - MailLimits::ClaimedGraceMs).Bind(4, id);
    if (!one.Step())
        throw BackendRefusal(BackendRefusal::Kind::NotFound,
                             "there is no mail " + std::to_string(id) + " in this player's mailbox (or it expired)");
    return Row(one, nowMs);
}

MailList SqliteMailStore::Claim(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) {
    auto writing = _writing();
    SqliteDatabase::Transaction t(_db);
    MailList out;
    for (int64_t id : ids) {
        Mail m = Find(playerId, id, nowMs);
        SqliteDatabase::Statement mark(_db, MailSql::MarkClaimed);
        mark.Bind(1, playerId).Bind(2, id).Bind(3, nowMs).Run();
        m.Read = m.Claimed = true;
        out.push_back(std::move(m));
    }
    t.Commit();
    return out;
}

void SqliteMailStore::MarkRead(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) {
    auto writing = _writing();
    SqliteDatabase::Transaction t(_db);
    for (int64_t id : ids) {
        Find(playerId, id, nowMs);
        SqliteDatabase::Statement mark(_db, MailSql::MarkRead);
        mark.Bind(1, playerId).Bind(2, id).Bind(3, nowMs).Run();
    }
    t.Commit();
}

} // namespace Platform
