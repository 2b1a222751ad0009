#include "server/PostgresStorage.h"

#include "server/PostgresMailStore.h"

#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/SqliteDatabase.h"

#include <nlohmann/json.hpp>
#include <pqxx/pqxx>
#include <utility>

namespace Server {

namespace {

using Platform::BackendRefusal;
using Platform::StorageError;

// Each step brings the schema from version i to i + 1; a step is never changed once shipped.
const char* const Migrations[] = {
    "CREATE TABLE players(id TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE, entity_id TEXT NOT NULL,"
    " created_ms BIGINT NOT NULL, save_sequence BIGINT NOT NULL DEFAULT 0);"
    "CREATE TABLE entity_objects(player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL,"
    " json TEXT NOT NULL, PRIMARY KEY(player_id, name));"
    "CREATE TABLE player_data(player_id TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY(player_id, key));"
    "CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "CREATE TABLE used_codes(nonce TEXT PRIMARY KEY, used_ms BIGINT NOT NULL);"
    "CREATE TABLE quests(id BIGINT PRIMARY KEY, row_json TEXT NOT NULL);",
    // 1 -> 2: device accounts (the secret hashed) and their session epoch.
    "CREATE TABLE devices(id TEXT PRIMARY KEY, secret_hash TEXT NOT NULL,"
    " session_epoch BIGINT NOT NULL DEFAULT 0, created_ms BIGINT NOT NULL);",
};
// The constructor indexes Migrations by version up to SchemaVersion, so a step added without
// raising the constant, or the reverse, must not compile.
static_assert(std::size(Migrations) == PostgresStorage::SchemaVersion);

// Any number of server processes may start at once on a new database: one migrates, the others wait.
constexpr int64_t MigrationLock = 0x1d1e4c5a;

// SQLSTATE of a write on a node in recovery (a standby).
constexpr const char* ReadOnlyTransaction = "25006";

// Statements prepared on each connection: parsed and planned once, not every time.
const std::pair<const char*, const char*> Prepared[] = {
    {"put_object", "INSERT INTO entity_objects(player_id, name, json) VALUES($1,$2,$3)"
                   " ON CONFLICT(player_id, name) DO UPDATE SET json = excluded.json"},
    {"put_data", "INSERT INTO player_data(player_id, key, value) VALUES($1,$2,$3)"
                 " ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value"},
    // A whole save in one statement, so one round trip: the sequence moves on only when the save is
    // newer (the row lock puts two saves of a player in order), and only then are its objects and
    // data written; answers whether it was taken and the sequence stored before it.
    {"save", "WITH taken AS (UPDATE players SET save_sequence = $2 WHERE id = $1 AND save_sequence < $2 RETURNING id),"
             " objects AS (INSERT INTO entity_objects(player_id, name, json)"
             "  SELECT taken.id, o.key, o.value FROM taken, jsonb_each_text($3::jsonb) AS o"
             "  ON CONFLICT(player_id, name) DO UPDATE SET json = excluded.json),"
             " data AS (INSERT INTO player_data(player_id, key, value)"
             "  SELECT taken.id, d.key, d.value FROM taken, jsonb_each_text($4::jsonb) AS d"
             "  ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value)"
             " SELECT (SELECT count(*) FROM taken), (SELECT save_sequence FROM players WHERE id = $1)"},
};

// A map of texts as a JSON object, for jsonb_each_text.
std::string JsonObject(const std::map<std::string, std::string>& texts) { return nlohmann::json(texts).dump(); }

void PutObjects(pqxx::work& w, const std::string& player, const std::map<std::string, std::string>& objects) {
    for (const auto& [name, json] : objects) w.exec_prepared("put_object", player, name, json);
}

void PutData(pqxx::work& w, const std::string& player, const Platform::PlayerDataMap& data) {
    for (const auto& [key, value] : data) w.exec_prepared("put_data", player, key, value);
}

} // namespace

// Keeps the first message PostgreSQL sends while a call runs. Our statements send none, so one
// means something went wrong unseen: a commit whose wait for the synchronous standby was cancelled
// reports success with only a warning ("committed locally, but might not have been replicated").
class NoticeWatch final : public pqxx::errorhandler {
public:
    using pqxx::errorhandler::errorhandler;
    bool operator()(const char message[]) noexcept override {
        if (_first.empty()) _first = message;
        return true; // handlers registered before this one see it too
    }
    std::string Take() { return std::exchange(_first, {}); }

private:
    std::string _first;
};

struct PostgresStorage::Connection : pqxx::connection {
    explicit Connection(const std::string& uri) : pqxx::connection(uri) {
        for (const auto& [name, sql] : Prepared) prepare(name, sql); // sent on first use
    }
    NoticeWatch Notices{*this}; // a member, so it is gone before the connection it is on
};

template <typename F>
auto PostgresStorage::Run(const char* what, F&& body) {
    return RunIn<pqxx::work>(what, std::forward<F>(body));
}

template <typename F>
auto PostgresStorage::RunStatement(const char* what, F&& body) {
    return RunIn<pqxx::nontransaction>(what, std::forward<F>(body));
}

template <typename Transaction, typename F>
auto PostgresStorage::RunIn(const char* what, F&& body) {
    try {
        // A connection that broke is opened again here, so the server recovers when PostgreSQL does;
        // with several hosts in the address, libpq finds the one that takes writes now.
        if (!_conn || !_conn->is_open()) _conn = std::make_unique<Connection>(_uri);
        _conn->Notices.Take();
        Transaction w(*_conn);
        auto result = body(w);
        if (std::string notice = _conn->Notices.Take(); !notice.empty())
            throw StorageError(std::string(what) + ": PostgreSQL warned, so it is not acknowledged: " + notice, 0);
        return result;
    } catch (const pqxx::broken_connection& e) {
        _conn.reset();
        throw StorageError(std::string(what) + " failed: the connection to PostgreSQL broke: " + e.what(), 0);
    } catch (const pqxx::failure& e) {
        // A commit cut off (in doubt), a connection the server ended, or a node that no longer takes
        // writes (after a failover): the next call starts on a fresh connection.
        auto* sql = dynamic_cast<const pqxx::sql_error*>(&e);
        if (!_conn || !_conn->is_open() || (sql && sql->sqlstate() == ReadOnlyTransaction)) _conn.reset();
        throw StorageError(std::string(what) + " failed in PostgreSQL: " + e.what(), 0);
    }
}

PostgresStorage::PostgresStorage(const std::string& uri) : _uri(uri) {
    try {
        _conn = std::make_unique<Connection>(uri);
        pqxx::work w(*_conn);
        w.exec_params("SELECT pg_advisory_xact_lock($1)", MigrationLock);
        w.exec("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)");
        auto row = w.exec("SELECT version FROM schema_version");
        int current = row.empty() ? 0 : row[0][0].as<int>();
        if (row.empty()) w.exec("INSERT INTO schema_version(version) VALUES(0)");
        if (current > SchemaVersion)
            throw StorageError("the PostgreSQL database has schema version " + std::to_string(current) +
                                   ", newer than this build knows (" + std::to_string(SchemaVersion) +
                                   "); it is left untouched",
                               0);
        for (int v = current; v < SchemaVersion; ++v) w.exec(Migrations[v]);
        PostgresMailStore::CreateSchema(&w);
        w.exec_params("UPDATE schema_version SET version = $1", std::max(current, SchemaVersion));
        w.commit();
    } catch (const pqxx::failure& e) {
        // The address may carry a password: name the engine, not the address.
        throw StorageError(std::string("cannot open the PostgreSQL database: ") + e.what(), 0);
    }
}

// Defined here because unique_ptr needs the complete Connection type to delete it.
PostgresStorage::~PostgresStorage() = default;

Platform::MailStore& PostgresStorage::Mail() {
    if (!_mail)
        _mail = std::make_unique<PostgresMailStore>([this](const char* what, const PostgresMailStore::Work& body) {
            Run(what, [&](pqxx::work& w) {
                body(&w);
                return true;
            });
        });
    return *_mail;
}

// Uses up the nonce and finds or creates the player in one transaction. A refusal for a missing
// player also rolls back the nonce, so that code is not spent. The ids in fresh are used only when
// the account has no player yet.
Platform::LoginResult PostgresStorage::SignIn(const std::string& accountId, const std::string& nonce, int64_t nowMs,
                                              bool create, const NewPlayer& fresh) {
    return Run("signing in", [&](pqxx::work& w) {
        auto used =
            w.exec_params("INSERT INTO used_codes(nonce, used_ms) VALUES($1,$2) ON CONFLICT DO NOTHING", nonce, nowMs);
        // No affected row means the nonce was already stored. If another transaction is inserting
        // the same nonce, PostgreSQL makes this insert wait for its outcome, so two sign-ins
        // cannot both spend one code.
        if (used.affected_rows() == 0)
            throw BackendRefusal(BackendRefusal::Kind::NotSignedIn,
                                 "the server authorisation code is refused (already used)");
        Platform::LoginResult result;
        auto found = w.exec_params("SELECT id, entity_id FROM players WHERE account_id = $1", accountId);
        if (!found.empty()) {
            result.PlayerId = found[0][0].as<std::string>();
            result.Entity = {found[0][1].as<std::string>(), "title_player_account"};
        } else {
            if (!create) throw BackendRefusal(BackendRefusal::Kind::NotFound, "no player for this account");
            result.PlayerId = fresh.PlayerId;
            result.Entity = {fresh.EntityId, "title_player_account"};
            result.NewlyCreated = true;
            w.exec_params("INSERT INTO players(id, account_id, entity_id, created_ms) VALUES($1,$2,$3,$4)",
                          result.PlayerId, accountId, result.Entity.Id, nowMs);
        }
        w.commit();
        return result;
    });
}

void PostgresStorage::AddDevice(const std::string& deviceId, const std::string& secretHash, int64_t nowMs) {
    Run("adding a device", [&](pqxx::work& w) {
        w.exec_params("INSERT INTO devices(id, secret_hash, created_ms) VALUES($1,$2,$3)", deviceId, secretHash, nowMs);
        w.commit();
        return true;
    });
}

std::optional<Platform::BackendStorage::Device> PostgresStorage::FindDevice(const std::string& deviceId) {
    return Run("finding a device", [&](pqxx::work& w) -> std::optional<Device> {
        auto row = w.exec_params("SELECT secret_hash, session_epoch FROM devices WHERE id = $1", deviceId);
        w.commit();
        if (row.empty()) return std::nullopt;
        return Device{row[0][0].as<std::string>(), row[0][1].as<int64_t>()};
    });
}

Platform::LoginResult PostgresStorage::SignInDevice(const std::string& deviceId, int64_t nowMs, bool create,
                                                    const NewPlayer& fresh) {
    return Run("signing in", [&](pqxx::work& w) {
        const std::string account = DeviceAccount(deviceId);
        // Two first sign-ins of one device at once, on two servers: one row is made, both find it.
        if (create)
            w.exec_params("INSERT INTO players(id, account_id, entity_id, created_ms) VALUES($1,$2,$3,$4)"
                          " ON CONFLICT(account_id) DO NOTHING",
                          fresh.PlayerId, account, fresh.EntityId, nowMs);
        auto found = w.exec_params("SELECT id, entity_id FROM players WHERE account_id = $1", account);
        if (found.empty()) throw BackendRefusal(BackendRefusal::Kind::NotFound, "no player for this account");
        Platform::LoginResult result;
        result.PlayerId = found[0][0].as<std::string>();
        result.Entity = {found[0][1].as<std::string>(), "title_player_account"};
        result.NewlyCreated = result.PlayerId == fresh.PlayerId;
        w.commit();
        return result;
    });
}

bool PostgresStorage::AdvanceSessionEpoch(const std::string& deviceId, int64_t from) {
    return Run("revoking sessions", [&](pqxx::work& w) {
        auto moved =
            w.exec_params("UPDATE devices SET session_epoch = session_epoch + 1 WHERE id = $1 AND session_epoch = $2",
                          deviceId, from);
        w.commit();
        return moved.affected_rows() == 1;
    });
}

// Only reads, so ending without a commit loses nothing.
bool PostgresStorage::PlayerExists(const std::string& playerId) {
    return Run("finding a player",
               [&](pqxx::work& w) { return !w.exec_params("SELECT 1 FROM players WHERE id = $1", playerId).empty(); });
}

// An unknown player is not an error: the result has no objects and SaveSequence keeps its initial
// value. Share locks let several readers in together but hold off the FOR UPDATE in WriteSnapshot.
Platform::EntityObjectsResult PostgresStorage::GetEntityObjects(const std::string& playerId) {
    return Run("reading entity objects", [&](pqxx::work& w) {
        Platform::EntityObjectsResult result;
        // The row lock in share mode keeps a save from landing between the two reads.
        auto seq = w.exec_params("SELECT save_sequence FROM players WHERE id = $1 FOR SHARE", playerId);
        if (!seq.empty()) result.SaveSequence = seq[0][0].as<int64_t>();
        for (const auto& row : w.exec_params("SELECT name, json FROM entity_objects WHERE player_id = $1", playerId))
            result.Objects[row[0].as<std::string>()] = row[1].as<std::string>();
        w.commit();
        return result;
    });
}

// Stands outside the save order: save_sequence is neither checked nor raised.
void PostgresStorage::SetEntityObjects(const std::string& playerId, const std::map<std::string, std::string>& objects) {
    Run("writing entity objects", [&](pqxx::work& w) {
        PutObjects(w, playerId, objects);
        w.commit();
        return true;
    });
}

// An unknown player and a player without data both give an empty map.
Platform::PlayerDataMap PostgresStorage::GetPlayerData(const std::string& playerId) {
    return Run("reading player data", [&](pqxx::work& w) {
        Platform::PlayerDataMap result;
        for (const auto& row : w.exec_params("SELECT key, value FROM player_data WHERE player_id = $1", playerId))
            result[row[0].as<std::string>()] = row[1].as<std::string>();
        w.commit();
        return result;
    });
}

void PostgresStorage::UpdatePlayerData(const std::string& playerId, const Platform::PlayerDataMap& data) {
    Run("writing player data", [&](pqxx::work& w) {
        PutData(w, playerId, data);
        w.commit();
        return true;
    });
}

void PostgresStorage::WriteSnapshot(const std::string& playerId, const Platform::SnapshotWrite& write) {
    // One statement commits by itself: no BEGIN and COMMIT around it.
    RunStatement("writing a save", [&](pqxx::nontransaction& w) {
        auto row = w.exec_prepared("save", playerId, write.Sequence, JsonObject(write.Objects),
                                   JsonObject(write.PlayerData))[0];
        if (row[1].is_null()) throw BackendRefusal(BackendRefusal::Kind::NotFound, "there is no such player");
        if (row[0].as<int64_t>() == 0) throw BackendRefusal::StaleSave(write.Sequence, row[1].as<int64_t>());
        return true;
    });
}

Platform::TitleDataResult PostgresStorage::GetTitleData() {
    return Run("reading title data", [&](pqxx::work& w) {
        Platform::TitleDataResult result;
        for (const auto& row : w.exec("SELECT key, value FROM title_data")) {
            // Data stays unset when the table is empty and is created with the first row.
            if (!result.Data) result.Data.emplace();
            (*result.Data)[row[0].as<std::string>()] = row[1].as<std::string>();
        }
        w.commit();
        return result;
    });
}

// Without quests the quest table is left alone; an empty list clears it.
void PostgresStorage::PublishTitleData(const std::string& key, const std::string& value,
                                       const std::optional<std::vector<QuestRow>>& quests) {
    Run("publishing title data", [&](pqxx::work& w) {
        w.exec_params("INSERT INTO title_data(key, value) VALUES($1,$2)"
                      " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      key, value);
        if (quests) {
            // Quests dropped from the new list must disappear, which the upserts alone would not
            // do. Other connections see the old rows until the commit. If an id occurs twice in
            // the list, the later row wins.
            w.exec("DELETE FROM quests");
            for (const auto& row : *quests)
                w.exec_params("INSERT INTO quests(id, row_json) VALUES($1,$2)"
                              " ON CONFLICT(id) DO UPDATE SET row_json = excluded.row_json",
                              row.Id, row.Json);
        }
        w.commit();
        return true;
    });
}

std::optional<std::string> PostgresStorage::FindQuest(int64_t id) {
    return Run("reading a quest", [&](pqxx::work& w) -> std::optional<std::string> {
        auto row = w.exec_params("SELECT row_json FROM quests WHERE id = $1", id);
        // The result is already held on the client, so it can still be read after the commit.
        w.commit();
        if (row.empty()) return std::nullopt;
        return row[0][0].as<std::string>();
    });
}

} // namespace Server
