#pragma once

#include "platform/Backend/BackendTypes.h"
#include "platform/Backend/MailRules.h"
#include "platform/Backend/MailTypes.h"
#include "platform/GameServices/DeviceCredential.h"

#include <string>

namespace Platform {

class BackendClock;
class BackendStorage;

// The backend's rules, the same for the embedded backend and the server: sign-in codes are checked
// (signature, expiry, single use; the embedded backend's), device accounts by their secret (the
// server's), entity objects must be JSON objects, a save never replaces a newer one, and the cloud
// functions answer from the title's data. Synchronous, over one storage connection; callers name
// the signed-in player. Refusals throw BackendRefusal, storage failures StorageError.
class BackendLogic {
public:
    struct Settings {
        std::string SigningKey;    // embedded: what the one-time codes are signed with; server: its session key
        std::string ServedTitleId; // empty: any non-empty title
        MailRules::ItemCheck KnownItem; // empty: item ids are not checked against the game's tables
    };
    // Results larger than this come back flagged as too large, without the result.
    static constexpr size_t MaxFunctionResultBytes = 64 * 1024;

    BackendLogic(BackendStorage& storage, const BackendClock& clock, const Settings& settings)
        : _storage(storage), _clock(clock), _settings(settings) {}

    LoginResult Login(const std::string& titleId, const std::string& serverAuthCode, bool createAccount);

    // Device accounts, the server's sign-in: the secret comes from the system's random source
    // and is kept only hashed.
    DeviceCredential RegisterDevice();
    struct DeviceLogin {
        LoginResult Player;
        int64_t SessionEpoch = 0; // the session token carries it
    };
    // A wrong secret and an unknown device are refused alike (NotSignedIn).
    DeviceLogin LoginDevice(const std::string& titleId, const DeviceCredential& device, bool createAccount);
    // Whether a session of `epoch` still stands for the device (not renewed, not signed out).
    bool SessionCurrent(const std::string& deviceId, int64_t epoch);
    // Revokes the device's sessions of `epoch` (renewal, sign-out); the next epoch's number.
    // Refused (NotSignedIn) when they were revoked already.
    int64_t RevokeSessions(const std::string& deviceId, int64_t epoch);
    EntityObjectsResult GetEntityObjects(const std::string& player);
    void SetEntityObjects(const std::string& player, const std::map<std::string, std::string>& objects);
    PlayerDataMap GetPlayerData(const std::string& player);
    void UpdatePlayerData(const std::string& player, const PlayerDataMap& data);
    void WriteSnapshot(const std::string& player, const SnapshotWrite& write);
    TitleDataResult GetTitleData();
    // "Quest" (a JSON array of quest rows with a whole-number "Id") also refills the quest table.
    void PublishTitleData(const std::string& key, const std::string& value);
    CloudFunctionResult ExecuteCloudFunction(const std::string& player, const std::string& name,
                                             const std::string& parameterJson);

    // Mail: sent by the title's owner (checked by MailRules; a player named must exist), listed
    // and claimed by the signed-in player only, its own and the mail to everyone.
    int64_t SendMail(const MailDraft& draft);
    MailList ListMail(const std::string& player);
    // Idempotent: claimed mail answers the same again (see MailStore::Claim).
    MailList ClaimMail(const std::string& player, const std::vector<int64_t>& ids);
    void MarkMailRead(const std::string& player, const std::vector<int64_t>& ids);

private:
    BackendStorage& _storage;
    const BackendClock& _clock;
    const Settings& _settings;
};

} // namespace Platform
