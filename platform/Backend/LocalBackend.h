#pragma once

#include "platform/Backend/Backend.h"
#include "platform/Backend/BackendClock.h"

#include <memory>

namespace Platform {

class MainLoop;
class RequestQueue;

// The embedded backend: players, entity objects, player data, title data and the cloud functions
// in one SQLite database in the data folder (WAL, synchronous=FULL, every write one transaction).
// All I/O runs on one worker thread, in request order; results come back through the MainLoop.
class LocalBackend final : public Backend {
public:
    struct Options {
        std::string DataDir;
        std::string DatabaseFile = "backend.db";
        // The key the one-time sign-in codes are signed with (shared with the game-services stand-in).
        std::string SigningKeyFile = "signin.key";
        // The title this backend serves; a sign-in for another title is refused.
        std::string ServedTitleId;
        // SQLite file layer; empty for the default (tests put a failing one in).
        std::string Vfs;
        int BusyTimeoutMs = 250;
        // A player made by a sign-in finds a welcome mail (see WelcomeMail).
        bool SendWelcomeMail = true;
    };

    static constexpr int SchemaVersion = 4;
    // Results larger than this come back flagged as too large, without the result.
    static constexpr size_t MaxFunctionResultBytes = 64 * 1024;

    LocalBackend(MainLoop& loop, std::shared_ptr<BackendClock> clock, Options options);
    // Finishes the requests already sent (their results are not delivered) and closes the database.
    ~LocalBackend() override;

    const std::string& TitleId() const override { return _titleId; }
    void SetTitleId(std::string titleId) override { _titleId = std::move(titleId); }

    void GetServerTime(std::function<void(ServerTime)> done, ErrorCallback error) override;
    void LoginWithServerAuthCode(const std::string& titleId, const std::string& serverAuthCode, bool createAccount,
                                 std::function<void(const LoginResult&)> done, ErrorCallback error) override;
    void SignOut(DoneCallback done, ErrorCallback error) override;
    void GetEntityObjects(std::function<void(const EntityObjectsResult&)> done, ErrorCallback error) override;
    void SetEntityObjects(const std::map<std::string, std::string>& objects, DoneCallback done,
                          ErrorCallback error) override;
    void GetPlayerData(std::function<void(const PlayerDataMap&)> done, ErrorCallback error) override;
    void UpdatePlayerData(const PlayerDataMap& data, DoneCallback done, ErrorCallback error) override;
    void WriteSnapshot(const SnapshotWrite& write, DoneCallback done, ErrorCallback error) override;
    void GetTitleData(std::function<void(const TitleDataResult&)> done, ErrorCallback error) override;
    void ExecuteCloudFunction(const std::string& name, const std::string& parameterJson, bool generatePlayStreamEvent,
                              std::function<void(const CloudFunctionResult&)> done, ErrorCallback error) override;
    void ListMail(std::function<void(const MailList&)> done, ErrorCallback error) override;
    void ClaimMail(const std::vector<int64_t>& ids, std::function<void(const MailList&)> done,
                   ErrorCallback error) override;
    void MarkMailRead(const std::vector<int64_t>& ids, DoneCallback done, ErrorCallback error) override;

    // The title's owner publishes title-wide data; "Quest" (a JSON array of quest rows with "Id")
    // also refills the quest table the cloud function answers from.
    void PublishTitleData(const std::string& key, const std::string& value, DoneCallback done, ErrorCallback error);

    // The title's owner sends mail (checked as the server's operator command checks it).
    void SendMail(const MailDraft& draft, std::function<void(int64_t id)> done, ErrorCallback error);
    // What a new player finds in the mailbox, starting at `nowMs`.
    static MailDraft WelcomeMail(const std::string& playerId, int64_t nowMs);

    std::string DatabasePath() const;
    BackendClock& Clock() { return *_clock; }

    struct Worker; // the worker thread's own state

private:
    MainLoop& _loop;
    std::shared_ptr<BackendClock> _clock;
    Options _options;
    std::string _titleId;

    std::unique_ptr<Worker> _worker;
    // Declared last: its thread is finished before the worker state goes.
    std::unique_ptr<RequestQueue> _queue;
};

} // namespace Platform
