#include "platform/Backend/LocalBackend.h"

#include "platform/Backend/SqliteDatabase.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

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
static_assert(std::size(Migrations) == LocalBackend::SchemaVersion);

int64_t Ms(ServerTime t) { return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count(); }

// A refusal that is the request's fault, not the storage's.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

BackendError ErrorOf(const std::string& what, const char* operation) {
    return BackendError{what, std::string(operation) + " failed: " + what};
}

void RequireJsonObject(const std::string& name, const std::string& text) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        throw Refused("the entity object \"" + name + "\" is not a JSON object");
}

} // namespace

struct LocalBackend::Worker {
    const Options& options;
    std::shared_ptr<BackendClock> clock;
    std::unique_ptr<SqliteDatabase> db;
    std::string openError;
    std::string signingKey;
    std::optional<std::string> playerId;
    EntityKey entity;

    SqliteDatabase& Db() {
        if (!db) throw Refused("the backend database is not open: " + openError);
        return *db;
    }

    const std::string& Player() {
        if (!playerId) throw Refused("not signed in");
        return *playerId;
    }

    void Open(const std::string& path) {
        try {
            signingKey =
                LoadOrCreateSigningKey((std::filesystem::path(options.DataDir) / options.SigningKeyFile).string());
            auto d = std::make_unique<SqliteDatabase>(path, options.Vfs);
            d->Exec("PRAGMA busy_timeout=" + std::to_string(options.BusyTimeoutMs));
            {
                SqliteDatabase::Statement mode(*d, "PRAGMA journal_mode=WAL");
                if (!mode.Step() || mode.Text(0) != "wal")
                    throw StorageError("the database " + path + " cannot use write-ahead logging", 0);
            }
            d->Exec("PRAGMA synchronous=FULL");
            d->Exec("PRAGMA foreign_keys=ON");
            Migrate(*d, path);
            db = std::move(d);
        } catch (const std::exception& e) {
            openError = e.what();
        }
    }

    static void Migrate(SqliteDatabase& d, const std::string& path) {
        SqliteDatabase::Statement version(d, "PRAGMA user_version");
        version.Step();
        int64_t current = version.Int(0);
        if (current > SchemaVersion)
            throw StorageError("the database " + path + " has schema version " + std::to_string(current) +
                                   ", newer than this build knows (" + std::to_string(SchemaVersion) +
                                   "); it is left untouched",
                               0);
        for (int64_t v = current; v < SchemaVersion; ++v) {
            SqliteDatabase::Transaction t(d);
            d.Exec(Migrations[v]);
            d.Exec("PRAGMA user_version=" + std::to_string(v + 1));
            t.Commit();
        }
    }
};

LocalBackend::LocalBackend(MainLoop& loop, std::shared_ptr<BackendClock> clock, Options options)
    : _loop(loop), _clock(std::move(clock)), _options(std::move(options)) {
    _worker = std::make_unique<Worker>(Worker{_options, _clock, nullptr, {}, {}, std::nullopt, {}});
    std::error_code ec;
    std::filesystem::create_directories(_options.DataDir, ec);
    _thread = std::thread([this] { Run(); });
    std::string path = DatabasePath();
    std::packaged_task<Delivery()> open([this, path] {
        _worker->Open(path);
        return Delivery{};
    });
    Enqueue(std::move(open));
}

LocalBackend::~LocalBackend() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    _thread.join();
}

std::string LocalBackend::DatabasePath() const {
    return (std::filesystem::path(_options.DataDir) / _options.DatabaseFile).string();
}

void LocalBackend::Enqueue(std::packaged_task<Delivery()> task) {
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void LocalBackend::Run() {
    for (;;) {
        std::packaged_task<Delivery()> task;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_tasks.empty(); });
            if (_tasks.empty()) return; // stopping, and everything sent has been done
            task = std::move(_tasks.front());
            _tasks.pop_front();
        }
        task();
    }
}

template <typename R>
void LocalBackend::Submit(std::function<R(Worker&)> work, std::function<void(const R&)> done, ErrorCallback error) {
    static_assert(!std::is_void_v<R>);
    std::packaged_task<Delivery()> task(
        [this, work = std::move(work), done = std::move(done), error = std::move(error)]() -> Delivery {
            try {
                R result = work(*_worker);
                return [done, result] {
                    if (done) done(result);
                };
            } catch (const std::exception& e) {
                BackendError err = ErrorOf(e.what(), "backend request");
                return [error, err] {
                    if (error) error(err);
                };
            }
        });
    _loop.Post(task.get_future());
    Enqueue(std::move(task));
}

void LocalBackend::SubmitDone(std::function<void(Worker&)> work, DoneCallback done, ErrorCallback error) {
    Submit<bool>(
        [work = std::move(work)](Worker& w) {
            work(w);
            return true;
        },
        [done = std::move(done)](const bool&) {
            if (done) done();
        },
        std::move(error));
}

void LocalBackend::GetServerTime(std::function<void(ServerTime)> done, ErrorCallback error) {
    Submit<ServerTime>([](Worker& w) { return w.clock->Now(); },
                       [done = std::move(done)](const ServerTime& t) {
                           if (done) done(t);
                       },
                       std::move(error));
}

void LocalBackend::LoginWithServerAuthCode(const std::string& titleId, const std::string& code, bool createAccount,
                                           std::function<void(const LoginResult&)> done, ErrorCallback error) {
    Submit<LoginResult>(
        [titleId, code, createAccount](Worker& w) {
            SqliteDatabase& db = w.Db();
            if (titleId.empty() || (!w.options.ServedTitleId.empty() && titleId != w.options.ServedTitleId))
                throw Refused("unknown title '" + titleId + "'");
            auto verified = ServerAuthCode::Verify(w.signingKey, code, w.clock->Now());
            if (auto* reason = std::get_if<std::string>(&verified))
                throw Refused("the server authorisation code is refused (" + *reason + ")");
            const auto& claims = std::get<ServerAuthCode::Claims>(verified);
            LoginResult result;
            SqliteDatabase::Transaction t(db);
            {
                SqliteDatabase::Statement used(db, "INSERT OR IGNORE INTO used_codes(nonce, used_ms) VALUES(?, ?)");
                used.Bind(1, claims.Nonce).Bind(2, Ms(w.clock->Now())).Run();
                if (db.Changes() == 0) throw Refused("the server authorisation code is refused (already used)");
            }
            SqliteDatabase::Statement find(db, "SELECT id, entity_id FROM players WHERE account_id = ?");
            find.Bind(1, claims.AccountId);
            if (find.Step()) {
                result.PlayerId = find.Text(0);
                result.Entity = {find.Text(1), "title_player_account"};
            } else {
                if (!createAccount) throw Refused("no player for this account");
                result.PlayerId = ServerAuthCode::RandomHex(8);
                result.Entity = {ServerAuthCode::RandomHex(8), "title_player_account"};
                result.NewlyCreated = true;
                SqliteDatabase::Statement add(
                    db, "INSERT INTO players(id, account_id, entity_id, created_ms) VALUES(?,?,?,?)");
                add.Bind(1, result.PlayerId).Bind(2, claims.AccountId).Bind(3, result.Entity.Id);
                add.Bind(4, Ms(w.clock->Now())).Run();
            }
            t.Commit();
            w.playerId = result.PlayerId;
            w.entity = result.Entity;
            return result;
        },
        std::move(done), std::move(error));
}

void LocalBackend::GetEntityObjects(std::function<void(const EntityObjectsResult&)> done, ErrorCallback error) {
    Submit<EntityObjectsResult>(
        [](Worker& w) {
            SqliteDatabase& db = w.Db();
            const std::string& player = w.Player();
            EntityObjectsResult result;
            SqliteDatabase::Statement objects(db, "SELECT name, json FROM entity_objects WHERE player_id = ?");
            objects.Bind(1, player);
            while (objects.Step()) result.Objects[objects.Text(0)] = objects.Text(1);
            SqliteDatabase::Statement seq(db, "SELECT save_sequence FROM players WHERE id = ?");
            seq.Bind(1, player);
            if (seq.Step()) result.SaveSequence = seq.Int(0);
            return result;
        },
        std::move(done), std::move(error));
}

namespace {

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

void LocalBackend::SetEntityObjects(const std::map<std::string, std::string>& objects, DoneCallback done,
                                    ErrorCallback error) {
    SubmitDone(
        [objects](Worker& w) {
            for (const auto& [name, json] : objects) RequireJsonObject(name, json);
            SqliteDatabase& db = w.Db();
            SqliteDatabase::Transaction t(db);
            PutObjects(db, w.Player(), objects);
            t.Commit();
        },
        std::move(done), std::move(error));
}

void LocalBackend::GetPlayerData(std::function<void(const PlayerDataMap&)> done, ErrorCallback error) {
    Submit<PlayerDataMap>(
        [](Worker& w) {
            SqliteDatabase& db = w.Db();
            PlayerDataMap result;
            SqliteDatabase::Statement rows(db, "SELECT key, value FROM player_data WHERE player_id = ?");
            rows.Bind(1, w.Player());
            while (rows.Step()) result[rows.Text(0)] = rows.Text(1);
            return result;
        },
        std::move(done), std::move(error));
}

void LocalBackend::UpdatePlayerData(const PlayerDataMap& data, DoneCallback done, ErrorCallback error) {
    SubmitDone(
        [data](Worker& w) {
            SqliteDatabase& db = w.Db();
            SqliteDatabase::Transaction t(db);
            PutData(db, w.Player(), data);
            t.Commit();
        },
        std::move(done), std::move(error));
}

void LocalBackend::WriteSnapshot(const SnapshotWrite& write, DoneCallback done, ErrorCallback error) {
    SubmitDone(
        [write](Worker& w) {
            for (const auto& [name, json] : write.Objects) RequireJsonObject(name, json);
            SqliteDatabase& db = w.Db();
            const std::string& player = w.Player();
            SqliteDatabase::Transaction t(db);
            SqliteDatabase::Statement seq(db, "SELECT save_sequence FROM players WHERE id = ?");
            seq.Bind(1, player);
            int64_t stored = seq.Step() ? seq.Int(0) : 0;
            if (write.Sequence <= stored)
                throw Refused("a save taken earlier (sequence " + std::to_string(write.Sequence) +
                              ") than the stored one (sequence " + std::to_string(stored) + ") is refused");
            PutObjects(db, player, write.Objects);
            PutData(db, player, write.PlayerData);
            SqliteDatabase::Statement mark(db, "UPDATE players SET save_sequence = ? WHERE id = ?");
            mark.Bind(1, write.Sequence).Bind(2, player).Run();
            t.Commit();
        },
        std::move(done), std::move(error));
}

void LocalBackend::GetTitleData(std::function<void(const TitleDataResult&)> done, ErrorCallback error) {
    Submit<TitleDataResult>(
        [](Worker& w) {
            SqliteDatabase::Statement rows(w.Db(), "SELECT key, value FROM title_data");
            TitleDataResult result;
            while (rows.Step()) {
                if (!result.Data) result.Data.emplace();
                (*result.Data)[rows.Text(0)] = rows.Text(1);
            }
            return result;
        },
        std::move(done), std::move(error));
}

void LocalBackend::PublishTitleData(const std::string& key, const std::string& value, DoneCallback done,
                                    ErrorCallback error) {
    SubmitDone(
        [key, value](Worker& w) {
            nlohmann::json quests;
            if (key == "Quest") {
                quests = nlohmann::json::parse(value, nullptr, false);
                if (quests.is_discarded() || !quests.is_array())
                    throw Refused("title data \"Quest\" is not a JSON array");
                for (const auto& row : quests)
                    if (!row.is_object() || !row.contains("Id") || !row["Id"].is_number_integer())
                        throw Refused("title data \"Quest\": every row needs a whole-number \"Id\"");
            }
            SqliteDatabase& db = w.Db();
            SqliteDatabase::Transaction t(db);
            SqliteDatabase::Statement put(db, "INSERT INTO title_data(key, value) VALUES(?, ?)"
                                              " ON CONFLICT(key) DO UPDATE SET value = excluded.value");
            put.Bind(1, key).Bind(2, value).Run();
            if (key == "Quest") {
                db.Exec("DELETE FROM quests");
                for (const auto& row : quests) {
                    SqliteDatabase::Statement add(db, "INSERT OR REPLACE INTO quests(id, row_json) VALUES(?, ?)");
                    add.Bind(1, row["Id"].get<int64_t>()).Bind(2, row.dump()).Run();
                }
            }
            t.Commit();
        },
        std::move(done), std::move(error));
}

void LocalBackend::ExecuteCloudFunction(const std::string& name, const std::string& parameterJson, bool,
                                        std::function<void(const CloudFunctionResult&)> done, ErrorCallback error) {
    Submit<CloudFunctionResult>(
        [name, parameterJson](Worker& w) {
            auto started = std::chrono::steady_clock::now();
            w.Player();
            auto params = nlohmann::json::parse(parameterJson, nullptr, false);
            if (params.is_discarded() || !params.is_object())
                throw Refused("the parameters of " + name + " are not a JSON object");
            nlohmann::json result;
            if (name == "GetQuestReward") {
                if (!params.contains("questId") || !params["questId"].is_number_integer())
                    throw Refused("GetQuestReward needs a whole-number \"questId\"");
                int64_t id = params["questId"].get<int64_t>();
                SqliteDatabase::Statement row(w.Db(), "SELECT row_json FROM quests WHERE id = ?");
                row.Bind(1, id);
                if (!row.Step()) throw Refused("GetQuestReward: the title has no quest " + std::to_string(id));
                auto quest = nlohmann::json::parse(row.Text(0));
                result = {{"questId", id},
                          {"reward", quest.value("Reward", nlohmann::json())},
                          {"rewardCount", quest.value("RewardCount", nlohmann::json())}};
            } else if (name == "HelloWorld") {
                result = {{"messageValue", "Hello " + params.value("inputValue", std::string())}};
            } else {
                throw Refused("there is no cloud function named '" + name + "'");
            }
            CloudFunctionResult out;
            out.FunctionName = name;
            out.ResultJson = result.dump();
            if (out.ResultJson.size() > MaxFunctionResultBytes) {
                out.ResultJson.clear();
                out.ResultTooLarge = true;
            }
            out.ExecutionTimeMilliseconds =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                    .count();
            return out;
        },
        std::move(done), std::move(error));
}

} // namespace Platform
