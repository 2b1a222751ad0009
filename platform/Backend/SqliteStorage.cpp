#include "platform/Backend/SqliteStorage.h"

#include "platform/Backend/BackendRefusal.h"
#include "platform/Backend/SqliteDatabase.h"

#include <iterator>
#include <sys/stat.h>

namespace Platform {

namespace {

// Each step brings the schema from version i to i + 1; a step is never changed once shipped.
const char* const Migrations[] = {
    // 0 -> 1: players and their saved data, title data.
    "CREATE TABLE players(id TEXT PRIMARY KEY, account_id TEXT NOT NULL UNIQUE, entity_id TEXT NOT NULL,"
    " created_ms INTEGER NOT NULL);"
    "CREATE TABLE entity_objects(player_id TEXT NOT NULL REFERENCES players(id), name TEXT NOT NULL,"
    " json TEXT NOT NULL, PRIMARY KEY(player_id, name));"
    "CREATE TABLE player_data(player_id TEXT NOT NULL REFERENCES players(id), key TEXT NOT NULL,"
    " value TEXT NOT NULL, PRIMARY KEY(player_id, key));"
    "CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);",
    // 1 -> 2: one-time sign-in codes are consumed; saves carry a sequence.
    "CREATE TABLE used_codes(nonce TEXT PRIMARY KEY, used_ms INTEGER NOT NULL);"
    "ALTER TABLE players ADD COLUMN save_sequence INTEGER NOT NULL DEFAULT 0;",
    // 2 -> 3: the quest table the cloud functions answer from.
    "CREATE TABLE quests(id INTEGER PRIMARY KEY, row_json TEXT NOT NULL);",
};
// A new step needs SchemaVersion raised with it, since Migrate uses the version as the index into
// this array.
static_assert(std::size(Migrations) == SqliteStorage::SchemaVersion);

// Applies the missing steps in order. A new database reports version 0 and gets them all; one at
// version 1 runs Migrations[1] and Migrations[2] and ends at 3. One already at the current version
// skips the loop.
void Migrate(SqliteDatabase& d, const std::string& path) {
    SqliteDatabase::Statement version(d, "PRAGMA user_version");
    version.Step();
    int64_t current = version.Int(0);
    if (current > SqliteStorage::SchemaVersion)
        throw StorageError("the database " + path + " has schema version " + std::to_string(current) +
                               ", newer than this build knows (" + std::to_string(SqliteStorage::SchemaVersion) +
                               "); it is left untouched",
                           0);
    for (int64_t v = current; v < SqliteStorage::SchemaVersion; ++v) {
        // The step and its version number commit together, so an interruption leaves the old
        // version with the old tables and the step simply runs again at the next open.
        SqliteDatabase::Transaction t(d);
        d.Exec(Migrations[v]);
        d.Exec("PRAGMA user_version=" + std::to_string(v + 1));
        t.Commit();
    }
}

// Inserts or overwrites the named objects and leaves the player's others alone, so a missing name
// does not mean deletion. The caller supplies the transaction. With foreign keys on, an unknown
// player makes the insert fail.
void PutObjects(SqliteDatabase& db, const std::string& player, const std::map<std::string, std::string>& objects) {
    for (const auto& [name, json] : objects) {
        SqliteDatabase::Statement one(db, "INSERT INTO entity_objects(player_id, name, json) VALUES(?,?,?)"
                                          " ON CONFLICT(player_id, name) DO UPDATE SET json = excluded.json");
        one.Bind(1, player).Bind(2, name).Bind(3, json).Run();
    }
}

void PutData(SqliteDatabase& db, const std::string& player, const PlayerDataMap& data) {
    for (const auto& [key, value] : data) {
        SqliteDatabase::Statement one(db, "INSERT INTO player_data(player_id, key, value) VALUES(?,?,?)"
                                          " ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value");
        one.Bind(1, player).Bind(2, key).Bind(3, value).Run();
    }
}

} // namespace

SqliteStorage::SqliteStorage(const Options& options) {
    auto d = std::make_unique<SqliteDatabase>(options.Path, options.Vfs);
    d->Exec("PRAGMA busy_timeout=" + std::to_string(options.BusyTimeoutMs));
    // Before the first access in WAL mode, or SQLite maps the shared-memory file after all.
    if (options.Exclusive) d->Exec("PRAGMA locking_mode=EXCLUSIVE");
    {
        SqliteDatabase::Statement mode(*d, "PRAGMA journal_mode=WAL");
        if (!mode.Step() || mode.Text(0) != "wal")
            throw StorageError("the database " + options.Path + " cannot use write-ahead logging", 0);
    }
    d->Exec("PRAGMA synchronous=FULL");
    d->Exec("PRAGMA foreign_keys=ON");
    Migrate(*d, options.Path);
    if (options.MaxBytes > 0) {
        SqliteDatabase::Statement size(*d, "PRAGMA page_size");
        size.Step();
        int64_t pages = options.MaxBytes / std::max<int64_t>(size.Int(0), 1);
        d->Exec("PRAGMA max_page_count=" + std::to_string(std::max<int64_t>(pages, 1)));
    }
    _db = std::move(d);
    _writeLock = options.WriteLock;
    _path = options.Path;
    _watchFile = options.WatchFile;
    if (_watchFile) {
        struct stat opened {};
        if (::stat(_path.c_str(), &opened) != 0)
            throw StorageError("the database " + _path + " is not there after opening it", 0);
        _device = opened.st_dev;
        _inode = opened.st_ino;
    }
}

std::unique_lock<std::mutex> SqliteStorage::Writing() {
    auto lock = _writeLock ? std::unique_lock<std::mutex>(*_writeLock) : std::unique_lock<std::mutex>();
    if (_watchFile) {
        struct stat now {};
        if (::stat(_path.c_str(), &now) != 0 || now.st_dev != _device || now.st_ino != _inode)
            throw StorageError("the database " + _path + " was removed or replaced while open; nothing is written", 0);
    }
    return lock;
}

SqliteStorage::~SqliteStorage() = default;

LoginResult SqliteStorage::SignIn(const std::string& accountId, const std::string& nonce, int64_t nowMs, bool create,
                                  const NewPlayer& fresh) {
    auto writing = Writing();
    SqliteDatabase& db = *_db;
    LoginResult result;
    SqliteDatabase::Transaction t(db);
    {
        SqliteDatabase::Statement used(db, "INSERT OR IGNORE INTO used_codes(nonce, used_ms) VALUES(?, ?)");
        used.Bind(1, nonce).Bind(2, nowMs).Run();
        if (db.Changes() == 0)
            throw BackendRefusal(BackendRefusal::Kind::NotSignedIn,
                                 "the server authorisation code is refused (already used)");
    }
    bool found = false;
    {
        // Finished before the commit, as in WriteSnapshot.
        SqliteDatabase::Statement find(db, "SELECT id, entity_id FROM players WHERE account_id = ?");
        find.Bind(1, accountId);
        if (find.Step()) {
            found = true;
            result.PlayerId = find.Text(0);
            result.Entity = {find.Text(1), "title_player_account"};
        }
    }
    if (!found) {
        if (!create) throw BackendRefusal(BackendRefusal::Kind::NotFound, "no player for this account");
        result.PlayerId = fresh.PlayerId;
        result.Entity = {fresh.EntityId, "title_player_account"};
        result.NewlyCreated = true;
        SqliteDatabase::Statement add(db, "INSERT INTO players(id, account_id, entity_id, created_ms) VALUES(?,?,?,?)");
        add.Bind(1, result.PlayerId).Bind(2, accountId).Bind(3, result.Entity.Id).Bind(4, nowMs).Run();
    }
    t.Commit();
    return result;
}

bool SqliteStorage::PlayerExists(const std::string& playerId) {
    SqliteDatabase::Statement find(*_db, "SELECT 1 FROM players WHERE id = ?");
    find.Bind(1, playerId);
    return find.Step();
}

EntityObjectsResult SqliteStorage::GetEntityObjects(const std::string& playerId) {
    SqliteDatabase& db = *_db;
    EntityObjectsResult result;
    // One read transaction, so the objects and the sequence come from the same save.
    db.Exec("BEGIN");
    try {
        SqliteDatabase::Statement objects(db, "SELECT name, json FROM entity_objects WHERE player_id = ?");
        objects.Bind(1, playerId);
        while (objects.Step()) result.Objects[objects.Text(0)] = objects.Text(1);
        SqliteDatabase::Statement seq(db, "SELECT save_sequence FROM players WHERE id = ?");
        seq.Bind(1, playerId);
        // Without a player row the result keeps its default sequence.
        if (seq.Step()) result.SaveSequence = seq.Int(0);
    } catch (...) {
        db.Exec("ROLLBACK");
        throw;
    }
    db.Exec("COMMIT");
    return result;
}

void SqliteStorage::SetEntityObjects(const std::string& playerId, const std::map<std::string, std::string>& objects) {
    auto writing = Writing();
    SqliteDatabase::Transaction t(*_db);
    PutObjects(*_db, playerId, objects);
    t.Commit();
}

// A single SELECT already sees one consistent state, so no transaction is opened.
PlayerDataMap SqliteStorage::GetPlayerData(const std::string& playerId) {
    PlayerDataMap result;
    SqliteDatabase::Statement rows(*_db, "SELECT key, value FROM player_data WHERE player_id = ?");
    rows.Bind(1, playerId);
    while (rows.Step()) result[rows.Text(0)] = rows.Text(1);
    return result;
}

// Leaves save_sequence as it is, so these writes never make a later snapshot stale.
void SqliteStorage::UpdatePlayerData(const std::string& playerId, const PlayerDataMap& data) {
    auto writing = Writing();
    SqliteDatabase::Transaction t(*_db);
    PutData(*_db, playerId, data);
    t.Commit();
}

void SqliteStorage::WriteSnapshot(const std::string& playerId, const SnapshotWrite& write) {
    auto writing = Writing();
    SqliteDatabase& db = *_db;
    SqliteDatabase::Transaction t(db);
    int64_t stored = 0;
    {
        // Finished before the commit: a statement still open then keeps SQLite from folding the
        // write-ahead log back into the database, and the log would grow with every save.
        SqliteDatabase::Statement seq(db, "SELECT save_sequence FROM players WHERE id = ?");
        seq.Bind(1, playerId);
        if (seq.Step()) stored = seq.Int(0);
    }
    if (write.Sequence <= stored) throw BackendRefusal::StaleSave(write.Sequence, stored);
    PutObjects(db, playerId, write.Objects);
    PutData(db, playerId, write.PlayerData);
    SqliteDatabase::Statement mark(db, "UPDATE players SET save_sequence = ? WHERE id = ?");
    mark.Bind(1, write.Sequence).Bind(2, playerId).Run();
    t.Commit();
}

TitleDataResult SqliteStorage::GetTitleData() {
    SqliteDatabase::Statement rows(*_db, "SELECT key, value FROM title_data");
    TitleDataResult result;
    while (rows.Step()) {
        // Data is created at the first row, so an empty table leaves it unset rather than set to
        // an empty map.
        if (!result.Data) result.Data.emplace();
        (*result.Data)[rows.Text(0)] = rows.Text(1);
    }
    return result;
}

void SqliteStorage::PublishTitleData(const std::string& key, const std::string& value,
                                     const std::optional<std::vector<QuestRow>>& quests) {
    auto writing = Writing();
    SqliteDatabase& db = *_db;
    SqliteDatabase::Transaction t(db);
    SqliteDatabase::Statement put(db, "INSERT INTO title_data(key, value) VALUES(?, ?)"
                                      " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    put.Bind(1, key).Bind(2, value).Run();
    // No quests value leaves the table alone, while an empty list clears it. Title data and quest
    // rows commit together, so readers never see one without the other.
    if (quests) {
        db.Exec("DELETE FROM quests");
        for (const auto& row : *quests) {
            // If an id occurs twice in the list, the later row replaces the earlier one instead of
            // failing the whole publish.
            SqliteDatabase::Statement add(db, "INSERT OR REPLACE INTO quests(id, row_json) VALUES(?, ?)");
            add.Bind(1, row.Id).Bind(2, row.Json).Run();
        }
    }
    t.Commit();
}

std::optional<std::string> SqliteStorage::FindQuest(int64_t id) {
    SqliteDatabase::Statement row(*_db, "SELECT row_json FROM quests WHERE id = ?");
    row.Bind(1, id);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

} // namespace Platform
