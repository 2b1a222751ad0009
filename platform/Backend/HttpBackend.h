#pragma once

#include "platform/Backend/Backend.h"

#include <chrono>
#include <memory>

namespace Platform {

class MainLoop;
class RequestQueue;
struct DeviceCredential;

// The backend on a server (idle-rpg-server) over HTTP/1.1: the same operations as the embedded
// one. Requests go out one at a time from a worker thread, in the order they were made; results
// come back through the MainLoop in that order. A request that meets a transient fault (no
// connection, a timeout, 5xx) is tried again after a growing pause, a few times, then reported as
// failed, so a game without its server keeps playing and saves again once the server answers.
// The session token sign-in gives is renewed once half its lifetime has gone (the server then
// revokes the old one); a sign-out revokes the device's sessions.
class HttpBackend final : public Backend {
public:
    struct Options {
        std::string Url; // http://host:port or https://host:port
        std::chrono::milliseconds Timeout{5000};
        int MaxAttempts = 4;
        std::chrono::milliseconds FirstRetryDelay{250};
        std::chrono::milliseconds MaxRetryDelay{4000};
        // https: the certificate authorities to trust (a PEM file); empty for the system's.
        std::string CaFile;
    };

    HttpBackend(MainLoop& loop, Options options);
    // Finishes the requests already sent (their results are not delivered).
    ~HttpBackend() override;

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

    // A new device account from the server (POST /v1/devices), for the sign-in stand-in to keep.
    void RegisterDevice(std::function<void(const DeviceCredential&)> done, ErrorCallback error);

    const std::string& Url() const { return _options.Url; }

    struct Worker; // the worker thread's own state: the connection, the session

private:
    MainLoop& _loop;
    Options _options;
    std::string _titleId;

    std::unique_ptr<Worker> _worker;
    // Declared last: its thread is finished before the worker state goes.
    std::unique_ptr<RequestQueue> _queue;
};

} // namespace Platform
