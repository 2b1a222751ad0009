#include "server/PostgresMailStore.h"

#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/MailJson.h"
#include "platform/Backend/MailRow.h"
#include "platform/Backend/MailSql.h"

#include <pqxx/pqxx>

namespace Server {

namespace {

using Platform::Mail;
using Platform::MailLimits;
using Platform::MailList;

Mail Row(const pqxx::row& r, int64_t nowMs) {
    return Platform::MailFromRow(
        nowMs, [&](int c) { return r[c].as<std::string>(); }, [&](int c) { return r[c].as<int64_t>(); });
}

pqxx::work& W(void* work) { return *static_cast<pqxx::work*>(work); }

Mail Find(pqxx::work& w, const std::string& playerId, int64_t id, int64_t nowMs) {
    auto rows = w.exec_params(Platform::MailSql::One, playerId, nowMs, nowMs - MailLimits::ClaimedGraceMs, id);
    if (rows.empty())
        throw Platform::BackendRefusal(Platform::BackendRefusal::Kind::NotFound,
                                       "there is no mail " + std::to_string(id) +
                                           " in this player's mailbox (or it expired)");
    return Row(rows[0], nowMs);
}

} // namespace

void PostgresMailStore::CreateSchema(void* work) {
    W(work).exec("CREATE TABLE IF NOT EXISTS mails(id BIGSERIAL PRIMARY KEY, to_player TEXT REFERENCES players(id),"
                 " title TEXT NOT NULL, body TEXT NOT NULL, attachments TEXT NOT NULL, sent_ms BIGINT NOT NULL,"
                 " starts_ms BIGINT NOT NULL, expires_ms BIGINT NOT NULL);"
                 "CREATE INDEX IF NOT EXISTS mails_by_player ON mails(to_player, expires_ms);"
                 "CREATE TABLE IF NOT EXISTS mail_marks(player_id TEXT NOT NULL REFERENCES players(id),"
                 " mail_id BIGINT NOT NULL REFERENCES mails(id), read_ms BIGINT, claimed_ms BIGINT,"
                 " PRIMARY KEY(player_id, mail_id));");
}

int64_t PostgresMailStore::Send(const Platform::MailDraft& draft, int64_t nowMs) {
    int64_t id = 0;
    _run("sending mail", [&](void* work) {
        auto row = W(work).exec_params1(Platform::MailSql::Send, draft.ToPlayer, draft.Title, draft.Text,
                                        Platform::MailJson::Attachments(draft.Attachments), nowMs, draft.StartsMs,
                                        draft.ExpiresMs);
        id = row[0].as<int64_t>();
        W(work).commit();
    });
    return id;
}

MailList PostgresMailStore::List(const std::string& playerId, int64_t nowMs) {
    MailList out;
    _run("listing mail", [&](void* work) {
        for (const auto& r : W(work).exec_params(Platform::MailSql::List, playerId, nowMs,
                                                 nowMs - MailLimits::ClaimedGraceMs,
                                                 static_cast<int64_t>(MailLimits::MaxListed)))
            out.push_back(Row(r, nowMs));
        W(work).commit();
    });
    return out;
}

MailList PostgresMailStore::Claim(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) {
    MailList out;
    _run("claiming mail", [&](void* work) {
        out.clear();
        for (int64_t id : ids) {
            Mail m = Find(W(work), playerId, id, nowMs);
            W(work).exec_params(Platform::MailSql::MarkClaimed, playerId, id, nowMs);
            m.Read = m.Claimed = true;
            out.push_back(std::move(m));
        }
        W(work).commit();
    });
    return out;
}

void PostgresMailStore::MarkRead(const std::string& playerId, const std::vector<int64_t>& ids, int64_t nowMs) {
    _run("marking mail read", [&](void* work) {
        for (int64_t id : ids) {
            Find(W(work), playerId, id, nowMs);
            W(work).exec_params(Platform::MailSql::MarkRead, playerId, id, nowMs);
        }
        W(work).commit();
    });
}

} // namespace Server
