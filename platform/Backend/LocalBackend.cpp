#include "platform/Backend/LocalBackend.h"

#include "platform/Backend/BackendLogic.h"
#include "platform/Backend/RequestQueue.h"
#include "platform/Backend/SqliteDatabase.h"
#include "platform/Backend/SqliteStorage.h"
#include "platform/Core/MainLoop.h"
#include "platform/GameServices/ServerAuthCode.h"

#include <filesystem>
#include <optional>

namespace Platform {

// The header states these two constants itself, without including the storage or logic headers;
// the build stops if either pair drifts apart.
static_assert(LocalBackend::SchemaVersion == SqliteStorage::SchemaVersion);
static_assert(LocalBackend::MaxFunctionResultBytes == BackendLogic::MaxFunctionResultBytes);

struct LocalBackend::Worker {
    const Options& options;
    std::shared_ptr<BackendClock> clock;
    std::unique_ptr<SqliteStorage> storage;
    std::optional<BackendLogic> logic;
    BackendLogic::Settings settings;
    std::string openError;
    std::string playerId; // empty until signed in

    // Turns a failed open into an exception for each request that needs the database;
    // RequestQueue::Submit catches it and hands the reason to the caller's error callback.
    BackendLogic& Logic() {
        if (!logic) throw StorageError("the backend database is not open: " + openError, 0);
        return *logic;
    }

    void Open(const std::string& path) {
        try {
            settings.SigningKey =
                LoadOrCreateSigningKey((std::filesystem::path(options.DataDir) / options.SigningKeyFile).string());
            settings.ServedTitleId = options.ServedTitleId;
            SqliteStorage::Options sqlite;
            sqlite.Path = path;
            sqlite.Vfs = options.Vfs;
            sqlite.BusyTimeoutMs = options.BusyTimeoutMs;
            storage = std::make_unique<SqliteStorage>(sqlite);
            // Comes last, so logic holds a value only when the key and the storage both succeeded;
            // Logic() relies on that.
            logic.emplace(*storage, *clock, settings);
        } catch (const std::exception& e) {
            openError = e.what();
        }
    }
};

LocalBackend::LocalBackend(MainLoop& loop, std::shared_ptr<BackendClock> clock, Options options)
    : _loop(loop), _clock(std::move(clock)), _options(std::move(options)) {
    // Worker keeps a reference to its options, so it gets the member _options and not the
    // parameter, which has been moved from.
    _worker = std::make_unique<Worker>(Worker{_options, _clock, nullptr, std::nullopt, {}, {}, {}});
    std::error_code ec;
    std::filesystem::create_directories(_options.DataDir, ec);
    _queue = std::make_unique<RequestQueue>(_loop);
    // Queued before the constructor returns, so it runs ahead of the requests. Open has to record
    // its own failure, because Perform reports nothing back.
    _queue->Perform([this, path = DatabasePath()] { _worker->Open(path); });
}

// Requests still queued run during this reset and use _worker and _clock, so both must still exist
// here.
LocalBackend::~LocalBackend() { _queue.reset(); }

std::string LocalBackend::DatabasePath() const {
    return (std::filesystem::path(_options.DataDir) / _options.DatabaseFile).string();
}

// Asks the clock alone, so it answers even when the database failed to open.
void LocalBackend::GetServerTime(std::function<void(ServerTime)> done, ErrorCallback error) {
    _queue->Submit<ServerTime>([this] { return _clock->Now(); },
                               [done = std::move(done)](const ServerTime& t) {
                                   if (done) done(t);
                               },
                               std::move(error));
}

void LocalBackend::LoginWithServerAuthCode(const std::string& titleId, const std::string& code, bool createAccount,
                                           std::function<void(const LoginResult&)> done, ErrorCallback error) {
    _queue->Submit<LoginResult>(
        [this, titleId, code, createAccount] {
            LoginResult result = _worker->Logic().Login(titleId, code, createAccount);
            _worker->playerId = result.PlayerId;
            if (result.NewlyCreated && _options.SendWelcomeMail) {
                // A gift: a store that fails now costs the mail, never the sign-in.
                try {
                    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                        _clock->Now().time_since_epoch());
                    _worker->Logic().SendMail(WelcomeMail(result.PlayerId, now.count()));
                } catch (const StorageError&) {
                }
            }
            return result;
        },
        std::move(done), std::move(error));
}

void LocalBackend::SignOut(DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone([this] { _worker->playerId.clear(); }, std::move(done), std::move(error));
}

void LocalBackend::GetEntityObjects(std::function<void(const EntityObjectsResult&)> done, ErrorCallback error) {
    // playerId is read when the work runs, not when it is submitted, so a request made right after
    // a login, without waiting for its result, uses the new player.
    _queue->Submit<EntityObjectsResult>([this] { return _worker->Logic().GetEntityObjects(_worker->playerId); },
                                        std::move(done), std::move(error));
}

void LocalBackend::SetEntityObjects(const std::map<std::string, std::string>& objects, DoneCallback done,
                                    ErrorCallback error) {
    // The map is copied into the work because the caller's reference may be gone before the worker
    // gets to it.
    _queue->SubmitDone([this, objects] { _worker->Logic().SetEntityObjects(_worker->playerId, objects); },
                       std::move(done), std::move(error));
}

void LocalBackend::GetPlayerData(std::function<void(const PlayerDataMap&)> done, ErrorCallback error) {
    _queue->Submit<PlayerDataMap>([this] { return _worker->Logic().GetPlayerData(_worker->playerId); }, std::move(done),
                                  std::move(error));
}

void LocalBackend::UpdatePlayerData(const PlayerDataMap& data, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone([this, data] { _worker->Logic().UpdatePlayerData(_worker->playerId, data); }, std::move(done),
                       std::move(error));
}

void LocalBackend::WriteSnapshot(const SnapshotWrite& write, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone([this, write] { _worker->Logic().WriteSnapshot(_worker->playerId, write); }, std::move(done),
                       std::move(error));
}

void LocalBackend::GetTitleData(std::function<void(const TitleDataResult&)> done, ErrorCallback error) {
    _queue->Submit<TitleDataResult>([this] { return _worker->Logic().GetTitleData(); }, std::move(done),
                                    std::move(error));
}

void LocalBackend::PublishTitleData(const std::string& key, const std::string& value, DoneCallback done,
                                    ErrorCallback error) {
    _queue->SubmitDone([this, key, value] { _worker->Logic().PublishTitleData(key, value); }, std::move(done),
                       std::move(error));
}

// The unnamed flag has no effect here.
void LocalBackend::ExecuteCloudFunction(const std::string& name, const std::string& parameterJson, bool,
                                        std::function<void(const CloudFunctionResult&)> done, ErrorCallback error) {
    _queue->Submit<CloudFunctionResult>(
        [this, name, parameterJson] {
            return _worker->Logic().ExecuteCloudFunction(_worker->playerId, name, parameterJson);
        },
        std::move(done), std::move(error));
}

MailDraft LocalBackend::WelcomeMail(const std::string& playerId, int64_t nowMs) {
    MailDraft welcome;
    welcome.ToPlayer = playerId;
    welcome.Title = "Welcome, hero!";
    welcome.Text = "The road ahead is long. Take these to start your journey well.";
    welcome.Attachments = {{"Dia", 0, 300}, {"Gold", 0, 5000}};
    welcome.StartsMs = nowMs;
    welcome.ExpiresMs = nowMs + int64_t(30) * 24 * 3600 * 1000;
    return welcome;
}

void LocalBackend::SendMail(const MailDraft& draft, std::function<void(int64_t)> done, ErrorCallback error) {
    _queue->Submit<int64_t>([this, draft] { return _worker->Logic().SendMail(draft); }, std::move(done),
                            std::move(error));
}

void LocalBackend::ListMail(std::function<void(const MailList&)> done, ErrorCallback error) {
    _queue->Submit<MailList>([this] { return _worker->Logic().ListMail(_worker->playerId); }, std::move(done),
                             std::move(error));
}

void LocalBackend::ClaimMail(const std::vector<int64_t>& ids, std::function<void(const MailList&)> done,
                             ErrorCallback error) {
    _queue->Submit<MailList>([this, ids] { return _worker->Logic().ClaimMail(_worker->playerId, ids); },
                             std::move(done), std::move(error));
}

void LocalBackend::MarkMailRead(const std::vector<int64_t>& ids, DoneCallback done, ErrorCallback error) {
    _queue->SubmitDone([this, ids] { _worker->Logic().MarkMailRead(_worker->playerId, ids); }, std::move(done),
                       std::move(error));
}

} // namespace Platform
