#pragma once

#include "platform/Backend/BackendTypes.h"
#include "platform/Backend/MailTypes.h"

namespace Platform {

// The hosted game backend as the game sees it. Every operation is asynchronous: its result or
// error callback runs later on the game's main loop (see MainLoop), and results come back in the
// order the requests were sent. Requests after sign-in act for the signed-in player only.
class Backend {
public:
    virtual ~Backend() = default;

    // The backend client's title identifier (empty until set).
    virtual const std::string& TitleId() const = 0;
    virtual void SetTitleId(std::string titleId) = 0;

    virtual void GetServerTime(std::function<void(ServerTime)> done, ErrorCallback error) = 0;

    // Signs in with a code from the game-services account (the embedded backend: a one-time code;
    // a server: the device account it issued, see DeviceCredential); the client keeps the
    // player's identity for the requests that follow.
    virtual void LoginWithServerAuthCode(const std::string& titleId, const std::string& serverAuthCode,
                                         bool createAccount, std::function<void(const LoginResult&)> done,
                                         ErrorCallback error) = 0;

    // Ends the player's session: a server revokes it. Requests after it are not signed in.
    virtual void SignOut(DoneCallback done, ErrorCallback error) = 0;

    virtual void GetEntityObjects(std::function<void(const EntityObjectsResult&)> done, ErrorCallback error) = 0;
    // Object name -> JSON object text; one transaction.
    virtual void SetEntityObjects(const std::map<std::string, std::string>& objects, DoneCallback done,
                                  ErrorCallback error) = 0;

    virtual void GetPlayerData(std::function<void(const PlayerDataMap&)> done, ErrorCallback error) = 0;
    // One transaction.
    virtual void UpdatePlayerData(const PlayerDataMap& data, DoneCallback done, ErrorCallback error) = 0;

    // Both halves of a save in one transaction, refused when its sequence is not newer.
    virtual void WriteSnapshot(const SnapshotWrite& write, DoneCallback done, ErrorCallback error) = 0;

    virtual void GetTitleData(std::function<void(const TitleDataResult&)> done, ErrorCallback error) = 0;

    virtual void ExecuteCloudFunction(const std::string& name, const std::string& parameterJson,
                                      bool generatePlayStreamEvent,
                                      std::function<void(const CloudFunctionResult&)> done, ErrorCallback error) = 0;

    // The player's mailbox, newest first: its own mail and the mail to everyone.
    virtual void ListMail(std::function<void(const MailList&)> done, ErrorCallback error) = 0;
    // Claims the mails: idempotent, so it may be sent again after a timeout; the answer carries
    // them with their attachments, whether claimed now or before.
    virtual void ClaimMail(const std::vector<int64_t>& ids, std::function<void(const MailList&)> done,
                           ErrorCallback error) = 0;
    virtual void MarkMailRead(const std::vector<int64_t>& ids, DoneCallback done, ErrorCallback error) = 0;
};

} // namespace Platform
